#pragma once

#include <QString>
#include <QStringList>

// Deliberate crashes and hangs that exercise the crash reporter: the About box's debug links
// and the remote control's "app.crash" call them. Main thread.
namespace CrashTest {

// "access", "abort", "terminate", "qfatal", "hang", "stackOverflow".
QStringList crashTestKinds();
// Logs the kind and ends or blocks the process; any unknown kind (letter case counts) is
// "access". Does not return.
[[noreturn]] void crashForTest(const QString& kind);
// Logs and blocks the calling thread for ever.
[[noreturn]] void freezeForTest();

} // namespace CrashTest
