#pragma once

// Catches fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) on an
// alternate stack, writes a raw report to a pending file, starts the program
// again with "--crash" (and "--crashLog <log>" when the log is known) and then
// lets the signal's default action end the process, so that a crash never
// looks like a normal exit.
//
// Threads: enable on the main thread, once, before other threads start. The
// handler runs in signal context on the crashing thread; it reads only buffers
// filled by enable, allocates nothing and takes no lock.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CrashReporter {

struct Setup {
    // The program to start after a crash; empty: start nothing.
    QString executable;
    // The log of the crashing instance; empty: "--crash" alone.
    QString logPath;
    // Where the handler writes the raw report (in a folder of this user's own).
    QString pendingReportPath;
    // The environment the program starts with ("NAME=value" texts, a null pointer after the
    // last), living until the process ends; null: the process's own at the time of the crash.
    char* const* environment = nullptr;
};

// Installs the handlers. False when the handlers could not be installed; the
// reason goes to errorOut.
bool enable(const Setup& setup, QString* errorOut = nullptr);
bool isEnabled();

// The relaunch arguments the handler uses, without the program name.
QStringList relaunchArguments(const QString& logPath);

bool hasPendingReport(const QString& pendingReportPath);
QByteArray loadPendingReport(const QString& pendingReportPath);
void purgePendingReport(const QString& pendingReportPath);

} // namespace CrashReporter
