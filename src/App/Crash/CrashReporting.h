#pragma once

// The program's use of the crash reporter: where reports live (a folder of this
// user's own, 0700), arming it at a normal start and offering the report of a
// crashed instance in the process the crash started.
//
// Threads: main thread, during start-up.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace CrashReporting {

// The cache folder + "CrashReports/", ending in "/". Not created here.
QString reportFolder();
QString pendingReportPath();
// "tqx" + "yyyy-MM-dd_hh-mm-ss" + "__Tonaspect Video__6.0.2.10487.plcrash".
QString reportFileName(const QDateTime& localTime);

// crashMode false: drops a pending report and arms the reporter with the
// program and log paths; the result says whether it is armed. crashMode true:
// saves and offers the pending report, arms nothing and returns false.
bool enableCrashReporter(bool crashMode);

// Writes the pending report to a dated file in folder and removes the pending
// one; the saved file's path, or empty when there was none or it could not be
// written.
QString savePendingReport(const QString& pendingPath, const QString& folder, const QDateTime& localTime);

} // namespace CrashReporting
