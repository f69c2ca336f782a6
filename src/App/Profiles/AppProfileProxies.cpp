/*
 * Holds the one set of profile proxies for the run and assembles the parts that an export profile
 * reads and writes. Registration binds the live objects, such as the engine's options, the preset
 * managers and the default rulers, to a profile, so that loading or saving the profile works
 * directly on them. Call it after the engine is up, and set the main window before parts that
 * reach its arrangement are used.
 */
#include "App/Profiles/AppProfileProxies.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "App/Export/AppExportHost.h"
#include "App/VowelChart/AppVowelChartHost.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/Profile.h"
#include "Profiles/ProfileProxies/DisplayPresetReferences.h"
#include "Profiles/ProfileProxies/FontAndColorSchemeProxy.h"
#include "Profiles/ProfileProxies/PresentationPart.h"
#include "Profiles/ProfileProxies/PresetReference.h"
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"
#include "Profiles/ProfileProxies/ToolbarSchemeProxy.h"
#include "Profiles/ToolbarSchema.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

// The proxies receive m_access in their member initializers, so it must stay declared ahead of
// them in the class.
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

// Parts given to adoptElement are shared objects made for this profile; those given to addElement
// are plain pointers to objects that live elsewhere. Several point into the engine's options, so
// the profile must not be read or written through them once the engine is gone. Without an engine
// implementation nothing at all is registered.
void AppProfileProxies::registerExportProfileParts(Profile& profile, bool withShotRulers)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    Options::KalventGraphOptions& options = engine->getOptions();
    profile.adoptElement(std::make_shared<ProfileProxies::PresentationPart<Options::KalventGraphOptions>>(
        options, &Options::KalventGraphOptions::readDisplayGroupMerged));
    // The image options belong to the export host, so this part is left out when there is none.
    if (AppExportHost* exports = AppExportHost::current())
        profile.adoptElement(std::make_shared<ProfileProxies::PresentationPart<Options::ImageExportOptions>>(
            exports->imageOptions(), &Options::ImageExportOptions::readPresentation));
    for (const std::shared_ptr<LoadableFromXML>& reference :
        ProfileProxies::makeDisplayPresetReferences(m_presetTables, options))
        profile.adoptElement(reference);
    profile.addElement(&options.tqOptions);
    profile.addElement(&options.videoOptions());
    profile.addElement(&FrequencyConverter::getInstance());
    profile.addElement(&m_frequencyScale);
    RulerData& rulers = m_access.defaultRulers();
    const XmlDocument* document = profile.document();
    // Looks for the rulers' element directly under the root. With syncing off and withShotRulers
    // set, a shot that has the element gets the rulers registered and one without it does not; a
    // profile with no document counts as having none.
    const bool shotHasRulers
        = withShotRulers && document && !document->root().firstChild(rulers.elementName()).isNull();
    if (options.syncRulersAcrossWindows || shotHasRulers)
        profile.addElement(&rulers);
    // A schema proxy pairs the manager that holds the named entries with the value now in use,
    // here the colour maps and the current gradient. The voice-range and vowel chart parts below
    // follow the same pattern.
    profile.adoptElement(
        std::make_shared<ProfileProxies::SchemaManagerProxy<ColorMapManager, ColorGradientModel>>(
            ColorMapTable::instance(), options.colorGradient()));
    profile.adoptElement(std::make_shared<ProfileProxies::FontAndColorSchemeProxy>(
        FontAndColorSchema::globalManager(), options));
    profile.adoptElement(
        std::make_shared<ProfileProxies::SchemaManagerProxy<AmbitusDataTable, Options::AmbitusData>>(
            AmbitusDataTable::instance(), Options::AmbitusData::active()));
    profile.adoptElement(
        std::make_shared<ProfileProxies::ToolbarSchemeProxy>(ToolbarSchema::globalManager()));
    profile.addElement(&m_auxWindowLayout);
    profile.adoptElement(std::make_shared<ProfileProxies::PresetReference<AnalyzerDataTable, Options::AnalyzerData>>(
        AnalyzerDataTable::instance(), options.analyzerData));
    profile.adoptElement(std::make_shared<ProfileProxies::SchemaManagerProxy<IPAChartSchemaManager, IPAChartData>>(
        IPAChartSchemaManager::instance(), AppVowelChartHost::installProgramHost().chartData()));
}
