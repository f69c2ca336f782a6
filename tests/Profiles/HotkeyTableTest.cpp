#include "Profiles/HotkeyTable.h"

#include "Profiles/ActionID.h"
#include "Profiles/ActionString.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/MainWindowTexts.h"
#include "Profiles/SettingsSchema.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Table = HotkeyTable::HotkeyTableInstance;

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

Table readTable(const char* text)
{
    Table table;
    XmlDocument document = parse(text);
    table.readFromElement(document.root());
    return table;
}

std::string keyText(const Table& table, int index, int slot)
{
    return table.key(index, slot).toString(QKeySequence::PortableText).toStdString();
}

int entryOf(const std::string& keyName)
{
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
        if (HotkeyTable::keyName(i) == keyName)
            return i;
    }
    return -1;
}

// Publishes a settings-profile list for the scope of a test.
class PublishedProfiles {
public:
    explicit PublishedProfiles(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            std::string key = name;
            list.addSchema(key, SettingsSchema(), false);
        }
        SettingsSchema::publishManager(&list);
    }
    ~PublishedProfiles() { SettingsSchema::publishManager(nullptr); }

    SettingsSchemaManager list;
};

class FakeMainWindow : public MainWindowTexts {
public:
    FakeMainWindow() { MainWindowTexts::setRegistered(this); }
    ~FakeMainWindow() override { MainWindowTexts::setRegistered(nullptr); }

    QString actionText(int command) const override
    {
        auto it = actions.find(command);
        return it == actions.end() ? QString() : it->second;
    }
    QString menuTitle(int menu) const override { return QStringLiteral("Menu %1").arg(menu); }

    std::map<int, QString> actions;
};

TEST(HotkeyTable, EntryTableHoldsCommandsHeadingsAndProfileHotkeys)
{
    const Table table;
    EXPECT_EQ(HotkeyTable::keyName(13), "Exit");
    EXPECT_EQ(table.command(13), ActionString::toID("ID_APP_EXIT"));
    EXPECT_EQ(table.command(127), ActionString::toID("ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED"));
    EXPECT_EQ(table.command(184), ActionString::toID("ID_PROFILES_PROFILE12"));
    int headings = 0;
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
        if (table.isHeading(i)) {
            ++headings;
            EXPECT_EQ(table.command(i), ActionID::NoCommand);
        } else {
            EXPECT_NE(table.command(i), ActionID::NoCommand) << HotkeyTable::keyName(i);
        }
    }
    EXPECT_EQ(headings, 15);
    EXPECT_TRUE(table.isHeading(171));
    EXPECT_EQ(HotkeyTable::keyName(185), "");
}

TEST(HotkeyTable, OnlyMacElementsAndElementsWithoutOsAreRead)
{
    const Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Exit" value="Alt+F4" os="win"/>
  <Hotkey name="Exit" value="Meta+Q" os="mac"/>
  <Hotkey name="Record" value="Ctrl+Space" os="win" value1="R"/>
  <Hotkey name="Zoom in" value="1"/>
</Hotkeys2>)");
    EXPECT_EQ(keyText(table, 13, 0), "Meta+Q");
    EXPECT_TRUE(table.key(entryOf("Record"), 0).isEmpty());
    EXPECT_EQ(keyText(table, entryOf("Zoom in"), 0), "1");
}

TEST(HotkeyTable, BlankValuesArePassedOverAndTwoAreStoredAtMost)
{
    const Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Record" value="  " value1="R"/>
  <Hotkey name="Stop" value="S" value1="T" value2="U"/>
  <Hotkey name="Rewind" value="" other="X" value1="Q" value5="W"/>
</Hotkeys2>)");
    EXPECT_EQ(keyText(table, entryOf("Record"), 0), "R");
    EXPECT_TRUE(table.key(entryOf("Record"), 1).isEmpty());
    EXPECT_EQ(keyText(table, entryOf("Stop"), 1), "T");
    EXPECT_EQ(keyText(table, entryOf("Rewind"), 0), "Q");
    EXPECT_EQ(keyText(table, entryOf("Rewind"), 1), "W");
}

