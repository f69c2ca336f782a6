/*
 * Passes the remote control's user-interface calls to the objects that already do the work: the
 * main window for actions and command texts, the command line for the debug switch, the language
 * manager for languages. The window is a reference held from construction, while the application
 * object, its language manager and the export host are looked up at each call and may be null.
 * Reads of the language then give a fallback, and a change of language is dropped.
 */
#include "App/Remote/AppRemoteUserInterface.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Crash/CrashTest.h"
#include "App/Export/AppExportHost.h"
#include "App/Export/AppRemoteCapture.h"
#include "App/Languages/LanguageManager.h"
#include "App/Profiles/AppRemoteProfileApplier.h"
#include "App/Startup/CommandLineOptions.h"
#include "MainWindow/Window/MainWindow.h"

#include <QLocale>

namespace {

LanguageManager* languages()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    return app ? app->languageManager() : nullptr;
}

} // namespace

AppRemoteUserInterface::AppRemoteUserInterface(MainWindow& window)
    : m_window(window)
    , m_settingsSheet(window)
{
}

QWidget* AppRemoteUserInterface::optionsSheet() const
{
    return m_window.optionsSheet();
}

QMainWindow* AppRemoteUserInterface::mainWindow()
{
    return &m_window;
}

QAction* AppRemoteUserInterface::action(int id)
{
    return m_window.getAction(id);
}

QString AppRemoteUserInterface::commandText(int id)
{
    return m_window.commandText(id);
}

bool AppRemoteUserInterface::isDebugMode() const
{
    return CommandLineOptions::instance().debugMode;
}

QStringList AppRemoteUserInterface::crashKinds() const
{
    return CrashTest::crashTestKinds();
}

void AppRemoteUserInterface::crashForTest(const QString& kind)
{
    CrashTest::crashForTest(kind);
}

int AppRemoteUserInterface::chosenLanguage() const
{
    const LanguageManager* manager = languages();
    return manager ? manager->getLanguage() : 0;
}

QString AppRemoteUserInterface::languageName(int number) const
{
    const LanguageManager* manager = languages();
    return manager ? manager->getLanguageName(number) : QString();
}

QString AppRemoteUserInterface::languageCode() const
{
    const LanguageManager* manager = languages();
    return manager ? manager->getLanguageCode() : QLocale::system().name();
}

void AppRemoteUserInterface::applyLanguage(int number)
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    LanguageManager* manager = languages();
    if (!app || !manager)
        return;
    // The manager must hold the new language before the application applies it; the views are laid
    // out again last, once the switch is done.
    manager->setLanguage(number);
    app->applyLanguage(true);
    app->invalidateViewLayout("language changed", __FILE__, __LINE__);
}

RemoteCapture* AppRemoteUserInterface::capture()
{
    AppExportHost* host = AppExportHost::current();
    // The current export host may serve another window, and its capture would then show the wrong
    // one, so that case gives null just as a missing host does.
    return host && host->window() == &m_window ? &host->remoteCapture() : nullptr;
}

RemoteProfileApplier* AppRemoteUserInterface::profileApplier()
{
    // One applier is shared by all instances of this class for the run; the caller gets a pointer
    // it must not delete.
    static AppRemoteProfileApplier applier;
    return &applier;
}
