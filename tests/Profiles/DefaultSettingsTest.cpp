#include "Profiles/Profile.h"
#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"
#include "Profiles/SettingsSchema.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/InvalidXMLException.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Core/Files/TextFiles.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Options::KalventGraphOptions;
using GradientTable = SchemaManager<ColorGradientModel, IsNotCategorized, TranslateNames>;

std::string defaultSettingsText()
{
    QString text;
    EXPECT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
    return text.toStdString();
}

std::string written(const LoadableFromXML& record)
{
    XmlDocument doc(record.elementName());
    XmlElement root = doc.root();
    record.writeToElement(root);
    return doc.root().toText();
}

class MergeScope {
public:
    MergeScope() { LoadableFromXML::s_mergeFlag = true; }
    ~MergeScope() { LoadableFromXML::s_mergeFlag = false; }
};

// The option set's records and the colour-map list as parts of the main
// settings profile, the way the program loads them at start-up.
class DefaultSettingsTest : public testing::Test {
protected:
    DefaultSettingsTest()
    {
        for (LoadableFromXML* part : records())
            profile.addElement(part);
        profile.addElement(&gradients);
    }

    std::vector<LoadableFromXML*> records()
    {
        return { &options, &options.analyzerData, &options.analyzerDisplayType(), &options.colorGradient(),
            &options.eggDisplaySettings, &options.tqOptions, &options.expansionState(),
            &options.searchTerms(), &options.vibratoDisplaySettings, &options.videoOptions(),
            &options.windowLayout };
    }

    void loadDefaults()
    {
        CLocaleGuard guard;
        const std::string text = defaultSettingsText();
        profile.loadFromText(text.c_str());
        profile.applyProfileToObjects(true);
    }

    void applyUserText(const std::string& text)
    {
        CLocaleGuard guard;
        KalventGraphOptions::UserSettingsScope userFile(options);
        MergeScope merge;
        profile.loadFromText(text.c_str());
        profile.applyProfileToObjects(false);
    }

    KalventGraphOptions options { false };
    GradientTable gradients;
    Profile profile;
};

TEST_F(DefaultSettingsTest, LoadingGivesEveryRecordItsDefaults)
{
    options.numUndoSteps = 3;
    options.mp3PresetMode = 4;
    options.analyzerData.pitchThreshold = 0.1;
    options.analyzerDisplayType().spectrumType2 = 0;
    options.windowLayout.maxStaffWidth = 7;
    options.tqOptions.criterionLevel = 0.9;
    options.eggDisplaySettings.eggAudioDelay = 4.0;
    loadDefaults();

    // Each record as a fresh option set holds it; the current gradient is checked below.
    KalventGraphOptions fresh(false);
    // The one value the built-in settings give beyond the records' own defaults.
    fresh.vowelChartProfile = "Steady tone";
    const std::vector<const LoadableFromXML*> expected { &fresh, &fresh.analyzerData,
        &fresh.analyzerDisplayType(), nullptr, &fresh.eggDisplaySettings, &fresh.tqOptions,
        &fresh.expansionState(), &fresh.searchTerms(), &fresh.vibratoDisplaySettings, &fresh.videoOptions(),
        &fresh.windowLayout };
    const std::vector<LoadableFromXML*> loaded = records();
    const XmlElement root = profile.document()->root();
    for (size_t i = 0; i < loaded.size(); ++i) {
        const std::string name = loaded[i]->elementName();
        const XmlElement stored = root.firstChild(name);
        ASSERT_FALSE(stored.isNull()) << name;
        // The resource is what the records write, and reading it gives the defaults.
        EXPECT_EQ(written(*loaded[i]), stored.toText()) << name;
        if (expected[i]) {
            EXPECT_EQ(written(*loaded[i]), written(*expected[i])) << name;
        }
    }
    EXPECT_EQ(root.attribute("releaseVersion").value(), "7");
}

