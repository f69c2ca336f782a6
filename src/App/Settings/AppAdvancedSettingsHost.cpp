/*
 * Carries out changes made in the advanced settings on the running program, reaching the
 * application object, the main window and the language manager at the time of each call. When one
 * of these does not exist yet, the change is skipped without an error and reads give 0 or an empty
 * text. A new language is the exception to immediate work: it is stored at once, but applied from
 * the event loop.
 */
#include "App/Settings/AppAdvancedSettingsHost.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Languages/LanguageManager.h"
#include "Core/Files/Processes.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/Decode/VideoDecoderManager.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

MainWindow* mainWindow()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    // Gives null both without an application object and when its main window is not a MainWindow,
    // so callers need a single check.
    return app ? qobject_cast<MainWindow*>(app->mainWindow) : nullptr;
}

} // namespace

AppAdvancedSettingsHost::AppAdvancedSettingsHost(std::function<void()> applyLanguage)
    : m_applyLanguage(std::move(applyLanguage))
{
    // An empty function would throw when the timer calls it, so m_applyLanguage is filled here and
    // can be called without a test later. The application object is looked up when the step runs,
    // not now.
    if (!m_applyLanguage)
        m_applyLanguage = [] {
            if (CKalventGraphApp* app = CKalventGraphApp::instance())
                app->applyLanguage(false);
        };
}

void AppAdvancedSettingsHost::install()
{
    // Made without an argument, so the program's own host uses the application object's language
    // step.
    static AppAdvancedSettingsHost host;
    AdvancedSettingsHost::install(&host);
}

int AppAdvancedSettingsHost::language() const
{
    const LanguageManager* manager = LanguageManager::instance();
    return manager ? manager->getLanguage() : 0;
}

QString AppAdvancedSettingsHost::languageName(int index) const
{
    const LanguageManager* manager = LanguageManager::instance();
    return manager ? manager->getLanguageName(index) : QString();
}

void AppAdvancedSettingsHost::setLanguage(int index)
{
    LanguageManager* manager = LanguageManager::instance();
    if (!manager)
        return;
    // The choice is set and saved before the step is queued, so the step finds the new language in
    // the manager when it runs.
    manager->setLanguage(index);
    manager->saveSettings();
    // The row is applied from inside the Settings window, which the language step closes and
    // deletes: the step runs once that call has returned.
    QTimer::singleShot(0, qApp, m_applyLanguage);
}

void AppAdvancedSettingsHost::loadDefaultOptions(Options::KalventGraphOptions& options)
{
    CKalventGraphApp::resetVowelChartSettings(options);
}

void AppAdvancedSettingsHost::rebuildToolbars()
{
    if (MainWindow* window = mainWindow())
        window->createToolBars();
}

void AppAdvancedSettingsHost::updateSpectrogramOrientationActions()
{
    if (MainWindow* window = mainWindow())
        window->updateSpectrogramOrientationActions();
}

void AppAdvancedSettingsHost::recreateMenus()
{
    if (MainWindow* window = mainWindow()) {
        MainWindowBase& base = *window;
        base.createMenus();
        base.createMenuTitles();
    }
}

// Only direct children of the application object are searched; with no decoder manager among them
// the call changes nothing.
void AppAdvancedSettingsHost::setHardwareVideoDecoding(bool enabled)
{
    // The application object owns the decoder manager as its child.
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        if (auto* decoders = app->findChild<VideoDecoderManager*>(QString(), Qt::FindDirectChildrenOnly))
            decoders->setHardwareDecoding(enabled);
}

void AppAdvancedSettingsHost::revealInFileManager(const QString& path)
{
    IO::revealInFinder(path);
}
