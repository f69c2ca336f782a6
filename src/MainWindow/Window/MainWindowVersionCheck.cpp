// The update check: the version query of the update service, the decision to offer the newest
// build, and the new-version dialog of Check for New Version.
#include "Core/Log/Logger.h"
#include "Core/Xml/LoadableFromXML.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "MainWindow/Window/MainWindowUpdateHost.h"
#include "MainWindow/Window/VersionCheckClient.h"

#include <QDateTime>
#include <QDialog>
#include <QSettings>

namespace {

const QString kLastUpdateCheck = QStringLiteral("lastUpdateCheck");
const QString kLastCheckedBuild = QStringLiteral("lastCheckedBuild");

// Without an installed host the switch counts as off.
bool testSwitchOn()
{
    const MainWindowUpdateHost* host = MainWindowUpdateHost::installed();
    return host && host->updateTestSwitch();
}

} // namespace

void MainWindow::onHelpCheckfornewversion()
{
    MainWindowUpdateHost* host = MainWindowUpdateHost::installed();
    // Without the version service the updater reads the feed itself.
    QDialog* dialog = host ? host->createNewVersionDialog(this) : nullptr;
    if (!dialog) {
        checkForUpdates();
        return;
    }
    // Stored before the query starts, because the result handlers tell a check with a dialog from
    // a silent one by this pointer alone.
    m_newVersionDialog = dialog;
    startVersionCheck(VersionCheckClient::Manual);
    dialog->exec();
    // Covers both outcomes: if the dialog still exists it goes now, together with any
    // deleteLater() pending on it, and if it is already gone, deleting null does nothing.
    delete m_newVersionDialog.data();
}

void MainWindow::checkForUpdates()
{
    m_services.checkForUpdates(*this);
}

void MainWindow::startVersionCheck(int mode)
{
    // The client is created and connected once and then reused; connecting on each check would run
    // the handlers several times per answer.
    if (!m_versionCheck) {
        m_versionCheck = new VersionCheckClient(this);
        connect(m_versionCheck, &VersionCheckClient::checkFinished, this, &MainWindow::onVersionCheckFinished);
        connect(m_versionCheck, &VersionCheckClient::networkError, this, &MainWindow::onVersionCheckNetworkError);
    }
    m_versionCheck->runQuery(mode);
}

void MainWindow::onVersionCheckFinished()
{
    if (!m_versionCheck)
        return;
    int latest = 0;
    // An answer without a build number leaves both settings untouched, so it does not count as a
    // completed check.
    if (!VersionCheckClient::latestBuild(m_versionCheck->answer(), latest)) {
        logMessageText("The version check's answer has no version information");
        if (QDialog* dialog = m_newVersionDialog) {
            dialog->reject();
            dialog->deleteLater();
        }
        return;
    }
    QSettings settings;
    const QDateTime previousCheck
        = settings.value(kLastUpdateCheck, QDateTime(QDate(2026, 10, 27), QTime(0, 0))).toDateTime();
    // With the dialog open the remembered build is replaced by 0; otherwise it defaults to the
    // running build when nothing is stored.
    const int lastChecked
        = m_newVersionDialog ? 0 : settings.value(kLastCheckedBuild, LoadableFromXML::kBuildNumber).toInt();
    const QDateTime now = QDateTime::currentDateTime();
    // Both old values must be read before these writes, or shouldOffer() would get the current
    // time and the newest build as the previous ones.
    settings.setValue(kLastUpdateCheck, now);
    settings.setValue(kLastCheckedBuild, latest);

    if (VersionCheckClient::shouldOffer(latest, LoadableFromXML::kBuildNumber, lastChecked, previousCheck, now,
            m_versionCheck->mode(), testSwitchOn())) {
        logMessageQString(QStringLiteral("Build %1 is available").arg(latest));
        // reject() only asks the dialog's modal loop to end; exec() returns after this handler, so
        // checkForUpdates() runs first.
        if (m_newVersionDialog)
            m_newVersionDialog->reject();
        checkForUpdates();
        return;
    }
    if (MainWindowUpdateHost* host = MainWindowUpdateHost::installed(); host && m_newVersionDialog)
        host->showCheckResult(m_newVersionDialog, MainWindowUpdateHost::UpToDate);
}

// Writes no settings, so a failed query keeps the previous check time. Without a dialog the
// failure passes silently.
void MainWindow::onVersionCheckNetworkError()
{
    if (MainWindowUpdateHost* host = MainWindowUpdateHost::installed(); host && m_newVersionDialog)
        host->showCheckResult(m_newVersionDialog, MainWindowUpdateHost::CheckFailed);
}
