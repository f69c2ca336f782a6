#include "App/Crash/CrashReporting.h"

#include "App/Application/AppVersion.h"
#include "AudioFiles/Cache/PrivateFolder.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"
#include "Platform/CrashReporter/CrashReporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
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
    return QStringLiteral("tqx%1__%2__%3.plcrash")
        .arg(localTime.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")),
            QString::fromUtf8(AppVersion::applicationName), QString::fromUtf8(AppVersion::versionText));
}

QString savePendingReport(const QString& pendingPath, const QString& folder, const QDateTime& localTime)
{
    const QByteArray report = CrashReporter::loadPendingReport(pendingPath);
    if (report.isEmpty())
        return {};
    if (!PrivateFolder::ensure(folder)) {
        logErrorQString(QStringLiteral("crash report not saved: '%1' is not a private folder of this user").arg(folder));
        return {};
    }
    const QString path = folder + reportFileName(localTime);
    IO::WholeFileWriter writer(path);
    writer.setPermissions(0600);
    if (!writer.open() || !writer.write(report) || !writer.commit()) {
        logErrorQString(QStringLiteral("crash report not saved to '%1': %2").arg(path, writer.errorString()));
        return {};
    }
    CrashReporter::purgePendingReport(pendingPath);
    return path;
}

namespace {

void offerReport(const QString& reportPath)
{
    logMessageQString(QStringLiteral("crash report saved as '%1'").arg(reportPath));
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(AppVersion::applicationName),
        QStringLiteral("%1 quit unexpectedly. A crash report was saved as\n'%2'.")
            .arg(QString::fromUtf8(AppVersion::applicationName), reportPath));
    QPushButton* restart = box.addButton(QStringLiteral("Restart"), QMessageBox::AcceptRole);
    QPushButton* safeMode = box.addButton(QStringLiteral("Restart in Safe Mode"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.exec();
    if (box.clickedButton() == restart)
        GivenEnvironment::startDetached(QCoreApplication::applicationFilePath(), {});
    else if (box.clickedButton() == safeMode)
        GivenEnvironment::startDetached(QCoreApplication::applicationFilePath(), { QStringLiteral("-s") });
}

} // namespace

bool enableCrashReporter(bool crashMode)
{
    const QString folder = reportFolder();
    const QString pending = pendingReportPath();
    if (crashMode) {
        const QString saved = savePendingReport(pending, folder, QDateTime::currentDateTime());
        CrashReporter::purgePendingReport(pending);
        if (!saved.isEmpty())
            offerReport(saved);
        return false;
    }
    // A report is offered only by the instance the crash started.
    CrashReporter::purgePendingReport(pending);
    if (!PrivateFolder::ensure(folder)) {
        std::fprintf(stderr, "Warning: Could not enable crash reporter: '%s' is not a private folder of this user\n",
            QFile::encodeName(folder).constData());
        return false;
    }
    QString error;
    CrashReporter::Setup setup;
    setup.executable = QCoreApplication::applicationFilePath();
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
