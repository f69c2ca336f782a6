// Settings profiles on the program's own window: every part a profile can include is stored
// under its own element, with its summary, and comes back when the profile is applied; the
// profile list is a part of the user settings.
#include "App/Settings/SettingsProfileParts.h"
#include "App/Profiles/AppFrequencyScalePart.h"
#include "App/Settings/AppSettingsProfiles.h"
#include "App/Settings/SettingsSchemaApplication.h"
#include "App/Settings/UserSettingsFile.h"
#include "Core/Xml/XmlElement.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Profiles/Profile.h"
#include "Profiles/SettingsSchema.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Two colour maps of the test's own, the first current, removed again at the end.
struct TwoMaps {
    explicit TwoMaps(ColorMapTable& maps)
        : list(maps)
    {
        // The order leaves first as the current map. A profile stored while this object lives
        // therefore names first, and a test can select second to move away from it.
        list.addSchema(second, ColorGradientModel(true), false);
        list.addSchema(first, ColorGradientModel(true), false);
    }
    ~TwoMaps()
    {
        // The name is tested again with currentName() so that a false return for a map that is
        // already current still leads to its removal. deleteCurrent() takes whichever map is
        // current, so it must not run when the wanted name could not be selected, or some other
        // map would go.
        for (const std::string& name : { first, second })
            if (list.setCurrentName(name) || list.currentName() == name)
                list.deleteCurrent(true);
    }
    // Held by reference, so the table must outlive this object.
    ColorMapTable& list;
    std::string first = "Profile test map A";
    std::string second = "Profile test map B";
};

class SettingsProfilePartsTest : public ProgramWindowFixture {
protected:
    // The window has to be up before a test body runs, because the parts read and write the live
    // engine that the bodies reach through the fixture.
    void SetUp() override { start(); }

    // Takes a snapshot of the program's present state as a profile. included is a mask in which
    // bit n stands for the part numbered n, so two parts are asked for by or-ing two shifted ones.
    // registerParts() puts the chosen parts into the profile's document and their summaries into
    // contentDescriptions; writeObjectsToProfile() then has those parts write their elements.
    static SettingsSchema stored(int64_t included)
    {
        SettingsSchema schema;
        // Set before registerParts(), which is handed the schema and picks the parts by this mask.
        // With the mask still unset, the chosen parts would not be registered.
        schema.included = included;
        SettingsProfileParts::registerParts(schema, schema.profile, &schema.contentDescriptions);
        schema.writeObjectsToProfile(nullptr);
        return schema;
    }

    static void add(SettingsSchemaManager& list, std::string name, const SettingsSchema& schema)
    {
        list.addSchema(name, schema, false);
    }
    static void remove(SettingsSchemaManager& list, const std::string& name)
    {
        // Works as in TwoMaps: the entry is removed only once it is known to be the current one,
        // since deleteCurrent() takes no name.
        if (list.setCurrentName(name) || list.currentName() == name)
            list.deleteCurrent(true);
    }

    // Applies a profile to the running engine through the same entry point as the program, with
    // the suspend and update callbacks reduced to empty functions. The parts are registered by the
    // profile's own mask, so a part left out of the profile is not touched. No description map is
    // passed, as summaries are gathered when storing and not when applying.
    void apply(const SettingsSchema& schema)
    {
        SettingsSchemaTarget target;
        target.setUpdatesSuspended = [](bool) {};
        target.requestUpdate = [](int) {};
        target.options = &engine.getOptions();
        target.registerParts = [](const SettingsSchema& profile, Profile& document) {
            SettingsProfileParts::registerParts(profile, document, nullptr);
        };
        applySettingsSchema(schema, target);
    }
};

