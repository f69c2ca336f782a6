#include "Profiles/PresetTables.h"

#include "Profiles/Profile.h"
#include "TestRecords.h"

#include "Core/Xml/CLocaleGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ProfilesTest::MergeScope;
using EggTable = PresetTable<Options::EggDisplaySettings>;
using EggPreset = Preset<Options::EggDisplaySettings>;

// Reads a table element text with the release version of the file around it.
void readTable(LoadableFromXML& table, const std::string& text, int releaseVersion = 7)
{
    CLocaleGuard guard;
    XmlDocument doc = XmlDocument::parse(text.data(), text.size());
    const int saved = LoadableFromXML::s_fileReleaseVersion;
    LoadableFromXML::s_fileReleaseVersion = releaseVersion;
    table.readFromElement(doc.root());
    LoadableFromXML::s_fileReleaseVersion = saved;
}

std::string writtenTable(const LoadableFromXML& table)
{
    XmlDocument doc(table.elementName());
    XmlElement root = doc.root();
    table.writeToElement(root);
    return root.toText();
}

std::vector<std::string> names(const EggTable& table)
{
    std::vector<std::string> result;
    for (const auto& [name, preset] : table.schemas())
        result.push_back(name);
    return result;
}

// The EGG table as the built-in default settings leave it, plus one user entry.
const char* const kBuiltIn = R"(<EggDisplaySettingsTable current="Standard">
  <EggDisplaySettings name="Standard" readOnly="true" isDefault="true" />
  <EggDisplaySettings name="Wide" isDefault="true" numPeriodsToDisplay="4.0" />
</EggDisplaySettingsTable>)";

class PresetTableTest : public testing::Test {
protected:
    PresetTableTest()
    {
        table.setDefaultName("Standard");
        readTable(table, kBuiltIn);
    }

    EggTable table;
};

TEST_F(PresetTableTest, ReadingAnEntryStartsTheRecordFromItsDefaultsEvenWhenMerging)
{
    EggPreset preset;
    preset.record.eggAudioDelay = 9.0;
    preset.record.displayShortTermAudio = true;
    const std::string text = R"(<EggDisplaySettings description="d" eggAudioDelay="2.5" />)";
    XmlDocument doc = XmlDocument::parse(text.data(), text.size());
    MergeScope merge;
    preset.readFromElement(doc.root());
    EXPECT_EQ(preset.record.eggAudioDelay, 2.5);
    EXPECT_FALSE(preset.record.displayShortTermAudio);
    EXPECT_EQ(preset.description, "d");
    EXPECT_EQ(preset.elementName(), "EggDisplaySettings");
}

TEST_F(PresetTableTest, BuiltInEntriesReadWithTheirFlagsAndRecords)
{
    EXPECT_EQ(names(table), (std::vector<std::string> { "Standard", "Wide" }));
    EXPECT_EQ(table.currentName(), "Standard");
    EXPECT_EQ(table.builtInNames(), (std::vector<std::string> { "Standard", "Wide" }));
    const EggPreset& wide = table.schemas().at("Wide");
    EXPECT_TRUE(wide.isDefault);
    EXPECT_FALSE(wide.readOnly);
    EXPECT_EQ(wide.record.numPeriodsToDisplay, 4.0);
    EXPECT_EQ(wide.record.eggAudioDelay, Options::EggDisplaySettings().eggAudioDelay);
}

// What a user file merged over the built-in entries may add or replace.
TEST_F(PresetTableTest, MergedEntriesByReleaseVersion)
{
    struct Case {
        const char* label;
        int releaseVersion;
        const char* entry;
        double expectedWidePeriods;
        bool addsMine;
    };
    const Case cases[] = {
        { "built-in mark at release 2 is passed by", 2,
            R"(<EggDisplaySettings name="Wide" isDefault="true" numPeriodsToDisplay="7.0" />)", 4.0, false },
        { "user entry replaces a built-in one", 7,
            R"(<EggDisplaySettings name="Wide" numPeriodsToDisplay="7.0" />)", 7.0, false },
        { "old file cannot replace a known name", 0,
            R"(<EggDisplaySettings name="Wide" numPeriodsToDisplay="7.0" />)", 4.0, false },
        { "old file adds a new name, marked or not", 1,
            R"(<EggDisplaySettings name="Mine" isDefault="true" numPeriodsToDisplay="7.0" />)", 4.0, true },
    };
    for (const Case& c : cases) {
        EggTable merged = table;
        {
            MergeScope merge;
            readTable(merged,
                std::string("<EggDisplaySettingsTable>") + c.entry + "</EggDisplaySettingsTable>",
                c.releaseVersion);
        }
        EXPECT_EQ(merged.schemas().at("Wide").record.numPeriodsToDisplay, c.expectedWidePeriods) << c.label;
        EXPECT_EQ(merged.schemas().contains("Mine"), c.addsMine) << c.label;
        EXPECT_EQ(merged.currentName(), "Standard") << c.label;
    }
}

