/*
 * Forwards help, translation reload and language toggle to the application object, skipping them
 * when there is none, and runs the about box itself.
 */
#include "App/Window/AppMainWindowHelpHost.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Dialogs/AboutDlg.h"
#include "App/Languages/LanguageManager.h"

void AppMainWindowHelpHost::install()
{
    // Static, so the registered pointer stays valid after this method returns.
    static AppMainWindowHelpHost host;
    MainWindowHelpHost::install(&host);
}

void AppMainWindowHelpHost::showHelp(const char* anchor)
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->showHelp(anchor);
}

void AppMainWindowHelpHost::reloadTranslation()
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->reloadLanguage();
}

void AppMainWindowHelpHost::toggleLanguage()
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->OnToggleLanguage();
}

void AppMainWindowHelpHost::showAbout(QWidget* window)
{
    // The release notes in the chosen language: "https://<web site>/<language>/releases/".
    const LanguageManager* languages = LanguageManager::instance();
    // Without a language manager the dialog gets an empty address. exec then blocks until it is
    // closed.
    AboutDlg about(window, languages ? languages->getWebsiteUrl(QStringLiteral("releases/")) : QString());
    about.exec();
}