TEST(HotkeyTable, UnknownNamesAndOtherTagsChangeNothing)
{
    const Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Delete" value="D"/>
  <Hotkey name="Waveform Time Scale" value="W"/>
  <Shortcut name="Exit" value="E"/>
</Hotkeys2>)");
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i)
        EXPECT_TRUE(table.key(i, 0).isEmpty()) << i;
}

TEST(HotkeyTable, ProfileElementsBindTheFirstThirteenInDocumentOrder)
{
    std::string text = "<Hotkeys2>";
    for (int i = 0; i < 14; ++i)
        text
            += "<Profile name=\"P" + std::to_string(i) + "\" value=\"Ctrl+" + std::to_string(i % 10) + "\"/>";
    text += "<Profile name=\"P2\" value=\"F3\"/></Hotkeys2>";
    const Table table = readTable(text.c_str());
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(table.getProfileHotkeyIndex("P" + std::to_string(i)), 172 + i);
    EXPECT_EQ(table.getProfileHotkeyIndex("P13"), HotkeyTable::NoProfileHotkey);
    EXPECT_EQ(keyText(table, 174, 0), "F3");
    EXPECT_EQ(table.getProfileName(174), "P2");
}

// A free profile hotkey keeps its keys for the profile that takes it next, also in the settings.
TEST(HotkeyTable, ProfileHotkeyByKeyNameSetsKeysWithoutBindingAndIsWrittenBackSo)
{
    Table table = readTable(R"(<Hotkeys2><Hotkey name="SelectProfile03" value="Ctrl+Shift+3"/></Hotkeys2>)");
    EXPECT_EQ(keyText(table, 175, 0), "Ctrl+Shift+3");
    EXPECT_EQ(table.getProfileName(175), "");
    EXPECT_FALSE(table.isSlotInUse(175));
    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    table.writeToElement(root);
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.children()[0].name(), "Hotkey");
    EXPECT_EQ(root.children()[0].attribute("name").value(), "SelectProfile03");
    EXPECT_EQ(root.children()[0].attribute("value").value(), "Ctrl+Shift+3");
}

// A text without a printable key would be written back as an empty value and lost at the next read;
// it is passed over like a blank one, so the table written is the table read.
TEST(HotkeyTable, TextsWithoutPrintableKeysArePassedOver)
{
    Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Record" value="Ctrl+" value1="R"/>
  <Hotkey name="Stop" value="F99"/>
  <Hotkey name="Rewind" value="Ctrl+Shift" value1="Meta+Ctrl+" value2="Q"/>
</Hotkeys2>)");
    EXPECT_EQ(keyText(table, entryOf("Record"), 0), "R");
    EXPECT_TRUE(table.key(entryOf("Record"), 1).isEmpty());
    EXPECT_TRUE(table.key(entryOf("Stop"), 0).isEmpty());
    EXPECT_EQ(keyText(table, entryOf("Rewind"), 0), "Ctrl+Shift");
    EXPECT_EQ(keyText(table, entryOf("Rewind"), 1), "Q");

    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    table.writeToElement(root);
    const std::string text = written.toText();
    EXPECT_EQ(text.find("\"\""), std::string::npos) << text;
    Table again = readTable(text.c_str());
    XmlDocument rewritten("Hotkeys2");
    XmlElement rewrittenRoot = rewritten.root();
    again.writeToElement(rewrittenRoot);
    EXPECT_EQ(rewritten.toText(), text);
}

