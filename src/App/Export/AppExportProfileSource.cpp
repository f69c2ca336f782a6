/*
 * Answers what the writing of an export profile asks about the program, by forwarding to the host,
 * the engine and other program-wide objects. Nothing is stored but the reference to the host, so
 * the answers follow the present window and engine. The window, the engine and the language
 * manager may each be null; the methods that need them then return false, null or an empty value,
 * or do nothing.
 */
#include "App/Export/AppExportProfileSource.h"

#include "App/Export/AppExportHost.h"
#include "App/Export/AppShotViewsSource.h"
#include "App/Languages/LanguageManager.h"
#include "App/Profiles/AppProfileProxies.h"
#include "Core/Ui/CDPI.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/ThemedIcons.h"

AppExportProfileSource::AppExportProfileSource(AppExportHost& host)
    : m_host(host)
{
}

bool AppExportProfileSource::saveExportProfile() const
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->getOptions().saveExportProfile;
}

bool AppExportProfileSource::hasActiveSession() const
{
    return m_host.activeSession() != nullptr;
}

QWidget* AppExportProfileSource::mainWindow() const
{
    return m_host.window();
}

void AppExportProfileSource::applyOptions()
{
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->syncOptionsFromState();
}

void AppExportProfileSource::registerProfileParts(Profile& profile)
{
    AppProfileProxies::instance().registerExportProfileParts(profile);
}

std::shared_ptr<LoadableFromXML> AppExportProfileSource::captureViews(const QString& baseFolder)
{
    MainWindow* window = m_host.window();
    if (!window)
        return nullptr;
    auto views = std::make_shared<Views>();
    // The pane source is a temporary that lives only until this call ends, so the record must not
    // keep a reference to it.
    views->captureFromPanes(AppShotViewsSource(*window), baseFolder.toStdString());
    return views;
}

QRect AppExportProfileSource::windowFrameGeometry() const
{
    QWidget* window = m_host.window();
    return window ? m_host.windowFrameGeometry(window, true, nullptr, nullptr) : QRect();
}

QString AppExportProfileSource::languageCode() const
{
    LanguageManager* languages = LanguageManager::instance();
    return languages ? languages->getLanguageCode() : QString();
}

bool AppExportProfileSource::isDarkAppearance() const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::isDarkAppearance();
}

double AppExportProfileSource::uiScaleFactor() const
{
    return CDPI::uiScaleFactor;
}
