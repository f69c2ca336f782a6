// The built-in keyboard shortcuts: the hotkey schema "Standard" of the compiled-in default settings.
#include "Profiles/HotkeySchema.h"
#include "Profiles/HotkeyTable.h"
#include "Profiles/Profile.h"

#include "Core/Files/TextFiles.h"
#include "Core/Xml/CLocaleGuard.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace {

using Table = HotkeyTable::HotkeyTableInstance;

// Linear search by the name an entry has in the settings. An unknown name gives -1, which is no
// valid row, so callers must check it before using it as an index.
int entryOf(const std::string& keyName)
{
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
        if (HotkeyTable::keyName(i) == keyName)
            return i;
    }
    return -1;
}

// Slot 0 is the primary key and slot 1 the alternate; an unset one gives an empty text.
// PortableText keeps the result independent of the platform's own key symbols and of the interface
// language.
std::string keyText(const Table& table, int index, int slot)
{
    return table.key(index, slot).toString(QKeySequence::PortableText).toStdString();
}

// The hotkey list as the program reads it from the built-in defaults at start-up.
class DefaultHotkeys : public testing::Test {
protected:
    // The list is registered before loading, so that applying the profile fills it. A failed
    // ASSERT_ in SetUp() keeps the test body from running, which is why standard() may dereference
    // current() without a check.
    void SetUp() override
    {
        QString text;
        ASSERT_TRUE(IO::readTextFile(":/res/DefaultSettings.tsy", text));
        CLocaleGuard guard;
        profile.addElement(&list);
        ASSERT_TRUE(profile.loadFromText(text.toStdString().c_str()));
        profile.applyProfileToObjects(true);
        ASSERT_NE(list.current(), nullptr);
    }

    // Gives the table of whichever schema is current; the first test makes sure that this is
    // Standard.
    const Table& standard() const { return list.current()->table; }

    // Declared before the profile and therefore destroyed after it, because the profile was given
    // the list's address.
    HotkeySchemaManager list;
    Profile profile;
};

TEST_F(DefaultHotkeys, StandardIsTheOnlyBuiltInSetAndIsCurrent)
{
    // Stops here unless there is exactly one schema, since the checks below describe that one.
    ASSERT_EQ(list.schemas().size(), 1u);
    EXPECT_EQ(list.currentName(), "Standard");
    EXPECT_EQ(list.builtInNames(), (std::vector<std::string> { "Standard" }));
    EXPECT_TRUE(list.current()->readOnly);
    EXPECT_TRUE(list.current()->isDefault);
}

TEST_F(DefaultHotkeys, TellingRowsHaveTheirKeys)
{
    // Entry → primary and alternate key sequence. Exit and Record are this build's own rows
    // (those of os "mac", with Ctrl for the Command key).
    const std::map<std::string, std::pair<std::string, std::string>> expected {
        { "Exit", { "Ctrl+Q", "" } },
        { "Record", { "Ctrl+Space", "R" } },
        { "Zoom in", { "1", "" } },
        { "Zoom out", { "2", "" } },
        { "Zoom to fit selection", { "3", "" } },
        { "Zoom out fully", { "4", "" } },
        { "Center on reticule", { "5", "" } },
        { "Disable Analyzer Display", { "7", "" } },
        { "Show Spectrogram", { "8", "" } },
        { "Show Spectrum", { "9", "" } },
        { "Show Spectrogram and Spectrum", { "0", "" } },
        { "Select Visible", { "V", "" } },
        { "Set selection", { "S", "" } },
        { "Normalize", { "N", "" } },
        { "Generate sound", { "G", "" } },
        { "Delete All Rulers", { "D", "" } },
        { "Add Filter", { "F", "" } },
        { "Set Average Spectrum", { "L", "" } },
        { "Add Marker", { "M", "" } },
        { "Go To Previous Marker", { "Q", "" } },
        { "Go To Next Marker", { "W", "" } },
        { "Zoom to Current Marker", { "E", "" } },
        { "Use Note Transcription Tool", { "T", "" } },
        { "Use sharp accidental", { "A", "" } },
        { "Play and Stop", { "Space", "" } },
        { "Play Selected Tones", { "Return", "" } },
        { "Stop Playing Tones", { "Backspace", "" } },
        { "Reset selection", { "Esc", "" } },
        { "Delete selection", { "Del", "" } },
        { "Recording Settings", { "F2", "" } },
        { "Playback Settings", { "F3", "" } },
        { "Analyzer Settings", { "F4", "" } },
        { "Analyzer View", { "F5", "" } },
        { "Colormap Editor", { "F6", "" } },
        { "Scale", { "F7", "" } },
        { "Sliders", { "F8", "" } },
        { "Options", { "F10", "" } },
        { "Export Data Hotkey", { "F11", "" } },
        { "Screenshot Hotkey", { "F12", "" } },
        { "Timeline", { "Shift+F2", "" } },
        { "Waveform", { "Shift+F3", "" } },
        { "Staff View", { "Shift+F4", "" } },
        { "Piano View", { "Shift+F5", "" } },
        { "Status Bar", { "Shift+F6", "" } },
        { "FileMarkerList", { "Shift+F7", "" } },
        { "VowelChart", { "Shift+F8", "" } },
        { "AnalysisView", { "Shift+F9", "" } },
        { "Reset Window Layout", { "Ctrl+Shift+F1", "" } },
        { "SelectProfile00", { "Ctrl+Shift+0", "" } },
        { "SelectProfile05", { "Ctrl+Shift+5", "" } },
        { "SelectProfile09", { "Ctrl+Shift+9", "" } },
        { "SelectProfile10", { "Ctrl+Alt+0", "" } },
        { "SelectProfile12", { "Ctrl+Alt+2", "" } },
        { "Save", { "Ctrl+S", "" } },
        { "Undo", { "Ctrl+Z", "" } },
        { "Copy", { "Ctrl+C", "" } },
        { "Paste", { "Ctrl+V", "" } },
    };
    // Both slots are compared, so an empty second text demands that there is no alternate key.
    // Record is the one row here that has both.
    for (const auto& [name, keys] : expected) {
        const int entry = entryOf(name);
        // Must stop the test on -1, before the number is used as a row index.
        ASSERT_GE(entry, 0) << name;
        EXPECT_EQ(keyText(standard(), entry, 0), keys.first) << name;
        EXPECT_EQ(keyText(standard(), entry, 1), keys.second) << name;
    }
}