TEST(HotkeyTable, WrittenTableReadsBackTheSameKeys)
{
    Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Record" value="Meta+Space" value1="R"/>
  <Hotkey name="Exit" value="Meta+Q"/>
  <Profile name="Mine" value="Ctrl+Shift+0"/>
</Hotkeys2>)");
    // Only an alternate: a reader puts the first value it finds into the primary.
    table.setKey(entryOf("Zoom out"), 1, QKeySequence(QStringLiteral("2")));
    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    table.writeToElement(root);
    const std::vector<XmlElement> children = root.children();
    ASSERT_EQ(children.size(), 4u);
    // Table order, not the order read.
    EXPECT_EQ(children[0].attribute("name").value(), "Exit");
    EXPECT_EQ(children[1].attribute("name").value(), "Zoom out");
    EXPECT_FALSE(children[1].attribute("value"));
    EXPECT_EQ(children[1].attribute("value1").value(), "2");
    EXPECT_EQ(children[2].attribute("value1").value(), "R");
    EXPECT_EQ(children[3].name(), "Profile");
    EXPECT_EQ(children[3].attribute("name").value(), "Mine");

    Table back;
    back.readFromElement(root);
    table.setKey(entryOf("Zoom out"), 0, QKeySequence(QStringLiteral("2")));
    table.setKey(entryOf("Zoom out"), 1, QKeySequence());
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
        EXPECT_EQ(back.key(i, 0), table.key(i, 0)) << i;
        EXPECT_EQ(back.key(i, 1), table.key(i, 1)) << i;
    }
    EXPECT_EQ(back.getProfileHotkeyIndex("Mine"), 172);
}

// The binding of a profile that is gone is left out; its keys stay with the free profile hotkey.
TEST(HotkeyTable, ProfileHotkeyOfAProfileThePublishedListLacksIsWrittenFree)
{
    Table table = readTable(
        R"(<Hotkeys2><Profile name="Gone" value="F5"/><Profile name="Kept" value="F6"/></Hotkeys2>)");
    PublishedProfiles profiles { "Kept" };
    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    table.writeToElement(root);
    const std::vector<XmlElement> children = root.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name(), "Hotkey");
    EXPECT_EQ(children[0].attribute("name").value(), "SelectProfile00");
    EXPECT_EQ(children[0].attribute("value").value(), "F5");
    EXPECT_EQ(children[1].name(), "Profile");
    EXPECT_EQ(children[1].attribute("name").value(), "Kept");
    EXPECT_EQ(table.getProfile(172), nullptr);
    EXPECT_EQ(table.getProfile(173), &profiles.list.schemas().at("Kept"));
}

// The keys of the profile hotkey bound to the name; "none" when none is.
std::string profileKeys(const Table& table, const std::string& name)
{
    const int entry = table.getProfileHotkeyIndex(name);
    if (entry == HotkeyTable::NoProfileHotkey)
        return "none";
    return keyText(table, entry, 0) + "|" + keyText(table, entry, 1);
}

// The keys of the free profile hotkeys, in the order in which profiles take them.
std::vector<std::string> freeKeys(const Table& table)
{
    std::vector<std::string> keys;
    for (int i = HotkeyTable::FirstProfileHotkey; i <= HotkeyTable::LastProfileHotkey; ++i) {
        if (!table.isSlotInUse(i))
            keys.push_back(keyText(table, i, 0) + "|" + keyText(table, i, 1));
    }
    return keys;
}