TEST_F(PresetTableTest, HiddenAndUnhiddenNames)
{
    readTable(table, R"(<EggDisplaySettingsTable current="Wide">
  <EggDisplaySettings name="Standard" readOnly="true" isDefault="true" />
  <EggDisplaySettings name="Wide" isDefault="true" />
  <Hidden w7="Wide" x="Narrow" />
</EggDisplaySettingsTable>)");
    // A hidden entry is not made current; the first entry stands in.
    EXPECT_EQ(table.hiddenNames(), (std::set<std::string> { "Narrow", "Wide" }));
    EXPECT_EQ(table.currentName(), "Standard");

    {
        MergeScope merge;
        readTable(table,
            R"(<EggDisplaySettingsTable current="Wide"><Unhidden h0="Wide" /></EggDisplaySettingsTable>)");
    }
    EXPECT_EQ(table.hiddenNames(), (std::set<std::string> { "Narrow" }));
    EXPECT_EQ(table.currentName(), "Wide");

    // Reading the defaults again does not hide a name the user showed.
    readTable(table, R"(<EggDisplaySettingsTable><EggDisplaySettings name="Wide" />
  <Hidden h0="Wide" /></EggDisplaySettingsTable>)");
    EXPECT_TRUE(table.hiddenNames().empty());
    EXPECT_EQ(table.unhiddenNames(), (std::set<std::string> { "Wide" }));
}

TEST_F(PresetTableTest, CategoryOrderIsReadInDocumentOrderAndNotWritten)
{
    readTable(table, R"(<EggDisplaySettingsTable categoryAtEnd="Old">
  <CategoryOrder z="Voice" a="Choir" /></EggDisplaySettingsTable>)");
    EXPECT_EQ(table.categoryOrder(), (std::vector<std::string> { "Voice", "Choir" }));
    EXPECT_EQ(table.categoryAtEnd(), "Old");
    const std::string text = writtenTable(table);
    EXPECT_EQ(text.find("CategoryOrder"), std::string::npos);
    EXPECT_EQ(text.find("categoryAtEnd"), std::string::npos);
}

TEST_F(PresetTableTest, AnEmptyElementGivesAReadOnlyFallbackThatIsNotBuiltIn)
{
    readTable(table, "<EggDisplaySettingsTable />");
    ASSERT_EQ(names(table), (std::vector<std::string> { "Standard" }));
    const EggPreset& fallback = table.schemas().at("Standard");
    EXPECT_TRUE(fallback.readOnly);
    EXPECT_FALSE(fallback.isDefault);
    EXPECT_EQ(table.currentName(), "Standard");
    ASSERT_NE(table.current(), nullptr);

    // Merged, an empty element changes no entries.
    MergeScope merge;
    readTable(table, "<EggDisplaySettingsTable />");
    EXPECT_EQ(names(table), (std::vector<std::string> { "Standard" }));
}

