/*
 * Checks the schema list itself: reading defaults, merging a user's file over them, writing the
 * user's part back, and adding, renaming, deleting and copying entries. Loading has two forms. A
 * full read replaces the list, while a read inside a MergeScope adds to it, and BuiltInsKept is a
 * full read that spares the built-ins. Two flags steer most rules: isDefault marks a built-in,
 * which is left out when the list is written, and readOnly keeps an entry from being overwritten.
 * One entry is current, and current() points into the list.
 */
#include "Profiles/SchemaManager.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

using namespace ProfilesTest;

namespace {

using ToneManager = SchemaManager<Tone, IsCategorized, TranslateNames>;
using ChartManager = SchemaManager<Chart, IsNotCategorized, TranslateNames>;
using RangeManager = SchemaManager<Range, IsCategorized, TranslateNames>;

// Besides three proper built-ins it holds an invisible entry and one without a name, both of which
// must disappear on reading. "Planetary" is hidden and ordered although no entry belongs to it.
const char* const kDefaults = R"(<ToneTable current="Bright" categoryAtEnd="Special">
  <Tone name="Bright" value="1" category="Presets" readOnly="true" isDefault="true"/>
  <Tone name="Alto" value="2" category="Singing" readOnly="true" isDefault="true"/>
  <Tone name="Hidden One" value="3" readOnly="true" isDefault="true"/>
  <Tone name="Ghost" value="4" isVisible="false" isDefault="true"/>
  <Tone value="5" readOnly="true" isDefault="true"/>
  <Hidden h0="Hidden One" h1="Planetary"/>
  <CategoryOrder w0="Speaking" w1="Singing" w2="Planetary"/>
</ToneTable>)";

// Covers the ways a user's file can meet the defaults: a built-in repeated with its mark, one
// repeated without it, a new entry, a hidden name that has no entry, and a default name that is
// shown again.
const char* const kUserFile = R"(<ToneTable releaseVersion="7" current="Mine" categoryAtEnd="Other">
  <Tone name="Bright" value="99" isDefault="true"/>
  <Tone name="Alto" value="22"/>
  <Tone name="Mine" value="5" category="Own"/>
  <Hidden h0="Mine2"/>
  <Unhidden h0="Hidden One"/>
  <CategoryOrder w0="Ignored"/>
</ToneTable>)";

// The list is walked in name order, not file order, so expected results have to be alphabetical.
std::vector<std::string> names(const ToneManager& manager)
{
    std::vector<std::string> result;
    for (const auto& [name, record] : manager.schemas())
        result.push_back(name);
    return result;
}

// Returns the complete text, including the XML declaration.
std::string written(const LoadableFromXML& record)
{
    std::string text;
    record.saveToText(text, false);
    return text;
}

class SchemaManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        manager.setDefaultName("Standard");
        ASSERT_TRUE(manager.loadFromText(kDefaults));
    }
    // The scope lasts for this one load; later loads in the same test are full reads again. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void mergeUserFile(const char* text)
    {
        MergeScope merge;
        ASSERT_TRUE(manager.loadFromText(text));
    }
    // A list of writable entries "a".."d" (a current) without built-ins.
    void useWritableEntries()
    {
        manager.loadFromText(R"(<ToneTable current="a"><Tone name="a" value="1"/><Tone name="b" value="2"/>
            <Tone name="c" value="3"/><Tone name="d" value="4"/></ToneTable>)");
    }

    ToneManager manager;
};

TEST_F(SchemaManagerTest, ReadsBuiltInDefaults)
{
    // Five elements give three entries: "Ghost" is invisible and the fourth has no name to be
    // stored under.
    EXPECT_EQ(names(manager), (std::vector<std::string> { "Alto", "Bright", "Hidden One" }));
    // Unlike the list above, this one keeps the order of the file, Bright before Alto.
    EXPECT_EQ(manager.builtInNames(), (std::vector<std::string> { "Bright", "Alto", "Hidden One" }));
    EXPECT_EQ(manager.hiddenNames(), (std::set<std::string> { "Hidden One", "Planetary" }));
    EXPECT_EQ(manager.categoryOrder(), (std::vector<std::string> { "Speaking", "Singing", "Planetary" }));
    EXPECT_EQ(manager.categoryAtEnd(), "Special");
    EXPECT_EQ(manager.currentName(), "Bright");
    ASSERT_NE(manager.current(), nullptr);
    EXPECT_EQ(manager.current()->value, 1);
    // Compares addresses: current() is the stored entry, not a copy, so changes made through it
    // reach the list.
    EXPECT_EQ(manager.current(), &manager.schemas().at("Bright"));
}

