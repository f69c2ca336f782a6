#include "Profiles/ProfileProxies/PresetTableReference.h"

#include "Profiles/PresetTables.h"
#include "Profiles/Profile.h"
#include "Profiles/ProfileProxies/DisplayPresetReferences.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A record with an optional attribute and element children.
struct Marks : LoadableFromXML {
    void readFromElement(const XmlElement& element) override
    {
        label = element.attribute("label").value();
        at.clear();
        for (const XmlElement& mark : element.children("Mark"))
            at.push_back(std::stoi(mark.attribute("at").value()));
    }
    void writeToElement(XmlElement& element) const override
    {
        if (!label.empty())
            element.setAttribute("label", label);
        for (int value : at)
            element.appendChild("Mark").setAttribute("at", std::to_string(value));
    }
    std::string elementName() const override { return "Marks"; }

    std::string label;
    std::vector<int> at;
};

} // namespace

template <> struct PresetElements<Marks> {
    static constexpr const char* tableElement = "MarksTable";
    static constexpr const char* entryElement = "Marks";
};

namespace {

using Options::EggDisplaySettings;
using Options::WindowLayout;
using EggReference = ProfileProxies::PresetReference<PresetTable<EggDisplaySettings>, EggDisplaySettings>;
using LayoutReference = ProfileProxies::PresetReference<PresetTable<WindowLayout>, WindowLayout>;

std::string written(const LoadableFromXML& record)
{
    XmlDocument doc(record.elementName());
    XmlElement root = doc.root();
    record.writeToElement(root);
    return root.toText();
}

XmlDocument writtenReference(const LoadableFromXML& reference)
{
    XmlDocument doc(reference.elementName());
    XmlElement root = doc.root();
    reference.writeToElement(root);
    return doc;
}

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.data(), text.size());
}

template <class T> void addBuiltIn(PresetTable<T>& table, std::string name, const T& record)
{
    Preset<T> preset;
    preset.readOnly = true;
    preset.isDefault = true;
    preset.record = record;
    table.addPreset(name, preset, true);
}

class PresetTableReferenceTest : public testing::Test {
protected:
    PresetTables tables;
    Options::KalventGraphOptions options { false };
};

TEST_F(PresetTableReferenceTest, ARecordEqualToItsPresetIsWrittenAsTheNameAlone)
{
    LayoutReference reference(
        tables.windowLayouts, options.windowLayout, WindowLayout::tilingAttributeNames());
    EXPECT_EQ(reference.elementName(), "WindowLayoutTable");
    const XmlDocument doc = writtenReference(reference);
    EXPECT_EQ(doc.root().toText(), "<WindowLayoutTable current=\"Standard\" />\n");

    options.windowLayout.activePaneIndex = 1;
    options.windowLayout.tilingMode = 2;
    const std::string before = written(options.windowLayout);
    reference.readFromElement(doc.root());
    EXPECT_EQ(written(options.windowLayout), before);
}

TEST_F(PresetTableReferenceTest, OnlyDifferingAttributesAreRecordedAndPaneStateNever)
{
    LayoutReference reference(
        tables.windowLayouts, options.windowLayout, WindowLayout::tilingAttributeNames());
    options.windowLayout.setVideoViewVisible(true);
    WindowLayout& live = options.windowLayout;
    live.tilingMode = 2;
    live.splitPaneIndex = live.activePaneIndex = live.firstPaneActiveIndex = live.secondPaneActiveIndex = 1;
    const XmlDocument doc = writtenReference(reference);
    EXPECT_EQ(doc.root().attribute("current").value(), "Standard");
    const XmlElement changes = doc.root().firstChild("Changes");
    ASSERT_EQ(changes.attributes().size(), 1u);
    EXPECT_EQ(changes.attributes()[0].name(), "windowVisibility");
    EXPECT_EQ(changes.attributes()[0].value(), std::to_string(options.windowLayout.windowVisibility));

    // Reading lays the preset and the changes over everything but the pane state.
    const uint32_t visibility = options.windowLayout.windowVisibility;
    options.windowLayout.setVideoViewVisible(false);
    options.windowLayout.maxStaffWidth = 55;
    live.splitPaneIndex = 0;
    reference.readFromElement(doc.root());
    EXPECT_EQ(live.windowVisibility, visibility);
    EXPECT_EQ(live.maxStaffWidth, WindowLayout().maxStaffWidth);
    EXPECT_EQ(live.splitPaneIndex, 0);
    EXPECT_EQ(live.tilingMode, 2);
    EXPECT_EQ(live.secondPaneActiveIndex, 1);
}

