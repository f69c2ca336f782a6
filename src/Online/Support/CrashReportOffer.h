#pragma once

// The crash reporter's offer at the next start: the support dialog in
// crash-report mode with the saved report, then the restart the user chose
// (also in safe mode), through the installed SupportRequestHost.
//
// Threads: main thread, during start-up.

#include <QString>

class SendSupportRequestDialog;
class SupportRequestHost;

namespace CrashReportOffer {

// Runs the dialog modally without a parent, then applies its restart choice.
void run(const QString& reportPath);

// Restarts through host when "Restart app" is checked, with "-s" when safe mode is too.
void applyRestartChoice(const SendSupportRequestDialog& dialog, SupportRequestHost* host);

} // namespace CrashReportOffer