TEST_F(PresetTableTest, WritingGivesUserEntriesAndTheNameSets)
{
    EXPECT_EQ(writtenTable(table), "<EggDisplaySettingsTable current=\"Standard\" />\n");

    EggPreset mine;
    mine.description = "mine";
    mine.record.eggAudioDelay = 3.0;
    std::string name = "Mine";
    ASSERT_TRUE(table.addPreset(name, mine, true));
    table.hiddenNames() = { "Wide", "Standard" };
    table.unhiddenNames() = { "Other" };
    const std::string text = writtenTable(table);
    XmlDocument doc = XmlDocument::parse(text.data(), text.size());
    const XmlElement root = doc.root();
    EXPECT_EQ(root.attribute("current").value(), "Mine");
    const std::vector<XmlElement> entries = root.children("EggDisplaySettings");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attributes().front().name(), "name");
    EXPECT_EQ(entries[0].attribute("name").value(), "Mine");
    EXPECT_EQ(entries[0].attribute("description").value(), "mine");
    EXPECT_EQ(entries[0].attribute("eggAudioDelay").value(), "3.0");
    const XmlElement hidden = root.firstChild("Hidden");
    ASSERT_EQ(hidden.attributes().size(), 2u);
    EXPECT_EQ(hidden.attribute("h0").value(), "Standard");
    EXPECT_EQ(hidden.attribute("h1").value(), "Wide");
    EXPECT_EQ(root.firstChild("Unhidden").attribute("h0").value(), "Other");

    // Selected entries are written built-in or not, in list order; unknown names are passed by.
    XmlDocument selected("EggDisplaySettingsTable");
    XmlElement selectedRoot = selected.root();
    table.writeSelectedSchemas(selectedRoot, { "Wide", "None", "Standard" });
    const std::vector<XmlElement> picked = selectedRoot.children();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].attribute("name").value(), "Wide");
    EXPECT_EQ(picked[1].attribute("isDefault").value(), "true");
}

TEST_F(PresetTableTest, AddPresetKeepsFlagsAndFindsAFreeNameWhereItMayNotReplace)
{
    EggPreset writable;
    writable.category = "Mine";
    std::string name = "Mine";
    ASSERT_TRUE(table.addPreset(name, writable, true));

    struct Case {
        const char* name;
        bool replaceWritable;
        const char* expectedName;
    };
    const Case cases[] = {
        { "Mine", true, "Mine" }, // writable: replaced in place
        { "Mine", false, "Mine1" },
        { "Standard", true, "Standard1" }, // read-only
        { "Wide", true, "Wide" }, // built in but writable
        { "Fresh", false, "Fresh" },
    };
    for (const Case& c : cases) {
        EggTable copy = table;
        EggPreset preset;
        preset.readOnly = true;
        preset.isDefault = true;
        preset.record.eggAudioDelay = 5.0;
        std::string used = c.name;
        ASSERT_TRUE(copy.addPreset(used, preset, c.replaceWritable)) << c.name;
        EXPECT_EQ(used, c.expectedName) << c.name;
        EXPECT_EQ(copy.currentName(), c.expectedName) << c.name;
        ASSERT_NE(copy.current(), nullptr);
        EXPECT_EQ(copy.current(), &copy.schemas().at(used));
        EXPECT_TRUE(copy.current()->readOnly && copy.current()->isDefault) << c.name;
        EXPECT_EQ(copy.current()->record.eggAudioDelay, 5.0) << c.name;
        EXPECT_EQ(
            copy.schemas().at("Standard").record.eggAudioDelay, Options::EggDisplaySettings().eggAudioDelay);
    }

    std::string empty;
    EXPECT_FALSE(table.addPreset(empty, writable, true));
    EXPECT_FALSE(table.schemas().contains(""));
    EXPECT_EQ(table.currentName(), "Mine");
}

TEST_F(PresetTableTest, UniqueNames)
{
    std::string name = "Standard1";
    table.addPreset(name, EggPreset(), true);
    for (const char* taken : { "Take 3", "12", "A5" }) {
        name = taken;
        table.addPreset(name, EggPreset(), true);
    }
    const std::pair<const char*, const char*> cases[] = {
        { "Standard", "Standard2" },
        { "Take 3", "Take 4" },
        { "12", "13" },
        { "A5", "A6" },
        { "Free", "Free" },
    };
    for (const auto& [base, expected] : cases)
        EXPECT_EQ(table.makeUniqueName(base), expected) << base;
}

TEST_F(PresetTableTest, SetCurrentNameReportsOnlyChanges)
{
    EXPECT_FALSE(table.setCurrentName("Missing"));
    EXPECT_EQ(table.currentName(), "Standard");
    EXPECT_FALSE(table.setCurrentName("Standard"));
    EXPECT_TRUE(table.setCurrentName("Wide"));
    EXPECT_EQ(table.current(), &table.schemas().at("Wide"));
}

} // namespace
