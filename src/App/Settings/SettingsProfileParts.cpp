/*
 * Collects the program's live settings objects and registers them in a Profile. For a named
 * profile, registerParts() first builds a list of offers, one per bit, and then hands over those
 * that the schema includes. For a document of whole settings, allSettingsParts() builds one
 * ordered list, and the two register functions add all of it to the target. Both ways need the
 * engine's implementation and register nothing without it.
 */
#include "App/Settings/SettingsProfileParts.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "App/Export/AppExportHost.h"
#include "App/Profiles/AppFrequencyScalePart.h"
#include "App/Profiles/AppProfileProxies.h"
#include "App/Settings/AppSettingsProfiles.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Settings/Layout/ExpansionState.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/PresetTables.h"
#include "Profiles/Profile.h"
#include "Profiles/ProfileProxies/CursorSettings.h"
#include "Profiles/ProfileProxies/FontAndColorSchemeProxy.h"
#include "Profiles/ProfileProxies/InnerWindowLayout.h"
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"
#include "Profiles/ProfileProxies/ToolbarSchemeProxy.h"
#include "Profiles/SettingsSchema.h"
#include "Profiles/ToolbarSchema.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// A part offered for one bit: a live record, or a proxy made for this registration.
struct Offer {
    int bit;
    // Set for both kinds of offer; for a proxy it points at the object that made holds.
    LoadableFromXML* part;
    // Null for a live record, which is how the loop below tells the two kinds apart.
    std::shared_ptr<LoadableFromXML> made;
};

} // namespace

void SettingsProfileParts::registerParts(
    const SettingsSchema& schema, Profile& target, std::vector<std::string>* summaries)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    Options::KalventGraphOptions& options = engine->getOptions();
    AppProfileProxies& proxies = AppProfileProxies::instance();
    using S = SettingsSchema;
    // Every part is offered before the mask is looked at, so proxies are also made for bits the
    // profile leaves out; those end with this vector. The order of the calls below is the order of
    // registration.
    std::vector<Offer> offers;
    const auto live = [&offers](int bit, LoadableFromXML& part) {
        offers.push_back({ bit, &part, nullptr });
    };
    const auto made = [&offers](int bit, std::shared_ptr<LoadableFromXML> part) {
        // Taken before the move, which leaves part empty.
        LoadableFromXML* raw = part.get();
        offers.push_back({ bit, raw, std::move(part) });
    };
    made(S::FrequencyScale, std::make_shared<AppFrequencyScalePart>());
    live(S::TimeZoom, proxies.timeZoom());
    made(S::InnerWindowLayout, std::make_shared<ProfileProxies::InnerWindowLayout>(options));
    live(S::AnalyzerDisplayType, options.analyzerDisplayType());
    live(S::SliderLayout, proxies.sliderLayout());
    live(S::SliderSettings, proxies.sliderSettings());
    live(S::RulersAndFilters, proxies.rulerLayout());
    // Here, as for the voice ranges below, the proxy gets both the list of entries and the object
    // now in force.
    made(S::ColorMap,
        std::make_shared<ProfileProxies::SchemaManagerProxy<ColorMapManager, ColorGradientModel>>(
            ColorMapTable::instance(), options.colorGradient()));
    made(S::UiFontsAndColors,
        std::make_shared<ProfileProxies::FontAndColorSchemeProxy>(
            FontAndColorSchema::globalManager(), options));
    made(S::Toolbars, std::make_shared<ProfileProxies::ToolbarSchemeProxy>(ToolbarSchema::globalManager()));
    live(S::AnalyzerSettings, options.analyzerData);
    made(S::FundamentalRanges,
        std::make_shared<ProfileProxies::SchemaManagerProxy<AmbitusDataTable, Options::AmbitusData>>(
            AmbitusDataTable::instance(), Options::AmbitusData::active()));
    live(S::EggSettings, options.tqOptions);
    live(S::AuxWindowLayout, proxies.auxWindowLayout());
    made(S::CursorSettings, std::make_shared<ProfileProxies::CursorSettings>(options));

    for (const Offer& offer : offers) {
        if (!schema.isIncluded(offer.bit))
            continue;
        if (summaries) {
            // The vector grows only when a part is taken, so a profile that includes none leaves
            // it as it was. For example, an empty vector and a profile with a single included bit
            // end as NumOverridableProperties strings, with the summary at that bit's index and
            // the others empty. A vector that is already long enough keeps its old strings at the
            // positions not taken.
            if (summaries->size() < S::NumOverridableProperties)
                summaries->resize(S::NumOverridableProperties);
            (*summaries)[offer.bit] = offer.part->valueSummary();
        }
        // Apart from this function's list a proxy has no owner, so the target must share it; added
        // as a plain pointer it would dangle once offers is destroyed. Live records belong to the
        // engine or to other long-lived objects and are only pointed to.
        if (offer.made)
            target.adoptElement(offer.made);
        else
            target.addElement(offer.part);
    }
}

