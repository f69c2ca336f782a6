#pragma once

#include <QString>

// The running system's version text for the system report.
// Threads: any thread.
namespace OSVersion {

// "<name> <major>.<minor>.<micro>", followed by " (<build>)" when the build text is not empty.
QString format(const QString& name, int major, int minor, int micro, const QString& build);

// The version numbers of the running system with its build text (the kernel's on systems that
// have no separate build number).
QString getOSVersionString();

} // namespace OSVersion
