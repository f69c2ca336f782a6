// The Help menu's manual, translation, language and About commands.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowHelpHost.h"
#include "Widgets/Cursors/UICursor.h"

void MainWindow::onHelpFinder()
{
    if (MainWindowHelpHost* host = MainWindowHelpHost::installed())
        host->showHelp("");
}

void MainWindow::onHelpShowQuickstart()
{
    if (MainWindowHelpHost* host = MainWindowHelpHost::installed())
        host->showHelp("quickstart");
}

void MainWindow::onHelpReloadTranslation()
{
    MainWindowHelpHost* host = MainWindowHelpHost::installed();
    if (!host)
        return;
    // The texts are read again before the update is requested, so that the refresh already finds
    // the new translation. Without an engine the reload still takes place.
    host->reloadTranslation();
    if (AppEngine* e = engine())
        e->requestUpdate(3, false);
}

void MainWindow::onToggleLanguage()
{
    MainWindowHelpHost* host = MainWindowHelpHost::installed();
    if (!host)
        return;
    // The language changes first and the update follows, as in onHelpReloadTranslation.
    host->toggleLanguage();
    if (AppEngine* e = engine())
        e->requestUpdate(3, false);
}

void MainWindow::onAppAbout()
{
    // The cursor is reset before the modal box opens, and also when no host is installed.
    setUICursor(0);
    if (MainWindowHelpHost* host = MainWindowHelpHost::installed())
        host->showAbout(this);
}