// What the settings file keeps of the profile hotkeys: each profile on the hotkey it had, with its
// keys, and the free hotkeys between and after them with theirs, for the next profiles.
TEST(HotkeyTable, ProfileHotkeysReadBackWhereTheyWereWrittenFrom)
{
    Table table;
    for (int i = HotkeyTable::FirstProfileHotkey; i <= HotkeyTable::LastProfileHotkey; ++i)
        table.setKey(i, 0, QKeySequence(QStringLiteral("Ctrl+Shift+%1").arg(QChar('A' + i - 172))));
    for (const char* name : { "A", "B", "Gone", "C" })
        table.registerProfile(name);
    table.setKey(173, 1, QKeySequence(QStringLiteral("F7")));
    table.deleteProfile("Gone");
    table.registerProfile("D", 178);
    PublishedProfiles profiles { "A", "B", "C", "D", "Later" };

    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    table.writeToElement(root);
    const Table back = readTable(written.toText().c_str());
    for (const char* name : { "A", "B", "C", "D" })
        EXPECT_EQ(back.getProfileHotkeyIndex(name), table.getProfileHotkeyIndex(name)) << name;
    EXPECT_EQ(back.getProfileHotkeyIndex("Gone"), HotkeyTable::NoProfileHotkey);
    for (int i = HotkeyTable::FirstProfileHotkey; i <= HotkeyTable::LastProfileHotkey; ++i) {
        EXPECT_EQ(back.key(i, 0), table.key(i, 0)) << i;
        EXPECT_EQ(back.key(i, 1), table.key(i, 1)) << i;
        EXPECT_EQ(back.isSlotInUse(i), table.isSlotInUse(i)) << i;
    }
    // The next profile takes the first free hotkey, which has kept its key.
    Table next = back;
    next.registerListedProfiles();
    EXPECT_EQ(next.getProfileHotkeyIndex("Later"), 174);
    EXPECT_EQ(keyText(next, 174, 0), "Ctrl+Shift+C");
}

// A free profile hotkey without keys is not written: a profile after it may come back on it, with
// its own keys, and the hotkey it had stays free without keys. No key moves.
TEST(HotkeyTable, AProfileAfterAFreeHotkeyWithoutKeysKeepsItsKeys)
{
    Table table;
    for (int i = HotkeyTable::FirstProfileHotkey; i <= HotkeyTable::LastProfileHotkey; ++i)
        table.setKey(i, 0, QKeySequence(QStringLiteral("Ctrl+Alt+%1").arg(QChar('A' + i - 172))));
    table.registerProfile("A");
    table.setKey(173, 0, QKeySequence());
    table.registerProfile("B", 174);
    table.registerProfile("C", 176);
    PublishedProfiles profiles { "A", "B", "C" };

    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    table.writeToElement(root);
    const Table back = readTable(written.toText().c_str());
    for (const char* name : { "A", "B", "C" })
        EXPECT_EQ(profileKeys(back, name), profileKeys(table, name)) << name;
    EXPECT_EQ(freeKeys(back), freeKeys(table));
}

// A profile read after the free hotkeys of a table still finds one; a profile read twice keeps its
// first hotkey.
TEST(HotkeyTable, AProfileReadAfterTheLastProfileHotkeyTakesTheFirstFreeOne)
{
    const Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="SelectProfile00" value="Ctrl+Shift+0"/>
  <Hotkey name="SelectProfile12" value="Ctrl+Alt+2"/>
  <Profile name="Late" value="F9"/>
  <Profile name="Late" value="F8"/>
</Hotkeys2>)");
    EXPECT_EQ(table.getProfileHotkeyIndex("Late"), 172);
    EXPECT_EQ(keyText(table, 172, 0), "F8");
    EXPECT_EQ(keyText(table, 184, 0), "Ctrl+Alt+2");
}

TEST(HotkeyTable, GetProfileIsNullBeforeTheListIsPublished)
{
    Table table;
    table.registerProfile("Kept");
    EXPECT_EQ(table.getProfile(172), nullptr);
}

TEST(HotkeyTable, DeletingAProfileFreesItsSlotButKeepsItsKeys)
{
    Table table
        = readTable(R"(<Hotkeys2><Profile name="A" value="F5"/><Profile name="B" value="F6"/></Hotkeys2>)");
    table.deleteProfile("A");
    table.deleteProfile("unbound");
    EXPECT_EQ(table.getProfileHotkeyIndex("A"), HotkeyTable::NoProfileHotkey);
    EXPECT_EQ(table.getProfileName(172), "");
    EXPECT_EQ(keyText(table, 172, 0), "F5");
    table.registerProfile("C");
    EXPECT_EQ(table.getProfileHotkeyIndex("C"), 172);
    table.registerProfile("B");
    EXPECT_EQ(table.getProfileHotkeyIndex("B"), 173);
}