// Which of several built-in presets a live record is written against.
TEST_F(PresetTableReferenceTest, TheNearestPresetWinsThenTheCurrentThenTheDefaultName)
{
    EggDisplaySettings oneOff; // one attribute from the live record
    oneOff.eggAudioDelay = 2.0;
    EggDisplaySettings twoOff = oneOff;
    twoOff.displayShortTermAudio = true;
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, const EggDisplaySettings*>> presets;
        const char* current;
        const char* expected;
    };
    const EggDisplaySettings live;
    const Case cases[] = {
        { "current beats default", { { "Standard", &oneOff }, { "A", &oneOff }, { "B", &oneOff } }, "B",
            "B" },
        { "default beats first", { { "Standard", &oneOff }, { "A", &oneOff }, { "C", &twoOff } }, "C",
            "Standard" },
        { "first in name order", { { "Standard", &twoOff }, { "A", &oneOff }, { "B", &oneOff } }, "Standard",
            "A" },
        { "fewer differences beat current and default", { { "Standard", &oneOff }, { "Z", &live } },
            "Standard", "Z" },
    };
    for (const Case& c : cases) {
        PresetTable<EggDisplaySettings> table;
        table.setDefaultName("Standard");
        for (const auto& [name, record] : c.presets)
            addBuiltIn(table, name, *record);
        table.setCurrentName(c.current);
        EggDisplaySettings liveRecord = live;
        EggReference reference(table, liveRecord);
        EXPECT_EQ(writtenReference(reference).root().attribute("current").value(), c.expected) << c.label;
    }
}

TEST_F(PresetTableReferenceTest, AnUnknownPresetLoadsDefaultsWithTheChanges)
{
    std::string name = "Mine";
    Preset<EggDisplaySettings> mine;
    tables.eggDisplaySettings.addPreset(name, mine, true);
    EggReference reference(tables.eggDisplaySettings, options.eggDisplaySettings);
    options.eggDisplaySettings.eggAudioDelay = 7.0;
    options.eggDisplaySettings.invertDisplayEGG = true;

    const XmlDocument doc = parse(R"(<EggDisplaySettingsTable current="Gone">
  <Changes isDefault="true" invertDisplayEGG="true" /></EggDisplaySettingsTable>)");
    reference.readFromElement(doc.root());
    EggDisplaySettings expected;
    expected.invertDisplayEGG = true;
    EXPECT_EQ(written(options.eggDisplaySettings), written(expected));
    EXPECT_EQ(tables.eggDisplaySettings.currentName(), "Mine");

    // A known name becomes current.
    reference.readFromElement(parse(R"(<EggDisplaySettingsTable current="Standard" />)").root());
    EXPECT_EQ(tables.eggDisplaySettings.currentName(), "Standard");
}

TEST_F(PresetTableReferenceTest, WithoutBuiltInPresetsTheDefaultsAreTheBase)
{
    PresetTable<EggDisplaySettings> table;
    std::string name = "Mine";
    Preset<EggDisplaySettings> mine;
    mine.record.eggAudioDelay = 3.0;
    table.addPreset(name, mine, true);
    EggDisplaySettings live;
    live.eggAudioDelay = 3.0;
    EggReference reference(table, live);
    const XmlDocument doc = writtenReference(reference);
    EXPECT_TRUE(doc.root().attribute("current").isNull());
    const XmlElement changes = doc.root().firstChild("Changes");
    ASSERT_EQ(changes.attributes().size(), 1u);
    EXPECT_EQ(changes.attribute("eggAudioDelay").value(), "3.0");
}