TEST_F(DefaultSettingsTest, TheCurrentGradientAndTheNamedGradients)
{
    loadDefaults();
    const ColorGradientModel& current = options.colorGradient();
    EXPECT_EQ(current.interpolateColors, 2u);
    ASSERT_EQ(current.sliders().size(), 5u);
    EXPECT_FLOAT_EQ(current.sliders().front().blue, 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(current.sliders().back().red, 188.0f / 255.0f);

    std::vector<std::string> names;
    for (const auto& [name, model] : gradients.schemas()) {
        names.push_back(name);
        EXPECT_TRUE(model.readOnly) << name;
        EXPECT_TRUE(model.isDefault) << name;
    }
    EXPECT_EQ(names,
        (std::vector<std::string> { "Black and White", "Black on White Background",
            "Black on White Background 2", "Blue-Dark Orange", "Blue-Green", "Blue-Orange", "Brown-Blue",
            "CMRMap", "Cherry", "Dark Orange", "Fire", "Grey-Blue", "Inferno", "Jet", "Lumina", "Lumina2",
            "Magma", "Plasma", "Rainbow", "Rainbow2", "Sinebow", "Spectral", "Spectral2", "Speech",
            "Standard", "Temperature", "Temperature2", "Temperature3", "Temperature4", "Tonaspect",
            "Tonaspect Video", "Viridis" }));
    EXPECT_EQ(gradients.currentName(), "Tonaspect Video");

    for (const char* sampled : { "Jet", "CMRMap", "Inferno", "Viridis", "Plasma", "Magma" }) {
        const ColorGradientModel& model = gradients.schemas().at(sampled);
        ASSERT_EQ(model.sliders().size(), 26u) << sampled;
        int k = 0;
        for (const ColorGradientModel::Slider& point : model.sliders())
            EXPECT_NEAR(point.position, 0.04 * k++, 1e-6) << sampled;
    }
    // Viridis runs from dark violet to yellow.
    const ColorGradientModel& viridis = gradients.schemas().at("Viridis");
    EXPECT_GT(viridis.sliders().front().blue, viridis.sliders().front().green);
    EXPECT_GT(viridis.sliders().back().red, 0.9f);

    const ColorGradientModel& sinebow = gradients.schemas().at("Sinebow");
    EXPECT_TRUE(sinebow.useGenerator);
    EXPECT_EQ(sinebow.generator, 0u);
    EXPECT_DOUBLE_EQ(sinebow.offset, 0.92);
    EXPECT_DOUBLE_EQ(sinebow.range, 1.0);
}

TEST_F(DefaultSettingsTest, UserFileOverTheDefaultsKeepsWhatItDoesNotMention)
{
    loadDefaults();
    applyUserText(R"(<?xml version="1.0" encoding="UTF-8"?>
        <TonalrixSurveyor releaseVersion="7" build="10487">
          <Options numUndoSteps="12" lameDllPath="/opt/local/lib/libmp3lame.dylib"/>
          <WindowLayout maxStaffWidth="50"/>
        </TonalrixSurveyor>)");

    EXPECT_EQ(options.numUndoSteps, 12);
    EXPECT_EQ(options.lameDllPath, "/opt/local/lib/libmp3lame.dylib");
    EXPECT_EQ(options.mp3PresetMode, 2); // absent while merging: kept, not the fall-back 3
    EXPECT_EQ(options.logLevel3, 3);
    EXPECT_TRUE(options.drawAmbitus);
    EXPECT_EQ(options.windowLayout.maxStaffWidth, 50);
    EXPECT_EQ(options.windowLayout.staveDistance, 3);
    EXPECT_EQ(gradients.schemas().size(), 32u);
    EXPECT_EQ(options.colorGradient().sliders().size(), 5u);

    // An imported profile over the live settings cannot name the library.
    {
        CLocaleGuard guard;
        MergeScope merge;
        Profile imported;
        imported.addElement(&options);
        imported.loadFromText(R"(<TonalrixSurveyor><Options lameDllPath="/tmp/x.dylib" numUndoSteps="20"/>
            </TonalrixSurveyor>)");
        imported.applyProfileToObjects(false);
    }
    EXPECT_EQ(options.numUndoSteps, 20);
    EXPECT_EQ(options.lameDllPath, "/opt/local/lib/libmp3lame.dylib");
}

TEST_F(DefaultSettingsTest, ARefusedUserFileLeavesTheDefaults)
{
    loadDefaults();
    const std::string before = written(options);
    EXPECT_THROW(applyUserText(R"(<TonalrixSurveyor releaseVersion="8"><Options numUndoSteps="12"/>
        <WindowLayout maxStaffWidth="50"/></TonalrixSurveyor>)"),
        InvalidXMLException);
    EXPECT_EQ(written(options), before);
    EXPECT_EQ(options.windowLayout.maxStaffWidth, 100);
    EXPECT_FALSE(LoadableFromXML::s_mergeFlag);
    EXPECT_TRUE(profile.hasData("ColorGradientTable"));
}

// The settings profiles of the built-in settings, read as at start-up: the defaults, then a user's
// file over them that repeats the time zoom as built in with another range.
TEST(DefaultSettingsProfiles, TheBuiltInTimeZoomComesFromTheDefaultsAndNotFromTheUsersFile)
{
    SettingsSchemaManager list;
    Profile profile;
    profile.addElement(&list);
    {
        CLocaleGuard guard;
        profile.loadFromText(defaultSettingsText().c_str());
        profile.applyProfileToObjects(true);
    }
    const std::vector<std::string> builtIn { "Standard Time Zoom", "Tonaspect Log Layout", "Tonaspect Lin Layout" };
    EXPECT_EQ(list.builtInNames(), builtIn);
    {
        CLocaleGuard guard;
        MergeScope merge;
        profile.loadFromText(R"(<TonalrixSurveyor releaseVersion="7">
            <SettingsSchemaTable current="Standard Time Zoom">
              <SettingsSchema name="Standard Time Zoom" readOnly="false" isDefault="true" included="3"
                  category="Mine" description="Three seconds">
                <Profile><TimeZoom desiredTimeRange="3.0"/></Profile>
                <ContentDescription timeZoom="3.0s"/>
              </SettingsSchema>
            </SettingsSchemaTable></TonalrixSurveyor>)");
        profile.applyProfileToObjects(false);
    }
    ASSERT_EQ(list.schemas().count("Standard Time Zoom"), 1u);
    const SettingsSchema& zoom = list.schemas().at("Standard Time Zoom");
    EXPECT_TRUE(zoom.readOnly);
    EXPECT_TRUE(zoom.isDefault);
    EXPECT_TRUE(zoom.isVisible);
    EXPECT_EQ(zoom.type, 0);
    EXPECT_EQ(zoom.included, 2);
    EXPECT_EQ(zoom.getCategory(), "Presets");
    EXPECT_EQ(zoom.description, "Visible time range of 10.0 seconds");
    EXPECT_EQ(zoom.getContentDescription(SettingsSchema::TimeZoom), "10.0s");
    ASSERT_TRUE(zoom.profile.hasData("TimeZoom"));
    const XmlElement stored = zoom.profile.document()->root().firstChild("TimeZoom");
    EXPECT_EQ(stored.attribute("desiredTimeRange").value(), "10.0");
    // The only part it holds.
    int parts = 0;
    for (const XmlElement& child : zoom.profile.document()->root().children())
        parts += child.isNull() ? 0 : 1;
    EXPECT_EQ(parts, 1);
    EXPECT_EQ(list.currentName(), "Standard Time Zoom") << "the user's choice of current profile holds";
}

} // namespace
