#include "Profiles/PresetTables.h"

#include "Profiles/Profile.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Files/TextFiles.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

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
    return root.toText();
}

// Checks one table's start state against its record's defaults.
template <class T> void expectOnlyTheStandardPreset(const PresetTable<T>& table, bool readOnlyDefault)
{
    SCOPED_TRACE(table.elementName());
    ASSERT_EQ(table.schemas().size(), 1u);
    const auto& [name, preset] = *table.schemas().begin();
    EXPECT_EQ(name, "Standard");
    EXPECT_EQ(table.defaultName(), "Standard");
    EXPECT_EQ(table.currentName(), "Standard");
    EXPECT_EQ(table.current(), &preset);
    EXPECT_EQ(preset.readOnly, readOnlyDefault);
    EXPECT_EQ(preset.isDefault, readOnlyDefault);
    EXPECT_TRUE(preset.isVisible);
    EXPECT_TRUE(preset.category.empty() && preset.description.empty());
    EXPECT_EQ(written(preset.record), written(T()));
}

template <class Check> void forEachTable(PresetTables& tables, Check check)
{
    check(tables.windowLayouts);
    check(tables.analyzerDisplayTypes);
    check(tables.vibratoDisplaySettings);
    check(tables.eggDisplaySettings);
}

class PresetTablesTest : public testing::Test {
protected:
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
    tables.registerParts(profile);
    loadDefaults();
    forEachTable(tables, [](const auto& table) {
        expectOnlyTheStandardPreset(table, true);
        EXPECT_EQ(table.builtInNames(), (std::vector<std::string> { "Standard" }));
    });
}

// The resource holds what the tables write of their built-in entries.
TEST_F(PresetTablesTest, TheResourceHoldsWhatTheTablesWrite)
{
    loadDefaults();
    const XmlElement root = profile.document()->root();
    forEachTable(tables, [&](const auto& table) {
        XmlDocument doc(table.elementName());
        XmlElement expected = doc.root();
        expected.setAttribute("current", table.currentName());
        table.writeSelectedSchemas(expected,
            table.builtInNames().empty() ? std::vector<std::string> { "Standard" } : table.builtInNames());
        const XmlElement stored = root.firstChild(table.elementName());
        ASSERT_FALSE(stored.isNull()) << expected.toText();
        EXPECT_EQ(stored.toText(), expected.toText());
    });
}

TEST_F(PresetTablesTest, StoringAProfileNeverWritesTheTables)
{
    tables.registerParts(profile);
    loadDefaults();
    std::string name = "Mine";
    tables.windowLayouts.addPreset(name, Preset<Options::WindowLayout>(), true);
    const std::string before = profile.document()->root().firstChild("WindowLayoutTable").toText();

    profile.saveObjectsToProfile(true, false);
    EXPECT_EQ(profile.document()->root().firstChild("WindowLayoutTable").toText(), before);
    profile.saveObjectsToProfile(true, true);
    for (const char* element : { "WindowLayoutTable", "AnalyzerDisplayTypeTable", "VibratoSettingsTable",
             "EggDisplaySettingsTable" })
        EXPECT_TRUE(profile.document()->root().firstChild(element).isNull()) << element;
}

} // namespace