TEST_F(PresetTableReferenceTest, ChildrenAreComparedAsTextAndReplacedWhole)
{
    PresetTable<Marks> table;
    table.setDefaultName("Standard");
    Marks standard;
    standard.label = "x";
    standard.at = { 1 };
    addBuiltIn(table, "Standard", standard);
    Marks live;
    live.at = { 1 };
    ProfileProxies::PresetReference<PresetTable<Marks>, Marks> reference(table, live);

    // An attribute that only the preset holds is not a change.
    EXPECT_EQ(writtenReference(reference).root().toText(), "<MarksTable current=\"Standard\" />\n");

    live.at = { 1, 2 };
    const XmlDocument doc = writtenReference(reference);
    const XmlElement children = doc.root().firstChild("Changes").firstChild("Children");
    ASSERT_EQ(children.children().size(), 2u);
    EXPECT_EQ(children.children()[1].attribute("at").value(), "2");

    live.at = { 7, 8, 9 };
    reference.readFromElement(parse(R"(<MarksTable current="Standard">
  <Changes><Children><Mark at="5" /></Children></Changes></MarksTable>)")
                                  .root());
    EXPECT_EQ(live.at, (std::vector<int> { 5 }));
    EXPECT_EQ(live.label, "x");
}

// An export profile stores each display record against its nearest preset and
// restores it exactly.
TEST_F(PresetTableReferenceTest, AnExportProfileRestoresEveryDisplayRecord)
{
    WindowLayout wide;
    wide.maxStaffWidth = 300;
    addBuiltIn(tables.windowLayouts, "Wide", wide);
    options.windowLayout.maxStaffWidth = 300;
    options.windowLayout.staveDistance = 9;
    options.analyzerDisplayType().setSpectrumType2(4);
    options.analyzerDisplayType().showMeanPitchLine = false;
    options.eggDisplaySettings.EggColorMap2 = "Inferno";
    options.vibratoDisplaySettings.rateTo = 12.0;

    Profile exported;
    for (const std::shared_ptr<LoadableFromXML>& part :
        ProfileProxies::makeDisplayPresetReferences(tables, options))
        exported.adoptElement(part);
    exported.saveObjectsToProfile(true, true);
    std::string text;
    exported.saveToXMLString(text, true);
    const XmlElement layout = exported.document()->root().firstChild("WindowLayoutTable");
    EXPECT_EQ(layout.attribute("current").value(), "Wide");
    EXPECT_EQ(layout.firstChild("Changes").attributes().size(), 1u);

    const std::vector<const LoadableFromXML*> records = { &options.windowLayout,
        &options.analyzerDisplayType(), &options.vibratoDisplaySettings, &options.eggDisplaySettings };
    std::vector<std::string> before;
    for (const LoadableFromXML* record : records)
        before.push_back(written(*record));

    Options::KalventGraphOptions other(false);
    PresetTables otherTables;
    addBuiltIn(otherTables.windowLayouts, "Wide", wide);
    Profile imported(true);
    for (const std::shared_ptr<LoadableFromXML>& part :
        ProfileProxies::makeDisplayPresetReferences(otherTables, other))
        imported.adoptElement(part);
    imported.loadFromText(text.c_str());
    imported.applyProfileToObjects(true);
    const std::vector<const LoadableFromXML*> restored = { &other.windowLayout, &other.analyzerDisplayType(),
        &other.vibratoDisplaySettings, &other.eggDisplaySettings };
    for (size_t i = 0; i < restored.size(); ++i)
        EXPECT_EQ(written(*restored[i]), before[i]) << restored[i]->elementName();
    EXPECT_EQ(otherTables.windowLayouts.currentName(), "Wide");
}

} // namespace
