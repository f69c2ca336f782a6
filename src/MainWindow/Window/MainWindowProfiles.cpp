// The main window's settings-profile commands: Save Profile and the opening of a settings-profile
// file.
#include "MainWindow/Window/MainWindow.h"

#include "Core/Log/Logger.h"
#include "MainWindow/Window/MainWindowProfileHost.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QFileInfo>
#include <QSignalBlocker>

void MainWindow::onSaveProfiles()
{
    MainWindowProfileHost* host = MainWindowProfileHost::installed();
    if (!host)
        return;
    if (host->runSaveProfileDialog(this))
        host->runProfileManager(this);
    // A profile saved here takes its profile key at once.
    updateShortcuts();
    if (m_toolbar.profileSelector) {
        const QSignalBlocker blocker(m_toolbar.profileSelector);
        m_toolbar.profileSelector->setCurrentIndex(0);
    }
    fillProfileSelector();
}

bool MainWindow::openSettingsProfile(const QString& path)
{
    MainWindowProfileHost* host = MainWindowProfileHost::installed();
    if (!host) {
        logWarningQString(
            QStringLiteral("settings profiles cannot be imported in this build: '%1'").arg(path));
        return false;
    }
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    // The import passes over a file it cannot read at all without a word.
    if (!file.isFile() || !file.isReadable() || file.size() == 0) {
        reportOpenError(path);
        return false;
    }
    const bool imported = host->importSettingsProfile(path);
    // The selector lists the imported profile at once.
    fillProfileSelector();
    return imported;
}