// As the Keyboard Shortcuts page does: the first 13 listed profiles in name order, each into the
// first free slot; bindings already read are kept, and without a list nothing changes.
TEST(HotkeyTable, ListedProfilesTakeTheFreeSlotsInNameOrder)
{
    Table table = readTable(R"(<Hotkeys2><Profile name="Kept" value="F5"/>
<Hotkey name="SelectProfile01" value="Ctrl+Shift+1"/></Hotkeys2>)");
    table.registerListedProfiles();
    EXPECT_EQ(table.getProfileName(173), "");

    PublishedProfiles profiles { "b", "Kept", "A", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m" };
    table.registerListedProfiles();
    EXPECT_EQ(table.getProfileHotkeyIndex("Kept"), 172);
    EXPECT_EQ(table.getProfileHotkeyIndex("A"), 173);
    EXPECT_EQ(table.getProfile(173), &profiles.list.schemas().at("A"));
    EXPECT_EQ(keyText(table, 173, 0), "Ctrl+Shift+1");
    EXPECT_EQ(table.getProfileHotkeyIndex("b"), 174);
    // The first 13 names: "A", "Kept" and "b" to "l"; the 14th gets none.
    EXPECT_EQ(table.getProfileHotkeyIndex("l"), 184);
    EXPECT_EQ(table.getProfileHotkeyIndex("m"), HotkeyTable::NoProfileHotkey);

    // A second call changes nothing.
    table.registerListedProfiles();
    EXPECT_EQ(table.getProfileHotkeyIndex("A"), 173);
}

TEST(HotkeyTable, RemoveExistingEntriesEmptiesEverySlotWithTheKeys)
{
    Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Exit" value="F9" value1="Q"/>
  <Hotkey name="Stop" value="W" value1="F9"/>
</Hotkeys2>)");
    table.removeExistingEntries(QKeySequence(QStringLiteral("F9")));
    EXPECT_TRUE(table.key(13, 0).isEmpty());
    EXPECT_EQ(keyText(table, 13, 1), "Q");
    EXPECT_TRUE(table.key(entryOf("Stop"), 1).isEmpty());
}

TEST(HotkeyTable, FirstFreeIndexLooksAtThePrimaryFirst)
{
    Table table = readTable(R"(<Hotkeys2>
  <Hotkey name="Stop" value="W"/>
  <Hotkey name="Record" value="R" value1="T"/>
</Hotkeys2>)");
    table.setKey(13, 1, QKeySequence(QStringLiteral("Q")));
    EXPECT_EQ(table.findFirstFreeIndex(13), 0);
    EXPECT_EQ(table.findFirstFreeIndex(entryOf("Stop")), 1);
    EXPECT_EQ(table.findFirstFreeIndex(entryOf("Record")), -1);
    EXPECT_EQ(table.findFirstFreeIndex(entryOf("Rewind")), 0);
}

TEST(HotkeyTable, LiveTableAnswersOutOfRangeEntriesWithEmptyKeys)
{
    Table& live = Table::getInstance();
    live.setKey(11, 0, QKeySequence(QStringLiteral("F12")));
    EXPECT_EQ(HotkeyTable::getHotkey(11), QKeySequence(QStringLiteral("F12")));
    EXPECT_EQ(HotkeyTable::getHotkeyString(11), "F12");
    EXPECT_TRUE(HotkeyTable::getHotkey(185).isEmpty());
    EXPECT_TRUE(HotkeyTable::getHotkey(-1).isEmpty());
    live.loadDefaultValues();
}

