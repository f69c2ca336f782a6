// The main window as the registered FileSessionManager::MainAppWindow: the operations that do more
// than hand on to one of its own.
#include "MainWindow/Window/MainWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"

#include <QCursor>
#include <QMenu>

#include <memory>

void MainWindow::startPeriodicTimer()
{
    m_levelMeterTimer.start();
}

void MainWindow::stopPeriodicTimer()
{
    m_levelMeterTimer.stop();
}

void MainWindow::showTabMenu(int windowId)
{
    AppEngine* e = engine();
    if (!e || !e->findSession(windowId))
        return;
    const std::unique_ptr<QMenu> menu(tabContextMenu());
    if (menu)
        menu->exec(QCursor::pos());
}

WaveViewLoadListener* MainWindow::createProgressDialog(const QString& title)
{
    AppEngine* e = engine();
    MainWindowNewDocumentDialogs* dialogs = MainWindowNewDocumentDialogs::installed();
    if (!e || !e->hasActiveSession() || !dialogs)
        return nullptr;
    return dialogs->createEditProgress(this, title);
}
