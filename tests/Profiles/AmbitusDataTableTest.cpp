/*
 * Checks the table of voice and tone range sets, from the built-in settings through to the active
 * set. Most tests load the compiled-in defaults through a Profile, which hands its parsed document
 * to the registered AmbitusDataTable; one reads a bare XML element instead. The sets are then
 * compared by name, range order and computed frequencies, written back to XML, or copied into the
 * shared AmbitusData::active().
 */
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/Profile.h"

#include "Core/Xml/CLocaleGuard.h"
#include "Core/Files/TextFiles.h"
#include "Settings/Guides/AmbitusData.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>
#include <vector>

namespace {

using Options::AmbitusData;

std::vector<std::string> rangeNames(const AmbitusData& set)
{
    std::vector<std::string> names;
    for (const AmbitusData::Range& range : set.ranges)
        names.push_back(range.name);
    return names;
}

class AmbitusDataTableTest : public testing::Test {
protected:
    // The table must be registered before the profile is loaded and applied, or it would not
    // receive the settings. The guard lives until the function returns and so spans both steps. A
    // failed ASSERT_ leaves only this function, not the test that called it.
    void loadDefaults()
    {
        QString text;
        ASSERT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
        const std::string utf8 = text.toStdString();
        CLocaleGuard guard;
        profile.addElement(&table);
        ASSERT_TRUE(profile.loadFromText(utf8.c_str()));
        profile.applyProfileToObjects(true);
    }

    // The reference leads into the table's own list, so it should not be kept across another load.
    const AmbitusData& set(const std::string& name) const { return table.schemas().at(name); }

    // Hands the root element straight to the table, without profile or defaults, so a test sees
    // only what its own text causes.
    void readTable(const std::string& text)
    {
        XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
        table.readFromElement(doc.root());
    }

    // Members are destroyed in reverse order, so the profile goes before the table that was
    // registered with it by address. Keep the table first.
    AmbitusDataTable table;
    Profile profile;
};

TEST_F(AmbitusDataTableTest, DefaultsHoldTheElevenBuiltInSets)
{
    loadDefaults();
    std::set<std::string> names;
    for (const auto& [name, entry] : table.schemas()) {
        names.insert(name);
        EXPECT_TRUE(entry.readOnly) << name;
        EXPECT_TRUE(entry.isDefault) << name;
        EXPECT_FALSE(entry.isWritable()) << name;
        EXPECT_EQ(entry.rangeBorder, 3) << name;
    }
    // Both sides are sets, so the order of the table plays no part here. Planetary Tones is listed
    // although it is hidden: hiding a set does not take it out of schemas().
    EXPECT_EQ(names,
        (std::set<std::string> { "SATB+Overtones by Technique", "SATB", "SATB+Resonances",
            "SATB+Resonances+Overtones", "Speaking Voice Ranges", "Standard", "Planetary Tones",
            "Earth Tones", "Moon Tones", "All Planetary Tones", "Planetary Tones (extended)" }));
    EXPECT_EQ(table.currentName(), "Standard");
    ASSERT_NE(table.current(), nullptr);
    EXPECT_EQ(table.hiddenNames(), (std::set<std::string> { "Planetary Tones" }));
    EXPECT_EQ(table.categoryOrder(),
        (std::vector<std::string> { "Speaking Voice Ranges", "Singing Voice Ranges", "Planetary Tones" }));
    EXPECT_EQ(table.builtInNames().size(), 11u);

    const AmbitusData& standard = *table.current();
    EXPECT_EQ(rangeNames(standard),
        (std::vector<std::string> { "Bass", "Tenor", "Alto", "Soprano", "Singable Overtones" }));
    EXPECT_EQ(standard.category, "Singing Voice Ranges");
    EXPECT_EQ(standard.displayMode, 0);
    EXPECT_EQ(standard.ranges[0].colorKind, 1);
    EXPECT_EQ(standard.ranges[4].colorKind, 0);
    EXPECT_EQ(standard.ranges[4].innerEnd, 2352.0);
    EXPECT_EQ(set("Speaking Voice Ranges").category, "Speaking Voice Ranges");
    EXPECT_EQ(rangeNames(set("Speaking Voice Ranges")), (std::vector<std::string> { "Male", "Female" }));
    EXPECT_EQ(set("SATB+Resonances+Overtones").ranges.size(), 10u);
}

TEST_F(AmbitusDataTableTest, SetsInLimitModeAreWhatTheirWriterWrites)
{
    loadDefaults();
    const XmlElement stored = profile.document()->root().firstChild("AmbitusDataTable");
    ASSERT_FALSE(stored.isNull());
    int compared = 0;
    // Each stored set is compared with a fresh element written from the set that was read from it.
    // The whole texts must match, so attribute order and number formatting count too.
    for (const XmlElement& element : stored.children("AmbitusData")) {
        const std::string name = element.attribute("name").value();
        const AmbitusData& entry = set(name);
        if (entry.displayMode != 0)
            continue;
        XmlDocument doc("AmbitusData");
        XmlElement root = doc.root();
        root.setAttribute("name", name);
        entry.writeToElement(root);
        EXPECT_EQ(root.toText(), element.toText()) << name;
        ++compared;
    }
    // Five of the eleven sets have display mode 2 and are skipped, which leaves 6. The count also
    // keeps the test from passing when the loop compares nothing.
    EXPECT_EQ(compared, 6);
}

TEST_F(AmbitusDataTableTest, PlanetaryTonesAreComputedFromTheirPeriods)
{
    loadDefaults();
    for (const char* name : { "Planetary Tones", "Earth Tones", "Moon Tones", "All Planetary Tones",
             "Planetary Tones (extended)" }) {
        const AmbitusData& entry = set(name);
        EXPECT_EQ(entry.displayMode, 2) << name;
        EXPECT_EQ(entry.centRadius, 25.0) << name;
        EXPECT_TRUE(entry.repeatAllOctaves) << name;
        EXPECT_FALSE(entry.displayNoteLines) << name;
        EXPECT_EQ(entry.category, "Planetary Tones") << name;
    }
    EXPECT_EQ(rangeNames(set("Planetary Tones")),
        (std::vector<std::string> {
            "Jupiter", "Uranus", "Neptune", "Venus", "Sun", "Earth", "Pluto", "Mercury", "Mars", "Saturn" }));
    EXPECT_EQ(rangeNames(set("Moon Tones")),
        (std::vector<std::string> { "Culmination Period", "Synodic Month", "Sideric Month", "Metonic Cycle",
            "Moon Knot", "Saros Period", "Apsides Rotation" }));
    const AmbitusData::Range& sun = set("Planetary Tones").ranges[4];
    // The outer bounds lie centRadius cents either side of the centre: 252.4415625 times 2 to the
    // power of -25/1200 is about 248.82, and with +25/1200 about 256.11.
    EXPECT_NEAR(sun.center, 252.4415625, 1e-9);
    EXPECT_NEAR(sun.outerStart, 248.82, 0.005);
    EXPECT_NEAR(sun.outerEnd, 256.11, 0.005);
    EXPECT_NEAR(set("Earth Tones").ranges[3].center, 272.1939, 1e-4);

    // Hopi Heart Tone, last in the file, moves before the Platonic Year.
    const std::vector<std::string> all = rangeNames(set("All Planetary Tones"));
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all[22], "Hydrogen Gamma");
    EXPECT_EQ(all[23], "Hopi Heart Tone");
    EXPECT_EQ(all[24], "Earth: Platonic Year");
    EXPECT_NEAR(set("All Planetary Tones").ranges[23].center, 164.8, 1e-6);