std::vector<LoadableFromXML*> SettingsProfileParts::allSettingsParts(bool userSettingsFile)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return {};
    Options::KalventGraphOptions& options = engine->getOptions();
    // The note names' frequency axis (linear or logarithmic, its range).
    static AppFrequencyScalePart frequencyScale;
    // The caller receives plain addresses and owns none of them. They are used after this function
    // returns, which is why frequencyScale is static and not an ordinary local.
    std::vector<LoadableFromXML*> parts { &options, &options.windowLayout, &options.eggDisplaySettings,
        &options.vibratoDisplaySettings, &options.analyzerData, &options.tqOptions, &options.colorGradient(),
        &options.analyzerDisplayType(), &options.videoOptions(), &ColorMapTable::instance(),
        &AmbitusDataTable::instance(), &AnalyzerDataTable::instance(), &FontAndColorSchema::globalManager(),
        &HotkeySchema::globalManager(), &ToolbarSchema::globalManager(), &FrequencyConverter::getInstance(),
        &frequencyScale, &engine->getDeviceOptions() };
    for (LoadableFromXML* part : AppExportHost::settingsParts())
        parts.push_back(part);
    // Reached through the implementation, so testing the engine pointer alone at the top would not
    // be enough.
    parts.push_back(&engine->implementation()->toneGenerator().settings());
    parts.push_back(&ToneGeneratorPresetTable::instance());
    parts.push_back(&IPAChartSchemaManager::instance());
    // The user settings list therefore begins with exactly the parts of the shorter one, in the
    // same order, and the additions follow.
    if (!userSettingsFile)
        return parts;
    PresetTables& tables = AppProfileProxies::instance().presetTables();
    // The element type is spelled out because the addresses are of different classes, from which
    // no common type could be deduced.
    for (LoadableFromXML* part : std::initializer_list<LoadableFromXML*> { &EngineDefaultSliders::of(*engine),
             &engine->getDefaultRulerData(), &options.searchTerms(),
             &options.expansionState(), &AppSettingsProfiles::list(), &tables.eggDisplaySettings,
             &tables.vibratoDisplaySettings, &tables.analyzerDisplayTypes, &tables.windowLayouts })
        parts.push_back(part);
    return parts;
}

namespace {

bool registerAll(Profile& target, bool userSettingsFile)
{
    const std::vector<LoadableFromXML*> parts = SettingsProfileParts::allSettingsParts(userSettingsFile);
    for (LoadableFromXML* part : parts)
        target.addElement(part);
    // With an engine the list holds at least its fixed entries, so an empty one can only mean that
    // the engine or its implementation is absent.
    return !parts.empty();
}

} // namespace

bool SettingsProfileParts::registerAllSettings(Profile& target)
{
    return registerAll(target, false);
}

bool SettingsProfileParts::registerUserSettings(Profile& target)
{
    return registerAll(target, true);
}
