/*
 * Either rescues the report of a crashed run or arms the reporter for this one, as the crash mode
 * says. Both ways meet in the pending file: its path is given to the reporter when arming, and a
 * crash-mode start reads it, saves it under a dated name and offers that copy to the user.
 */
#include "App/Crash/CrashReporting.h"

#include "App/Application/AppVersion.h"
#include "App/Support/AppSupportRequestHost.h"
#include "AudioFiles/Cache/PrivateFolder.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"
#include "Online/Support/CrashReportOffer.h"
#include "Platform/CrashReporter/CrashReporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace CrashReporting {

QString reportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/CrashReports/");
}

QString pendingReportPath()
{
    return reportFolder() + QStringLiteral("pending.crash");
}

QString reportFileName(const QDateTime& localTime)
{
    // The time has whole seconds and uses dashes for colons, so reports saved within the same
    // second get the same name.
    return QStringLiteral("tqx%1__%2__%3.plcrash")
        .arg(localTime.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")),
            QString::fromUtf8(AppVersion::applicationName), QString::fromUtf8(AppVersion::versionText));
}

QString savePendingReport(const QString& pendingPath, const QString& folder, const QDateTime& localTime)
{
    // Empty data stands for no report, and the function then ends without logging an error.
    const QByteArray report = CrashReporter::loadPendingReport(pendingPath);
    if (report.isEmpty())
        return {};
    if (!PrivateFolder::ensure(folder)) {
        logErrorQString(QStringLiteral("crash report not saved: '%1' is not a private folder of this user").arg(folder));
        return {};
    }
    const QString path = folder + reportFileName(localTime);
    IO::WholeFileWriter writer(path);
    // Read and write for the owner alone, set before the file is opened.
    writer.setPermissions(0600);
    // The first step that fails skips the others, so nothing is committed after an incomplete
    // write.
    if (!writer.open() || !writer.write(report) || !writer.commit()) {
        logErrorQString(QStringLiteral("crash report not saved to '%1': %2").arg(path, writer.errorString()));
        return {};
    }
    // Comes only after the commit: on the failures above, the pending report is still there when
    // the function returns.
    CrashReporter::purgePendingReport(pendingPath);
    return path;
}

namespace {

void offerReport(const QString& reportPath)
{
    logMessageQString(QStringLiteral("crash report saved as '%1'").arg(reportPath));
    // The support request form in crash-report mode sends the report with the log; its restart
    // choices go through the program's host.
    AppSupportRequestHost::installProgramHost();
    CrashReportOffer::run(reportPath);
}

} // namespace

bool enableCrashReporter(bool crashMode)
{
    const QString folder = reportFolder();
    const QString pending = pendingReportPath();
    if (crashMode) {
        const QString saved = savePendingReport(pending, folder, QDateTime::currentDateTime());
        // Needed for a failed save, after which savePendingReport leaves the pending file in
        // place. A report thus gets one chance to be saved and offered.
        CrashReporter::purgePendingReport(pending);
        if (!saved.isEmpty())
            offerReport(saved);
        return false;
    }
    // A report is offered only by the instance the crash started.
    CrashReporter::purgePendingReport(pending);
    // The reporter is not armed unless the folder that receives the pending report is private to
    // this user.
    if (!PrivateFolder::ensure(folder)) {
        std::fprintf(stderr, "Warning: Could not enable crash reporter: '%s' is not a private folder of this user\n",
            QFile::encodeName(folder).constData());
        return false;
    }
    QString error;
    CrashReporter::Setup setup;
    setup.executable = QCoreApplication::applicationFilePath();
    // Takes the log's file name as it is now, so the logger needs its file before the reporter is
    // armed.
    setup.logPath = Logger::getInstance()->fileName();
    setup.pendingReportPath = pending;
    setup.environment = GivenEnvironment::entries();
    if (!CrashReporter::enable(setup, &error)) {
        std::fprintf(stderr, "Warning: Could not enable crash reporter: %s\n", error.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace CrashReporting