TEST(HotkeyTable, DisplayNamesComeFromTheMainWindowWithFixedFallBacks)
{
    EXPECT_EQ(HotkeyTable::getHotkeyDisplayName(13), QString());
    FakeMainWindow window;
    window.actions[ActionString::toID("ID_APP_EXIT")] = QStringLiteral("Quit");
    const std::pair<int, const char*> cases[] = {
        { 0, "Menu 0" },
        { 96, "Menu 6" },
        { 163, "Menu 10" },
        { 13, "Quit" },
        { 11, "Export Image Keyboard Shortcut" },
        { 63, "Rulers" },
        { 171, "Profiles" },
        { 127, "*** unnamed action: Toggle Maximized Video" },
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(HotkeyTable::getHotkeyDisplayName(index).toStdString(), name) << index;
}

TEST(HotkeySchema, MissingHotkeysChildLeavesEveryKeyEmpty)
{
    HotkeySchema schema;
    schema.table.setKey(13, 0, QKeySequence(QStringLiteral("Meta+Q")));
    XmlDocument document = parse(R"(<HotkeySchema readOnly="true"/>)");
    schema.readFromElement(document.root());
    EXPECT_TRUE(schema.table.key(13, 0).isEmpty());
    EXPECT_TRUE(schema.readOnly);
    EXPECT_FALSE(schema.isDefault);
}

// The Keyboard Shortcuts page reads the bindings from the current schema, the actions from the
// live table: both get the same ones.
TEST(HotkeySchema, ListedProfilesAreBoundInTheCurrentSchemaAndTheLiveTableAlike)
{
    HotkeySchemaManager& sets = HotkeySchema::globalManager();
    std::string name = "Bound";
    sets.addSchema(name, HotkeySchema(), false);
    Table& live = Table::getInstance();
    live.registerProfile("Earlier");
    PublishedProfiles profiles { "Later", "Earlier" };

    HotkeySchema::registerListedProfiles();
    EXPECT_EQ(sets.current()->table.getProfileHotkeyIndex("Earlier"), 172);
    EXPECT_EQ(sets.current()->table.getProfileHotkeyIndex("Later"), 173);
    EXPECT_EQ(live.getProfileHotkeyIndex("Earlier"), 172);
    EXPECT_EQ(live.getProfileHotkeyIndex("Later"), 173);
    live.loadDefaultValues();
}

// The shortcut sets and the live table as the program has them after start-up: the built-in set
// "Standard" current and copied into the live table; restored afterwards.
class HotkeySetsAtStart : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HotkeySchema::globalManager().loadFromText(R"(<HotkeySchemaTable current="Standard">
  <HotkeySchema name="Standard" readOnly="true" isDefault="true"><Hotkeys2>
    <Hotkey name="Exit" value="Ctrl+Q"/>
    <Profile name="Built In" value="Ctrl+Shift+0"/>
    <Hotkey name="SelectProfile01" value="Ctrl+Shift+1"/>
    <Hotkey name="SelectProfile02" value="Ctrl+Shift+2"/>
    <Hotkey name="SelectProfile03" value="Ctrl+Shift+3"/>
  </Hotkeys2></HotkeySchema>
</HotkeySchemaTable>)"));
        HotkeySchema::installCurrent();
    }
    void TearDown() override
    {
        HotkeySchema::globalManager() = HotkeySchemaManager();
        Table::getInstance() = Table();
    }

    static HotkeySchemaManager& sets() { return HotkeySchema::globalManager(); }
    static const Table& live() { return Table::getInstance(); }

    // The sets as the settings file keeps them, read back over the built-in ones, and the live
    // table made from them, as at the next start.
    static void restart()
    {
        std::string text;
        sets().saveToText(text, false);
        HotkeySchemaManager builtIn;
        ASSERT_TRUE(builtIn.loadFromText(R"(<HotkeySchemaTable current="Standard">
  <HotkeySchema name="Standard" readOnly="true" isDefault="true"><Hotkeys2>
    <Profile name="Built In" value="Ctrl+Shift+0"/>
  </Hotkeys2></HotkeySchema></HotkeySchemaTable>)"));
        sets() = builtIn;
        // The user's settings are read over the built-in ones.
        LoadableFromXML::s_mergeFlag = true;
        const bool read = sets().loadFromText(text.c_str());
        LoadableFromXML::s_mergeFlag = false;
        ASSERT_TRUE(read);
        Table::getInstance() = Table();
        HotkeySchema::installCurrent();
    }
};

