#include "App/Profiles/AppProfileProxies.h"

#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/Profile.h"
#include "Profiles/ProfileProxies/FontAndColorSchemeProxy.h"
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"
#include "Profiles/ProfileProxies/ToolbarSchemeProxy.h"
#include "Profiles/ToolbarSchema.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

AppProfileProxies::AppProfileProxies() = default;

AppProfileProxies& AppProfileProxies::instance()
{
    static AppProfileProxies proxies;
    return proxies;
}

void AppProfileProxies::setMainWindow(MainWindow* window)
{
    m_access.setMainWindow(window);
}

void AppProfileProxies::registerExportProfileParts(Profile& profile)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    Options::KalventGraphOptions& options = engine->getOptions();
    profile.addElement(&options);
    profile.addElement(&options.windowLayout);
    profile.addElement(&options.eggDisplaySettings);
    profile.addElement(&options.vibratoDisplaySettings);
    profile.addElement(&options.analyzerData);
    profile.addElement(&options.tqOptions);
    profile.addElement(&options.analyzerDisplayType());
    profile.addElement(&options.videoOptions());
    profile.adoptElement(
        std::make_shared<ProfileProxies::SchemaManagerProxy<ColorMapManager, ColorGradientModel>>(
            ColorMapTable::instance(), options.colorGradient()));
    profile.adoptElement(std::make_shared<ProfileProxies::FontAndColorSchemeProxy>(
        FontAndColorSchema::globalManager(), options));
    profile.adoptElement(
        std::make_shared<ProfileProxies::ToolbarSchemeProxy>(ToolbarSchema::globalManager()));
    profile.addElement(&m_auxWindowLayout);
}