TEST_F(SettingsProfilePartsTest, EachIncludedPartIsStoredUnderItsOwnElement)
{
    // Each row pairs a bit number, not a mask, with the one element that the part writes.
    const struct {
        int bit;
        const char* element;
    } cases[] = {
        { SettingsSchema::FrequencyScale, "LinLog" },
        { SettingsSchema::TimeZoom, "TimeZoom" },
        { SettingsSchema::AnalyzerDisplayType, "AnalyzerDisplayType" },
        { SettingsSchema::InnerWindowLayout, "InnerWindowLayout" },
        { SettingsSchema::ColorMap, "ColorGradientTable" },
        { SettingsSchema::Toolbars, "ToolbarSchemaTable" },
        { SettingsSchema::UiFontsAndColors, "FontAndColorTable" },
        { SettingsSchema::SliderSettings, "SliderSettings" },
        { SettingsSchema::SliderLayout, "SliderLayout" },
        { SettingsSchema::RulersAndFilters, "RulerLayout" },
        { SettingsSchema::AnalyzerSettings, "AnalyzerData" },
        { SettingsSchema::FundamentalRanges, "AmbitusDataTable" },
        { SettingsSchema::AuxWindowLayout, "AuxWindowLayout" },
        { SettingsSchema::EggSettings, "EggOptions" },
        { SettingsSchema::CursorSettings, "CursorSettings" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // The one is widened to 64 bits before the shift, to match the width of included.
        const SettingsSchema schema = stored(int64_t(1) << c.bit);
        // Comparing with a list of exactly one name catches a missing element as well as a second
        // one written by the same bit.
        EXPECT_EQ(schema.profile.getElementNames(), std::vector<std::string> { c.element });
    }
    // Bits 8 and 14 add nothing.
    EXPECT_TRUE(stored(
        (int64_t(1) << SettingsSchema::KeyboardShortcuts) | (int64_t(1) << SettingsSchema::AnalysisView))
                    .profile.getElementNames()
                    .empty());
}

// The summary of a colour map part is the name of the map that was current when the profile was
// stored. Toolbars is not in the mask, so its description has to come back empty.
TEST_F(SettingsProfilePartsTest, StoringRecordsTheSummaryOfEachTakenPart)
{
    ColorMapTable& maps = ColorMapTable::instance();
    const TwoMaps two(maps);
    const SettingsSchema schema
        = stored((int64_t(1) << SettingsSchema::ColorMap) | (int64_t(1) << SettingsSchema::AnalyzerSettings));
    EXPECT_EQ(schema.getContentDescription(SettingsSchema::ColorMap), maps.currentName());
    EXPECT_TRUE(schema.getContentDescription(SettingsSchema::Toolbars).empty());
}

TEST_F(SettingsProfilePartsTest, AProfileKeptInTheListBringsBackWhatItStored)
{
    // Stores a map name and an analyzer value, changes both in the program, then applies the kept
    // profile and expects the old state.
    ColorMapTable& maps = ColorMapTable::instance();
    const TwoMaps two(maps);
    const std::string chosen = two.first;
    const std::string other = two.second;
    Options::AnalyzerData& analyzer = engine.getOptions().analyzerData;
    const double top = analyzer.colorMapTop;

    SettingsSchemaManager& list = AppSettingsProfiles::list();
    add(list, "Mine",
        stored((int64_t(1) << SettingsSchema::ColorMap) | (int64_t(1) << SettingsSchema::AnalyzerSettings)));
    // Storing another profile makes the list proxies anew: the kept one must not depend on them.
    stored(int64_t(1) << SettingsSchema::ColorMap);

    // Both stored values are moved away first, the map to second and the top down by 7.0. Without
    // this the checks below would pass even if the apply did nothing.
    maps.setCurrentName(other);
    analyzer.colorMapTop = top - 7.0;
    apply(list.schemas().at("Mine"));
    EXPECT_EQ(maps.currentName(), chosen);
    EXPECT_DOUBLE_EQ(analyzer.colorMapTop, top);
    // The list is reached through a static accessor and is not the test's own, so the entry is
    // taken out again for the tests that follow.
    remove(list, "Mine");
}

TEST_F(SettingsProfilePartsTest, AnAllSettingsProfileCarriesTheColourGradientAndTheExportOptions)
{
    // A gradient of the user's own (the built-in ones are not written).
    ColorGradientModel& gradient = engine.getOptions().colorGradient();
    gradient.isDefault = false;
    SettingsSchema schema;
    schema.included = int64_t(1) << SettingsSchema::AllUserSettings;
    // registerAllSettings() gets just the document and no schema, so the set of parts does not
    // depend on the mask set above.
    ASSERT_TRUE(SettingsProfileParts::registerAllSettings(schema.profile));
    schema.writeObjectsToProfile(nullptr);
    const std::vector<std::string> names = schema.profile.getElementNames();
    for (const char* element : { "Options", "ColorGradient", "ImageExport", "AudioExport", "VideoExport",
             "ColorGradientTable", "ToneGeneratorOptionsTable" })
        EXPECT_NE(std::find(names.begin(), names.end(), element), names.end()) << element;
    // A document finds its parts by element name, so two parts under one name could not be told
    // apart when read back.
    for (const std::string& name : names)
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;

    const uint32_t interpolation = gradient.interpolateColors;
    // Adding one gives a value that differs from the stored one whatever that was, even if the
    // unsigned number wraps to zero.
    gradient.interpolateColors = interpolation + 1;
    // The apply() helper is not used here because it registers parts by mask, while this profile
    // needs the full set that it was stored with.
    SettingsSchemaTarget target;
    target.setUpdatesSuspended = [](bool) {};
    target.requestUpdate = [](int) {};
    target.options = &engine.getOptions();
    target.registerParts = [](const SettingsSchema&, Profile& document) {
        SettingsProfileParts::registerAllSettings(document);
    };
    applySettingsSchema(schema, target);
    EXPECT_EQ(gradient.interpolateColors, interpolation);
}

// Writes the list through one UserSettingsFile, empties the entry from memory, and reads it
// through a second one. The entry can then come from nowhere but the disk.
TEST_F(SettingsProfilePartsTest, TheProfileListIsReadBackFromTheUserSettings)
{
    SettingsSchemaManager& list = AppSettingsProfiles::list();
    add(list, "Kept", stored(int64_t(1) << SettingsSchema::AnalyzerSettings));
    const QString folder = QString::fromStdString(temp.path().string()) + QStringLiteral("/");
    {
        UserSettingsFile file(folder);
        file.document().addElement(&list);
        // Whether the folder already holds a settings file does not matter here, so both Loaded
        // and Missing are accepted.
        ASSERT_TRUE(file.loadUserFile(nullptr) != UserSettingsFile::ReadResult::Unreadable);
        ASSERT_TRUE(file.save(nullptr));
    }
    // Without this removal the entry would still be in memory and the read below would prove
    // nothing.
    remove(list, "Kept");
    ASSERT_EQ(list.schemas().count("Kept"), 0u);

    UserSettingsFile next(folder);
    next.document().addElement(&list);
    ASSERT_EQ(next.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
    ASSERT_EQ(list.schemas().count("Kept"), 1u);
    EXPECT_TRUE(list.schemas().at("Kept").isIncluded(SettingsSchema::AnalyzerSettings));
    EXPECT_TRUE(list.schemas().at("Kept").profile.hasData("AnalyzerData"));
    remove(list, "Kept");
}

TEST_F(SettingsProfilePartsTest, TheBuiltInWindowLayoutsSwitchScaleOrientationAndKeyboards)
{
    SettingsSchemaManager& list = AppSettingsProfiles::list();
    QFile defaults(QStringLiteral(":/res/DefaultSettings.tsy"));
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    Profile document;
    document.addElement(&list);
    ASSERT_TRUE(document.loadFromText(defaults.readAll().constData()));
    // loadFromText() parses the text into the document; this step hands the parsed elements to the
    // registered objects, here the profile list.
    document.applyProfileToObjects(false);
    ASSERT_EQ(list.schemas().count("Tonaspect Log Layout"), 1u);
    ASSERT_EQ(list.schemas().count("Tonaspect Lin Layout"), 1u);

    Options::KalventGraphOptions& options = engine.getOptions();
    // Reads the live frequency scale by having its part write itself into a scratch document, then
    // picks out the attribute as text.
    const auto scaleMode = [] {
        XmlDocument written("LinLog");
        XmlElement root = written.root();
        AppFrequencyScalePart().writeToElement(root);
        return root.attribute("scaleMode").value();
    };
    const int displayMode = static_cast<int>(options.analyzerDisplayMode);

    // The linear layout is applied before the logarithmic one, and the two expect opposite values.
    // What is checked after the second apply therefore cannot be left over from the first.
    apply(list.schemas().at("Tonaspect Lin Layout"));
    EXPECT_EQ(scaleMode(), "0");
    // The mask isolates the piano bit, so the other windows' visibility bits are free to have any
    // value.
    EXPECT_EQ(options.windowLayout.windowVisibility & Options::WindowLayout::PianoBit, 0u);
    EXPECT_FALSE(options.windowLayout.spectrumFrequencyVertical);
    EXPECT_EQ(options.analyzerDisplayType().displayPitch, 0);
    EXPECT_EQ(static_cast<int>(options.analyzerDisplayMode), displayMode) << "the display mode stays";

    apply(list.schemas().at("Tonaspect Log Layout"));
    EXPECT_EQ(scaleMode(), "1");
    EXPECT_NE(options.windowLayout.windowVisibility & Options::WindowLayout::PianoBit, 0u);
    EXPECT_TRUE(options.windowLayout.spectrumFrequencyVertical);
    EXPECT_EQ(options.analyzerDisplayType().displayPitch, 3);
}

} // namespace