// The built-in set is not written to the settings: the profile keys given on it go into a writable
// copy, which the settings keep, and which a later profile's key goes into as well.
TEST_F(HotkeySetsAtStart, ProfileKeysGivenOnTheBuiltInSetAreKeptInAWritableCopy)
{
    PublishedProfiles profiles { "Built In", "P4 a", "P4 b" };
    HotkeySchema::registerListedProfiles();
    ASSERT_EQ(sets().currentName(), "Standard1");
    EXPECT_FALSE(sets().current()->readOnly);
    EXPECT_FALSE(sets().current()->isDefault);
    EXPECT_EQ(
        sets().schemas().at("Standard").table.getProfileHotkeyIndex("P4 a"), HotkeyTable::NoProfileHotkey);
    EXPECT_TRUE(sets().current()->table.hasSameProfiles(live()));
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("P4 a"), 0), "Ctrl+Shift+1");
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("P4 b"), 0), "Ctrl+Shift+2");

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(sets().currentName(), "Standard1");
    HotkeySchema::registerListedProfiles();
    EXPECT_EQ(sets().schemas().size(), 2u);
    EXPECT_EQ(keyText(live(), 13, 0), "Ctrl+Q");
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("Built In"), 0), "Ctrl+Shift+0");
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("P4 a"), 0), "Ctrl+Shift+1");
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("P4 b"), 0), "Ctrl+Shift+2");

    // A new profile that sorts first takes the free key; the others keep theirs, in the same set.
    std::string added = "A new one";
    profiles.list.addSchema(added, SettingsSchema(), false);
    HotkeySchema::registerListedProfiles();
    EXPECT_EQ(sets().currentName(), "Standard1");
    EXPECT_EQ(sets().schemas().size(), 2u);
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("A new one"), 0), "Ctrl+Shift+3");
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("P4 a"), 0), "Ctrl+Shift+1");
    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("A new one"), 0), "Ctrl+Shift+3");
    EXPECT_EQ(keyText(live(), live().getProfileHotkeyIndex("P4 b"), 0), "Ctrl+Shift+2");
}

// Profiles that have their keys already make no copy of the set at each start.
TEST_F(HotkeySetsAtStart, ProfilesBoundAlreadyLeaveTheSetAsItIs)
{
    PublishedProfiles profiles { "Built In" };
    HotkeySchema::registerListedProfiles();
    EXPECT_EQ(sets().currentName(), "Standard");
    EXPECT_EQ(sets().schemas().size(), 1u);
    EXPECT_EQ(live().getProfileHotkeyIndex("Built In"), 172);
}

TEST(HotkeySchema, ListStoresOnlyUserSchemasWithTheirKeys)
{
    HotkeySchemaManager list;
    ASSERT_TRUE(list.loadFromText(R"(<HotkeySchemaTable current="Standard">
  <HotkeySchema name="Standard" readOnly="true" isDefault="true">
    <Hotkeys2>
      <Hotkey name="Exit" value="Meta+Q" os="mac"/>
      <Hotkey name="Record" value="Meta+Space" value1="R"/>
    </Hotkeys2>
  </HotkeySchema>
  <HotkeySchema name="Mine"><Hotkeys2><Hotkey name="Exit" value="F4"/></Hotkeys2></HotkeySchema>
</HotkeySchemaTable>)"));
    EXPECT_EQ(keyText(list.current()->table, 13, 0), "Meta+Q");
    EXPECT_EQ(keyText(list.current()->table, entryOf("Record"), 1), "R");

    std::string text;
    list.saveToText(text, false);
    EXPECT_EQ(text.find("Standard\" readOnly"), std::string::npos);
    HotkeySchemaManager back;
    ASSERT_TRUE(back.loadFromText(text.c_str()));
    ASSERT_TRUE(back.schemas().contains("Mine"));
    EXPECT_EQ(keyText(back.schemas().at("Mine").table, 13, 0), "F4");
}

} // namespace