TEST_F(DefaultHotkeys, EveryEntryButMaximizedVideoHasOneKeyAndNoKeyIsTakenTwice)
{
    // Both rows are looked up by name, so the test keeps working when entries are inserted and the
    // numbers shift.
    const int maximizedVideo = entryOf("Toggle Maximized Video");
    const int record = entryOf("Record");
    std::map<std::string, std::string> holders;
    for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
        const std::string name = HotkeyTable::keyName(i);
        // Headings and the maximized-video entry must have no primary key. They are skipped
        // afterwards, so they do not take part in the search for duplicates.
        if (standard().isHeading(i) || i == maximizedVideo) {
            EXPECT_TRUE(standard().key(i, 0).isEmpty()) << name;
            continue;
        }
        EXPECT_FALSE(standard().key(i, 0).isEmpty()) << name;
        // Works in both directions: Record must have an alternate key and every other row reached
        // here must not.
        EXPECT_EQ(standard().key(i, 1).isEmpty(), i != record) << name;
        for (int slot = 0; slot < 2; ++slot) {
            const std::string keys = keyText(standard(), i, slot);
            if (keys.empty())
                continue;
            // emplace() leaves an existing holder in place and returns it, so the message can name
            // both rows. Primary and alternate keys share one map: the alternate R of Record would
            // clash with a primary R elsewhere.
            const auto [it, added] = holders.emplace(keys, name);
            EXPECT_TRUE(added) << keys << " is held by " << it->second << " and " << name;
        }
    }
    // The built-in rows bind the three built-in settings profiles in the order of the profile
    // list, as the Keyboard Shortcuts page lists them, and no other settings profile.
    EXPECT_EQ(standard().getProfileName(172), "Standard Time Zoom");
    EXPECT_EQ(standard().getProfileName(173), "Tonaspect Lin Layout");
    EXPECT_EQ(standard().getProfileName(174), "Tonaspect Log Layout");
    // The + 3 steps over the three bound rows checked above. LastProfileHotkey is itself a row, so
    // the bound is inclusive, unlike NumHotkeys.
    for (int i = HotkeyTable::FirstProfileHotkey + 3; i <= HotkeyTable::LastProfileHotkey; ++i)
        EXPECT_TRUE(standard().getProfileName(i).empty()) << i;
}

TEST_F(DefaultHotkeys, TheRowsReadAreWhatTheTableWritesBack)
{
    // Each row of this build is stored in the canonical text, so that a copy of the set saved in
    // the user's settings reads back the same keys, the profile hotkeys with their profiles.
    const auto rowText = [](const XmlElement& row) {
        // Brings a row into one comparable line: name Record, value Ctrl+Space and value1 R give
        // "Record = Ctrl+Space, R". Without value1 the part from the comma on is left out.
        std::string text = row.attribute("name").value() + " = " + row.attribute("value").value();
        if (row.attribute("value1"))
            text += ", " + row.attribute("value1").value();
        return text;
    };
    // The profile still holds the parsed defaults, so the stored rows can be read from there
    // beside the table that was filled from them.
    const XmlElement table = profile.document()->root().firstChild("HotkeySchemaTable");
    std::vector<std::string> stored;
    for (const XmlElement& row : table.firstChild("HotkeySchema").firstChild("Hotkeys2").children()) {
        // A row without an os attribute applies everywhere and is kept; one that names a system
        // other than mac is dropped, because the table does not write it back.
        const bool otherSystem = row.attribute("os") && row.attribute("os").value() != "mac";
        if (!otherSystem)
            stored.push_back(row.name() + " " + rowText(row));
    }
    XmlDocument written("Hotkeys2");
    XmlElement root = written.root();
    standard().writeToElement(root);
    std::vector<std::string> back;
    for (const XmlElement& row : root.children())
        back.push_back(row.name() + " " + rowText(row));
    // The lists are compared in order and with their element names, so a row that is missing,
    // moved or spelled differently fails the test.
    EXPECT_EQ(back, stored);
}

} // namespace
