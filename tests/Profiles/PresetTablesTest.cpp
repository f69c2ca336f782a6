/*
 * Checks the four preset tables on their own, then through a Profile that reads the default
 * settings resource. The fixture owns both sides: a test registers the tables in the profile, and
 * loading the defaults then parses the resource and applies it to whatever is registered.
 * Registration therefore has to come before loading if the tables are to receive anything. Presets
 * are compared as serialised XML through written(), while the last two tests look at the stored
 * document itself.
 */
#include "Profiles/PresetTables.h"

#include "Profiles/Profile.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Files/TextFiles.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

// The function returns a value, so it can only use EXPECT: ASSERT returns void from the enclosing
// function. A failed read is reported, but the caller still continues with whatever text holds.
std::string defaultSettingsText()
{
    QString text;
    EXPECT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
    return text.toStdString();
}

// Turns a record into text so that two records can be compared without an equality operator. A
// field that writeToElement leaves out does not take part in the comparison.
std::string written(const LoadableFromXML& record)
{
    XmlDocument doc(record.elementName());
    XmlElement root = doc.root();
    record.writeToElement(root);
    return root.toText();
}

// Checks one table's start state against its record's defaults.
template <class T> void expectOnlyTheStandardPreset(const PresetTable<T>& table, bool readOnlyDefault)
{
    SCOPED_TRACE(table.elementName());
    // Has to be a hard stop, because the next line dereferences begin(), which is undefined on an
    // empty map.
    ASSERT_EQ(table.schemas().size(), 1u);
    const auto& [name, preset] = *table.schemas().begin();
    EXPECT_EQ(name, "Standard");
    EXPECT_EQ(table.defaultName(), "Standard");
    EXPECT_EQ(table.currentName(), "Standard");
    // Compares addresses: current() must point at the entry inside the map, not at an equal copy.
    EXPECT_EQ(table.current(), &preset);
    EXPECT_EQ(preset.readOnly, readOnlyDefault);
    EXPECT_EQ(preset.isDefault, readOnlyDefault);
    EXPECT_TRUE(preset.isVisible);
    EXPECT_TRUE(preset.category.empty() && preset.description.empty());
    EXPECT_EQ(written(preset.record), written(T()));
}

// A table after the defaults were read: only its built-in "Standard", holding the given record.
template <class T> void expectStandardHolding(const PresetTable<T>& table, const T& record)
{
    SCOPED_TRACE(table.elementName());
    // Also proves that no other entry survived the load, since one extra preset makes the size 2.
    ASSERT_EQ(table.schemas().size(), 1u);
    const auto& [name, preset] = *table.schemas().begin();
    EXPECT_EQ(name, "Standard");
    EXPECT_EQ(table.currentName(), "Standard");
    EXPECT_TRUE(preset.readOnly && preset.isDefault && preset.isVisible);
    EXPECT_EQ(table.builtInNames(), (std::vector<std::string> { "Standard" }));
    EXPECT_EQ(written(preset.record), written(record));
}

// The tables are instances of different templates, so check must be callable with each type, for
// instance a lambda taking const auto&.
template <class Check> void forEachTable(PresetTables& tables, Check check)
{
    check(tables.windowLayouts);
    check(tables.analyzerDisplayTypes);
    check(tables.vibratoDisplaySettings);
    check(tables.eggDisplaySettings);
}

class PresetTablesTest : public testing::Test {
protected:
    // Fills the profile's document from the resource and then passes it on to the registered
    // parts. Without a prior registerParts call it just fills the document, which is enough for
    // tests that inspect the XML. The guard covers both parsing and applying.
    void loadDefaults()
    {
        CLocaleGuard guard;
        const std::string text = defaultSettingsText();
        profile.loadFromText(text.c_str());
        profile.applyProfileToObjects(true);
    }

    PresetTables tables;
    Profile profile;
};

TEST_F(PresetTablesTest, EachTableStartsWithItsBuiltInStandardPreset)
{
    forEachTable(tables, [](const auto& table) { expectOnlyTheStandardPreset(table, true); });
}