TEST_F(SchemaManagerTest, MergesUserFileOverDefaults)
{
    mergeUserFile(kUserFile);

    EXPECT_EQ(names(manager), (std::vector<std::string> { "Alto", "Bright", "Hidden One", "Mine" }));
    // An entry that the user file marks as built in cannot replace the built-in one ...
    EXPECT_EQ(manager.schemas().at("Bright").value, 1);
    EXPECT_TRUE(manager.schemas().at("Bright").isDefault);
    // ... an unmarked one with a built-in's name replaces its contents.
    const Tone& alto = manager.schemas().at("Alto");
    // The entry is now the user's own: its marks are gone with its old contents, so it can be
    // edited and will be written.
    EXPECT_EQ(alto.value, 22);
    EXPECT_FALSE(alto.isDefault);
    EXPECT_FALSE(alto.readOnly);
    EXPECT_EQ(manager.currentName(), "Mine");
    EXPECT_EQ(manager.current()->value, 5);
    // Un-hidden names also override names hidden by the defaults.
    EXPECT_EQ(manager.hiddenNames(), (std::set<std::string> { "Mine2", "Planetary" }));
    EXPECT_EQ(manager.unhiddenNames(), (std::set<std::string> { "Hidden One" }));
    // Ordering data and the built-in list come from the defaults only.
    EXPECT_EQ(manager.categoryAtEnd(), "Special");
    // Names from the merged file go behind those of the defaults, so "Ignored" comes fourth, while
    // its categoryAtEnd "Other" has no effect.
    EXPECT_EQ(manager.categoryOrder(),
        (std::vector<std::string> { "Speaking", "Singing", "Planetary", "Ignored" }));
    EXPECT_EQ(manager.builtInNames(), (std::vector<std::string> { "Bright", "Alto", "Hidden One" }));
}

TEST_F(SchemaManagerTest, WritesOnlyTheUsersPart)
{
    mergeUserFile(kUserFile);

    // Bright and Hidden One still carry isDefault and are left out; Alto lost the mark in the
    // merge and is written. The hidden names are written whole, including "Planetary" from the
    // defaults. The category order is not written.
    EXPECT_EQ(written(manager),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ToneTable current=\"Mine\">\n"
        "  <Tone name=\"Alto\" value=\"22\" />\n"
        "  <Tone name=\"Mine\" category=\"Own\" value=\"5\" />\n"
        "  <Hidden h0=\"Mine2\" h1=\"Planetary\" />\n"
        "  <Unhidden h0=\"Hidden One\" />\n"
        "</ToneTable>\n");

    // Read back over fresh defaults, the written part restores the same list.
    ToneManager reloaded;
    // Brings back the built-ins, which the written text does not contain.
    reloaded.loadFromText(kDefaults);
    {
        MergeScope merge;
        // The temporary string lives until the end of the statement, so the pointer stays valid
        // during the load.
        reloaded.loadFromText(written(manager).c_str());
    }
    EXPECT_EQ(names(reloaded), names(manager));
    EXPECT_EQ(reloaded.schemas().at("Alto").value, 22);
    EXPECT_EQ(reloaded.currentName(), "Mine");
    EXPECT_EQ(reloaded.hiddenNames(), manager.hiddenNames());
    EXPECT_EQ(reloaded.unhiddenNames(), manager.unhiddenNames());
}