    const AmbitusData& extended = set("Planetary Tones (extended)");
    ASSERT_EQ(extended.ranges.size(), 28u);
    EXPECT_EQ(extended.ranges.front().name, "Water");
    EXPECT_EQ(extended.ranges.back().name, "Chiron");
    EXPECT_EQ(extended.ranges[17].name, "Sun");
    // The same Sun tone one octave lower: 252.4415625 / 2 = 126.22078125.
    EXPECT_NEAR(extended.ranges[17].center, 126.22078125, 1e-9);
}

TEST_F(AmbitusDataTableTest, AnEmptyTableFallsBackToTheBuiltInRanges)
{
    readTable("<AmbitusDataTable/>");
    ASSERT_EQ(table.schemas().size(), 1u);
    EXPECT_EQ(table.currentName(), "Standard");
    const AmbitusData& fallback = *table.current();
    EXPECT_TRUE(fallback.readOnly);
    // The fifth name tells the two sources apart: the fallback has Overtones, where the Standard
    // set of the default settings has Singable Overtones.
    EXPECT_EQ(
        rangeNames(fallback), (std::vector<std::string> { "Bass", "Tenor", "Alto", "Soprano", "Overtones" }));
}

TEST_F(AmbitusDataTableTest, OnlyTheUsersSetsAreWritten)
{
    loadDefaults();
    // A copy of the read-only Standard set, cut down to Bass and Tenor. It carries isDefault as
    // true, yet the set must be written with false once it is added as the user's own.
    AmbitusData own = *table.current();
    own.ranges.resize(2);
    std::string name = "Mine";
    table.addSchema(name, own, false);

    XmlDocument doc("AmbitusDataTable");
    XmlElement root = doc.root();
    table.writeToElement(root);
    const std::vector<XmlElement> written = root.children("AmbitusData");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].attribute("name").value(), "Mine");
    EXPECT_EQ(written[0].attribute("isDefault").value(), "false");
    EXPECT_EQ(written[0].children("Range").size(), 2u);
    // Nothing selects the new set explicitly, so adding it must have made it the current one.
    EXPECT_EQ(root.attribute("current").value(), "Mine");
}

TEST_F(AmbitusDataTableTest, TheChosenSetBecomesActive)
{
    loadDefaults();
    // The active set is shared by the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const AmbitusData saved = AmbitusData::active();
    ASSERT_TRUE(table.setCurrentName("Moon Tones"));
    table.applyCurrentToActive();
    EXPECT_EQ(AmbitusData::active().displayMode, 2);
    EXPECT_EQ(rangeNames(AmbitusData::active()), rangeNames(set("Moon Tones")));

    AmbitusDataTable copy;
    copy = table;
    EXPECT_EQ(copy.currentName(), "Moon Tones");
    ASSERT_NE(copy.current(), nullptr);
    // The copy must find its current set in its own list; a pointer taken over from the source
    // would dangle once the source is gone.
    EXPECT_NE(copy.current(), table.current());
    AmbitusData::active() = saved;
}

} // namespace