TEST_F(PresetTablesTest, RegisteredUnderTheTableElements)
{
    tables.registerParts(profile);
    // The second call shows that registering the same tables again is harmless: the names stay
    // registered.
    tables.registerParts(profile);
    for (const char* name : { "WindowLayoutTable", "AnalyzerDisplayTypeTable", "VibratoSettingsTable",
             "EggDisplaySettingsTable" })
        EXPECT_TRUE(profile.isRegistered(name)) << name;
}

TEST_F(PresetTablesTest, LoadingTheDefaultSettingsGivesTheBuiltInPresets)
{
    // A user entry that the full read of the defaults must drop.
    std::string name = "Mine";
    tables.eggDisplaySettings.addPreset(name, Preset<Options::EggDisplaySettings>(), true);
    // Comes after the user entry is added and before the load, so the defaults meet a table that
    // already holds "Mine" and have to replace its content.
    tables.registerParts(profile);
    loadDefaults();
    expectStandardHolding(tables.windowLayouts, Options::WindowLayout());
    expectStandardHolding(tables.vibratoDisplaySettings, Options::VibratoDisplaySettings());
    expectStandardHolding(tables.eggDisplaySettings, Options::EggDisplaySettings());
    // The built-in analyzer display type names its spectrum type by an attribute that the record
    // does not read: read outside a merge, the absent "spectrumType2" takes its fall-back 0.
    Options::AnalyzerDisplayType outlineOnly;
    outlineOnly.spectrumType2 = 0;
    expectStandardHolding(tables.analyzerDisplayTypes, outlineOnly);
}

// Each table of the resource holds one read-only built-in "Standard" and no record attributes but
// the two of the analyzer display type and the two of the vibrato settings.
TEST_F(PresetTablesTest, TheResourceHoldsOneBareStandardPerTable)
{
    // No table is registered here, so the assertions see the resource as it was parsed, untouched
    // by any record.
    loadDefaults();
    const XmlElement root = profile.document()->root();
    const struct {
        const char* table;
        const char* entry;
    } expected[] = {
        { "WindowLayoutTable", R"(<WindowLayout name="Standard" readOnly="true" isDefault="true" />)" },
        { "AnalyzerDisplayTypeTable",
            R"(<AnalyzerDisplayType name="Standard" readOnly="true" isDefault="true" spectrumType="3" spectrogramType="1" />)" },
        { "VibratoSettingsTable",
            R"(<VibratoSettings name="Standard" readOnly="true" isDefault="true" showRate="false" showExtent="false" />)" },
        { "EggDisplaySettingsTable",
            R"(<EggDisplaySettings name="Standard" readOnly="true" isDefault="true" />)" },
    };
    for (const auto& table : expected) {
        const XmlElement stored = root.firstChild(table.table);
        ASSERT_FALSE(stored.isNull()) << table.table;
        // Compares the whole serialised table, so an extra attribute, a second entry or a
        // different current preset fails. The expected layout is the opening tag, one entry
        // indented by two spaces, and the closing tag on its own line.
        EXPECT_EQ(stored.toText(),
            std::string("<") + table.table + " current=\"Standard\">\n  " + table.entry + "\n</" + table.table
                + ">\n");
    }
}

TEST_F(PresetTablesTest, StoringAProfileNeverWritesTheTables)
{
    tables.registerParts(profile);
    loadDefaults();
    std::string name = "Mine";
    tables.windowLayouts.addPreset(name, Preset<Options::WindowLayout>(), true);
    // Snapshot of the document taken after "Mine" was added to the table in memory. If saving
    // wrote the table, the new preset would make the text differ.
    const std::string before = profile.document()->root().firstChild("WindowLayoutTable").toText();

    profile.saveObjectsToProfile(true, false);
    EXPECT_EQ(profile.document()->root().firstChild("WindowLayoutTable").toText(), before);
    // With the second flag set, children that no part writes are dropped. The tables are
    // registered but write nothing, so their elements disappear instead of being kept as in the
    // save above.
    profile.saveObjectsToProfile(true, true);
    for (const char* element : { "WindowLayoutTable", "AnalyzerDisplayTypeTable", "VibratoSettingsTable",
             "EggDisplaySettingsTable" })
        EXPECT_TRUE(profile.document()->root().firstChild(element).isNull()) << element;
}

} // namespace