TEST_F(SchemaManagerTest, AFullReadThatKeepsTheBuiltInsReplacesOnlyTheUsersPart)
{
    mergeUserFile(kUserFile);
    // A settings profile's table: the user's part of another run, which also repeats a built-in
    // entry and tries to add one.
    {
        // While it exists, a full read drops the user's entries and keeps those marked isDefault.
        // Here Mine and Alto go, Theirs comes in, and Extra is refused because it claims to be
        // built in.
        SchemaManagerBase::BuiltInsKept kept;
        ASSERT_TRUE(manager.loadFromText(R"(<ToneTable current="Theirs">
            <Tone name="Bright" value="77"/>
            <Tone name="Extra" value="6" isDefault="true"/>
            <Tone name="Theirs" value="9"/>
            <Hidden h0="Planetary"/></ToneTable>)"));
    }
    // "Alto" had become the user's own.
    EXPECT_EQ(names(manager), (std::vector<std::string> { "Bright", "Hidden One", "Theirs" }));
    // Neither the 77 nor the missing marks of the table's own "Bright" got through, although that
    // entry was not marked as built in. A merge would have taken it, as it did with Alto.
    const Tone& bright = manager.schemas().at("Bright");
    EXPECT_EQ(bright.value, 1);
    EXPECT_TRUE(bright.isDefault);
    EXPECT_TRUE(bright.readOnly);
    EXPECT_EQ(manager.currentName(), "Theirs");
    EXPECT_EQ(manager.current(), &manager.schemas().at("Theirs"));
    // Replaced, not merged: "Mine2" is gone.
    EXPECT_EQ(manager.hiddenNames(), (std::set<std::string> { "Planetary" }));
    // Still names Alto, whose entry no longer exists, so a name from here has to be looked up
    // before use.
    EXPECT_EQ(manager.builtInNames(), (std::vector<std::string> { "Bright", "Alto", "Hidden One" }));
    EXPECT_EQ(manager.categoryOrder(),
        (std::vector<std::string> { "Speaking", "Singing", "Planetary", "Ignored" }));
    EXPECT_EQ(manager.categoryAtEnd(), "Special");
    // Display names of dropped entries must go as well, or they would pile up with each read.
    EXPECT_FALSE(manager.displayNames().contains("Mine"));

    // A table that names no current entry keeps a built-in current one.
    manager.setCurrentName("Bright");
    {
        // An empty table is a valid one: it removes Theirs and leaves the two built-ins.
        SchemaManagerBase::BuiltInsKept kept;
        ASSERT_TRUE(manager.loadFromText("<ToneTable/>"));
    }
    EXPECT_EQ(names(manager), (std::vector<std::string> { "Bright", "Hidden One" }));
    EXPECT_EQ(manager.current(), &manager.schemas().at("Bright"));

    // Without the scope a full read replaces the whole list.
    ASSERT_TRUE(manager.loadFromText(R"(<ToneTable><Tone name="Only" value="3"/></ToneTable>)"));
    EXPECT_EQ(names(manager), (std::vector<std::string> { "Only" }));
    EXPECT_TRUE(manager.builtInNames().empty());
}

TEST_F(SchemaManagerTest, AllBuiltInTableWritesOnlyTheCurrentName)
{
    // The defaults hide two names, and these would otherwise be written as a Hidden element.
    manager.hiddenNames().clear();
    EXPECT_EQ(
        written(manager), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ToneTable current=\"Bright\" />\n");
}

TEST_F(SchemaManagerTest, UserFileOlderThanRelease2AddsOnlyNewNames)
{
    // From release 2 on, an unmarked "Alto" replaces the built-in, as kUserFile with release 7
    // shows. Here Alto stays at 2 instead of becoming 7, while "New" is free and gets in despite
    // its isDefault mark.
    mergeUserFile(R"(<ToneTable releaseVersion="1"><Tone name="Alto" value="7"/>
        <Tone name="New" value="8" isDefault="true"/></ToneTable>)");
    EXPECT_EQ(manager.schemas().at("Alto").value, 2);
    ASSERT_TRUE(manager.schemas().contains("New"));
    EXPECT_EQ(manager.schemas().at("New").value, 8);
}

TEST_F(SchemaManagerTest, CurrentNamingHiddenOrMissingEntryKeepsCurrent)
{
    // The entry exists, but its name is among the hidden ones, so the request is passed over just
    // like one for a missing entry.
    mergeUserFile(R"(<ToneTable current="Hidden One"/>)");
    EXPECT_EQ(manager.currentName(), "Bright");
    mergeUserFile(R"(<ToneTable current="Nowhere"/>)");
    EXPECT_EQ(manager.currentName(), "Bright");

    // Without any current entry the first entry in name order stands in.
    ToneManager fresh;
    fresh.loadFromText(
        R"(<ToneTable current="b"><Tone name="b"/><Tone name="a"/><Hidden h0="b"/></ToneTable>)");
    // b is asked for but hidden, and there was no earlier current entry to keep, so a steps in.
    EXPECT_EQ(fresh.currentName(), "a");
    EXPECT_EQ(fresh.current(), &fresh.schemas().at("a"));
}

TEST_F(SchemaManagerTest, EmptyDefaultTableGetsReadOnlyFallback)
{
    manager.loadFromText("<ToneTable/>");
    ASSERT_EQ(manager.schemas().size(), 1u);
    const Tone& standard = manager.schemas().at("Standard");
    EXPECT_TRUE(standard.readOnly);
    EXPECT_FALSE(standard.isDefault);
    EXPECT_EQ(standard.value, 42);
    EXPECT_EQ(manager.currentName(), "Standard");
    EXPECT_EQ(manager.current(), &standard);

    // Not while merging, and not without a default name.
    ToneManager unnamed;
    unnamed.loadFromText("<ToneTable/>");
    EXPECT_TRUE(unnamed.schemas().empty());
    EXPECT_EQ(unnamed.current(), nullptr);
}

TEST(SchemaManagerVisibility, InvisibleEntriesDroppedOnlyByDroppingKinds)
{
    ToneManager tones;
    // The same pair of entries as below; only the record type differs, and it decides whether an
    // invisible entry is kept.
    tones.loadFromText(R"(<ToneTable><Tone name="x" isVisible="false"/><Tone name="y"/></ToneTable>)");
    EXPECT_EQ(tones.schemas().size(), 1u);
    EXPECT_TRUE(tones.schemas().contains("y"));

    ChartManager charts;
    charts.loadFromText(R"(<ChartTable><Chart name="x" isVisible="false"/><Chart name="y"/></ChartTable>)");
    EXPECT_EQ(charts.schemas().size(), 2u);
    EXPECT_FALSE(charts.schemas().at("x").isVisible);
}

TEST(SchemaManagerTranslation, FullReadTranslatesNamesMergeReadDoesNot)
{
    // Works by existing: names read during its lifetime are translated.
    FakeTranslator translator({ { "Bright", "Hell" }, { "Mine", "Meins" }, { "Planetary", "Planetarisch" } });
    ToneManager manager;
    manager.loadFromText(R"(<ToneTable categoryAtEnd="Planetary"><Tone name="Bright" isDefault="true"/>
        <Hidden h0="Planetary"/></ToneTable>)");
    // Only the displayed name changes. The key stays "Bright", so files and lookups do not depend
    // on the language.
    EXPECT_EQ(manager.displayName("Bright"), "Hell");
    // Hidden names and the last category have no separate key and are held in translated form.
    EXPECT_EQ(manager.hiddenNames(), (std::set<std::string> { "Planetarisch" }));
    EXPECT_EQ(manager.categoryAtEnd(), "Planetarisch");
    {
        MergeScope merge;
        manager.loadFromText(R"(<ToneTable><Tone name="Mine"/></ToneTable>)");
    }
    // A translation, "Meins", is available, but a merged entry is the user's and keeps the name it
    // was given.
    EXPECT_EQ(manager.displayName("Mine"), "Mine");
    // A name that is not in the list comes back unchanged.
    EXPECT_EQ(manager.displayName("Unknown"), "Unknown");
}

// Read in English, then the language changes to German and back: what a start in each language
// shows, the user's own entry keeping its name.
TEST(SchemaManagerTranslation, ALanguageChangeTranslatesTheBuiltInNamesTextsAndCategoriesAgain)
{
    ToneManager manager;
    manager.loadFromText(R"(<ToneTable categoryAtEnd="Special"><Tone name="Bright" category="Presets"
        description="shiny" isDefault="true"/><CategoryOrder w0="Singing" w1="Presets"/></ToneTable>)");
    {
        MergeScope merge;
        // The user's entry is called "Singing" like a category on purpose: in German the category
        // must become "Gesang" while the entry keeps its name.
        manager.loadFromText(R"(<ToneTable><Tone name="Singing" category="Presets"/></ToneTable>)");
    }
    // Holds manager by reference, so each call checks the state at that moment.
    const auto expectShown = [&](const char* bright, const char* presets, const char* shiny,
                                 const std::vector<std::string>& order, const char* atEnd) {
        EXPECT_EQ(manager.displayName("Bright"), bright);
        EXPECT_EQ(manager.displayName("Singing"), "Singing") << "a user's entry is shown as named";
        EXPECT_EQ(manager.schemas().at("Bright").category, presets);
        EXPECT_EQ(manager.schemas().at("Bright").description, shiny);
        EXPECT_EQ(manager.categoryOrder(), order);
        EXPECT_EQ(manager.categoryAtEnd(), atEnd);
    };
    {
        FakeTranslator german({ { "Bright", "Hell" }, { "Presets", "Vorlagen" }, { "shiny", "glänzend" },
            { "Singing", "Gesang" }, { "Special", "Spezial" } });
        // Must run while german exists. The translator ends with this block, so the second call
        // below finds no translation.
        manager.retranslateNames();
        expectShown("Hell", "Vorlagen", "glänzend", { "Gesang", "Vorlagen" }, "Spezial");
    }
    // Works only because the source texts are kept: "Vorlagen" could not be turned back into
    // "Presets" from the displayed text.
    manager.retranslateNames();
    expectShown("Bright", "Presets", "shiny", { "Singing", "Presets" }, "Special");
}

TEST(SchemaManagerUniqueName, CountsTrailingNumberUp)
{
    struct Case {
        std::vector<std::string> taken;
        std::string base;
        std::string expected;
    };
    // A free name is returned as it is. For a taken one the number at its end is counted up until
    // the name is free, starting with 1 if there is none: with "Standard" and "Standard1" taken
    // the result is "Standard2". The digits are replaced as a whole, so "Profile 010" becomes
    // "Profile 11" without its zero. A number too large to be read starts again at 1.
    const Case cases[] = {
        { { "Other" }, "Free", "Free" },
        { { "Standard" }, "Standard", "Standard1" },
        { { "Standard", "Standard1" }, "Standard", "Standard2" },
        { { "Take 9" }, "Take 9", "Take 10" },
        { { "12" }, "12", "13" },
        { { "a5" }, "a5", "a6" },
        { { "Profile 2" }, "Profile 2", "Profile 3" },
        // Leading zeros are decimal, never octal.
        { { "Profile 08" }, "Profile 08", "Profile 9" },
        { { "Profile 010" }, "Profile 010", "Profile 11" },
        { { "Huge 99999999999999999999" }, "Huge 99999999999999999999", "Huge 1" },
    };
    for (const Case& c : cases) {
        ToneManager manager;
        // A copy of each name, since addSchema takes it by non-const reference and may change it.
        for (std::string name : c.taken)
            manager.addSchema(name, Tone(), false);
        EXPECT_EQ(manager.uniqueName(c.base), c.expected) << c.base;
    }
}

TEST_F(SchemaManagerTest, SetCurrentNameReportsChanges)
{
    // False covers two cases, a name that is already current and one that does not exist. Compare
    // currentName() to tell them apart.
    EXPECT_FALSE(manager.setCurrentName("Bright"));
    EXPECT_FALSE(manager.setCurrentName("Nowhere"));
    EXPECT_EQ(manager.currentName(), "Bright");
    EXPECT_TRUE(manager.setCurrentName("Alto"));
    EXPECT_EQ(manager.current(), &manager.schemas().at("Alto"));
}

TEST_F(SchemaManagerTest, AddSchemaReplacesOnlyWritableEntries)
{
    Tone tone;
    tone.value = 7;
    tone.readOnly = true;
    tone.isDefault = true;

    std::string name = "Bright";
    // The last argument allows overwriting, but Bright is read-only, so the record goes under a
    // free name instead. name is passed by reference and afterwards holds the name really used.
    EXPECT_TRUE(manager.addSchema(name, tone, true));
    EXPECT_EQ(name, "Bright1");
    EXPECT_EQ(manager.schemas().at("Bright").value, 1);
    const Tone& added = manager.schemas().at("Bright1");
    EXPECT_EQ(added.value, 7);
    // The record was passed in with both flags set. Adding clears them, which is what makes the
    // next overwrite possible.
    EXPECT_FALSE(added.readOnly);
    EXPECT_FALSE(added.isDefault);
    EXPECT_EQ(manager.current(), &added);

    tone.value = 8;
    // name is now "Bright1", a writable entry, so this time the contents are replaced, from 7 to
    // 8.
    EXPECT_TRUE(manager.addSchema(name, tone, true));
    EXPECT_EQ(name, "Bright1");
    EXPECT_EQ(manager.schemas().at("Bright1").value, 8);

    // Without leave to overwrite even a writable entry is spared, and the number goes up to 2.
    EXPECT_TRUE(manager.addSchema(name, tone, false));
    EXPECT_EQ(name, "Bright2");

    std::string empty;
    // An entry needs a name; the failed call leaves the current entry alone.
    EXPECT_FALSE(manager.addSchema(empty, tone, true));
    EXPECT_EQ(manager.currentName(), "Bright2");
}

TEST_F(SchemaManagerTest, RenameCurrent)
{
    EXPECT_FALSE(manager.renameCurrent("Other")) << "built-in";
    useWritableEntries();
    // Remembered to show that renaming an entry to its own name succeeds without moving or
    // replacing the record.
    const Tone* before = manager.current();

    EXPECT_TRUE(manager.renameCurrent("a"));
    EXPECT_EQ(manager.current(), before);

    // The name of another entry gives a unique variant of it.
    EXPECT_TRUE(manager.renameCurrent("b"));
    // a is gone and its record, value 1, now sits under "b1"; b itself is untouched.
    EXPECT_EQ(names(manager), (std::vector<std::string> { "b", "b1", "c", "d" }));
    EXPECT_EQ(manager.currentName(), "b1");
    EXPECT_EQ(manager.current()->value, 1);
    EXPECT_EQ(manager.schemas().at("b").value, 2);

    EXPECT_FALSE(manager.renameCurrent(""));
    EXPECT_EQ(manager.currentName(), "b1");
}

TEST_F(SchemaManagerTest, DeleteCurrentMovesToNeighbour)
{
    // The argument true does not help here: it lifts the ban on deleting the last entry, not the
    // protection of built-ins.
    EXPECT_FALSE(manager.deleteCurrent(true)) << "built-in";
    useWritableEntries();

    // From a, b, c, d this leaves b, c, d. Deleting d then goes to c, and deleting c goes to b.
    EXPECT_TRUE(manager.deleteCurrent(false));
    EXPECT_EQ(manager.currentName(), "b") << "the first entry goes to the next";
    manager.setCurrentName("d");
    EXPECT_TRUE(manager.deleteCurrent(false));
    EXPECT_EQ(manager.currentName(), "c") << "others go to the previous";
    EXPECT_TRUE(manager.deleteCurrent(false));
    EXPECT_EQ(manager.currentName(), "b");

    // With false the last entry stays, so an editor always has something to show. With true the
    // list may become empty, and then the name is empty and current() is null.
    EXPECT_FALSE(manager.deleteCurrent(false)) << "the last entry";
    EXPECT_TRUE(manager.deleteCurrent(true));
    EXPECT_TRUE(manager.schemas().empty());
    EXPECT_EQ(manager.currentName(), "");
    EXPECT_EQ(manager.current(), nullptr);
}

TEST_F(SchemaManagerTest, CopiesFindTheirOwnCurrentEntry)
{
    mergeUserFile(kUserFile);
    ToneManager copy(manager);
    EXPECT_EQ(copy.currentName(), "Mine");
    ASSERT_NE(copy.current(), nullptr);
    // Must point into the copy's own list. If it pointed into the source, edits made through the
    // copy would change the source, and it would dangle once that was gone.
    EXPECT_EQ(copy.current(), &copy.schemas().at("Mine"));
    EXPECT_EQ(copy.hiddenNames(), manager.hiddenNames());
    EXPECT_EQ(copy.builtInNames(), manager.builtInNames());
    EXPECT_EQ(copy.defaultName(), "Standard");

    // An edited copy assigned back replaces the list.
    copy.current()->value = 50;
    std::string name = "Extra";
    copy.addSchema(name, Tone(), false);
    // Takes over entries and current name together; the pointer again has to be found anew in the
    // target's list.
    manager = copy;
    EXPECT_EQ(manager.schemas().at("Mine").value, 50);
    EXPECT_EQ(manager.currentName(), "Extra");
    EXPECT_EQ(manager.current(), &manager.schemas().at("Extra"));

    // Assigns the manager to itself: the list must not be emptied before it has been copied.
    const ToneManager& self = manager;
    manager = self;
    EXPECT_EQ(manager.current(), &manager.schemas().at("Extra"));
}

TEST_F(SchemaManagerTest, WritesSelectedAndSingleSchemas)
{
    XmlDocument document("ToneTable");
    XmlElement root = document.root();
    // "Missing" is skipped without an error. The current name is not written, as these are single
    // entries and not a whole list.
    manager.writeSelectedSchemas(root, { "Alto", "Missing", "Bright" });
    Tone loose;
    loose.value = 3;
    // The record need not be in the list; it is written under the name given here.
    manager.writeSchema(root, "Loose", loose);

    std::vector<std::string> written;
    for (const XmlElement& entry : root.children())
        written.push_back(
            entry.name() + ":" + entry.attribute("name").value() + ":" + entry.attribute("value").value());
    EXPECT_EQ(written, (std::vector<std::string> { "Tone:Alto:2", "Tone:Bright:1", "Tone:Loose:3" }));
    // Unlike saving the whole list, this writes built-ins too, and with their mark.
    EXPECT_EQ(root.firstChild("Tone").attribute("isDefault").value(), "true");
    EXPECT_EQ(root.attribute("current").isNull(), true);
}

TEST_F(SchemaManagerTest, CategoryOfUncategorizedRecord)
{
    EXPECT_EQ(manager.categoryOf(manager.schemas().at("Alto")), "Singing");
    // "Hidden One" has no category, so a fixed name takes its place and the entry can still be
    // grouped.
    EXPECT_EQ(manager.categoryOf(manager.schemas().at("Hidden One")), "uncategorized");
}

TEST(SchemaManagerStore, StoreInCurrentKeepsReadOnlyEntries)
{
    RangeManager manager;
    manager.loadFromText(R"(<RangeTable current="Base"><Range name="Base" value="1" readOnly="true"/>
        <Range name="Own" value="2"/></RangeTable>)");
    Range edited;
    edited.value = 9;
    edited.readOnly = true;

    // Base is read-only, so the record goes into the new entry "Base1", which becomes current.
    // True reports that an entry was added.
    EXPECT_TRUE(manager.storeInCurrent(edited));
    EXPECT_EQ(manager.schemas().at("Base").value, 1);
    EXPECT_EQ(manager.currentName(), "Base1");
    EXPECT_EQ(manager.current()->value, 9);
    EXPECT_FALSE(manager.current()->readOnly);

    manager.setCurrentName("Own");
    // Own is writable and is overwritten in place, so false is returned although the record was
    // stored. The readOnly flag of edited is not taken over, or the entry would lock itself.
    EXPECT_FALSE(manager.storeInCurrent(edited));
    EXPECT_EQ(manager.schemas().at("Own").value, 9);
    EXPECT_FALSE(manager.schemas().at("Own").readOnly);
    // Base, Base1 and Own.
    EXPECT_EQ(manager.schemas().size(), 3u);
}

} // namespace
