// However Settings closes (Escape, its close button, remote control), it applies what was changed
// on any of its pages a moment before, also an edit whose page has not applied it yet: the change
// acts at once and is in "UserSettings.tsy" after quitting.
#include "ShortcutsPageProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QXmlStreamReader>

#include <filesystem>
#include <string>

namespace {

enum class Change {
    Shortcut, // Ctrl+Alt+B typed into the Shortcut cell of File > New, and shown there
    // The same, closing while the cell's editor still waits for more keys: only keys come after
    // the typed ones for sure (a close button or a remote call might overtake them).
    ShortcutInTheEditor,
    CheckBox, // "Draw background lines:" on the Frequency Scale page turned off
};

enum class Closing {
    Escape,
    CloseButton,
    Remote, // options.close
};

struct ClosingCase {
    const char* name;
    Change change;
    Closing closing;
};

// The value of an attribute of the first element of that name in the settings file, and, when
// the element is a Hotkey of a set, only in the set that the file names as current; empty when
// there is none.
std::string storedValue(const std::string& text, const std::string& element, const std::string& name,
    const std::string& attribute)
{
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    std::string current;
    bool inCurrentSet = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto value = [&](const char* key) { return attributes.value(key).toString().toStdString(); };
        const std::string tag = reader.name().toString().toStdString();
        if (tag == "HotkeySchemaTable")
            current = value("current");
        else if (tag == "HotkeySchema")
            inCurrentSet = value("name") == current;
        else if (tag == element && (tag != "Hotkey" || inCurrentSet)
            && (name.empty() || value("name") == name))
            return value(attribute.c_str());
    }
    return {};
}

class SettingsClosing : public ShortcutsPageProgramTest, public testing::WithParamInterface<ClosingCase> {
protected:
    // Ctrl+Alt+B typed into the Shortcut cell of New, shown at the top of the grid; returns at
    // once, or once the grid shows the key, when the page waits to apply it.
    void typeTheShortcut(bool shown)
    {
        ASSERT_NO_FATAL_FAILURE(openThePage());
        // A window manager gives the window the keyboard as the user clicks into it.
        ASSERT_TRUE(screen().focusWindow(program().pid(), "Settings"));
        std::optional<Row> target;
        ASSERT_TRUE(waitUntil([&] { return (target = row("New")).has_value(); }, Deadlines::reaction))
            << grid()->describe(2);
        ASSERT_EQ(target->shortcut.name(), "Ctrl+N");
        const auto cell = target->shortcut.extents();
        ASSERT_TRUE(cell);
        screen().click(cell->x + cell->width / 2, cell->y + cell->height / 2);
        screen().pressKeys("Ctrl+Alt+B");
        if (!shown)
            return;
        ASSERT_TRUE(waitUntil([&] { return showsKey(*target, "Ctrl+Alt+B"); }, Deadlines::reaction))
            << grid()->describe(2);
    }

    std::optional<Accessible> drawLinesBox() const
    {
        const auto shown = settings();
        return shown ? shown->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Draw background lines:" && n.showing();
        })
                     : std::nullopt;
    }

    // "Draw background lines:" turned off by a click; returns once the box shows it, when the
    // page waits to apply it.
    void turnOffTheLines()
    {
        ASSERT_NO_FATAL_FAILURE(showSettingsPage("Frequency Scale"));
        ASSERT_TRUE(screen().focusWindow(program().pid(), "Settings"));
        std::optional<Accessible> box;
        ASSERT_TRUE(waitUntil([&] { return (box = drawLinesBox()).has_value(); }, Deadlines::reaction))
            << (settings() ? settings()->describe(12) : describeWindows());
        ASSERT_TRUE(box->has(ATSPI_STATE_CHECKED)) << "the lines are off in a fresh home";
        const auto at = box->extents();
        ASSERT_TRUE(at);
        screen().click(at->x + at->height / 2, at->y + at->height / 2);
        ASSERT_TRUE(waitUntil([&] { return !box->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction))
            << "the click does not turn the lines off";
    }

    void closeSettings(Closing how)
    {
        switch (how) {
        case Closing::Escape:
            screen().pressKeys("Escape");
            break;
        case Closing::CloseButton:
            ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
            break;
        case Closing::Remote:
            ASSERT_TRUE(remote.call("options.close").contains("result")) << remote.lastReply();
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return !settings().has_value(); }, Deadlines::reaction))
            << describeWindows();
    }
};

TEST_P(SettingsClosing, AppliesTheChangeMadeJustBefore)
{
    const Change change = GetParam().change;
    const bool shortcut = change != Change::CheckBox;
    // A set of the user's own is current: editing it, unlike the built-in set, copies nothing, so
    // the grid keeps its rows and the test sees the key at once.
    writeUserSettings(
        "  <HotkeySchemaTable current=\"Mine\">\n    <HotkeySchema name=\"Mine\">\n"
        "      <Hotkeys2>\n        <Hotkey name=\"New\" value=\"Ctrl+N\" />\n      </Hotkeys2>\n"
        "    </HotkeySchema>\n  </HotkeySchemaTable>\n");
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());

    // Settings closes while the page still waits to apply the change.
    if (shortcut)
        ASSERT_NO_FATAL_FAILURE(typeTheShortcut(change == Change::Shortcut));
    else
        ASSERT_NO_FATAL_FAILURE(turnOffTheLines());
    ASSERT_NO_FATAL_FAILURE(closeSettings(GetParam().closing));

    if (shortcut) {
        // The key acts at once: the File menu shows it, and it makes a new document.
        const auto item = menuItem("File", "New");
        ASSERT_TRUE(item) << describeWindows();
        EXPECT_EQ(item->keyBinding(), "Ctrl+Alt+B");
        const size_t documents = documentTabs().size();
        pressKeysInMainWindow("Ctrl+Alt+B");
        EXPECT_TRUE(waitUntil([&] { return documentTabs().size() == documents + 1; }, Deadlines::reaction))
            << "the key made no document:\n"
            << describeWindows();
    }

    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::filesystem::path file = world().dataFolder() / "UserSettings.tsy";
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = TestSupport::readFile(file);
    if (shortcut)
        EXPECT_EQ(storedValue(text, "Hotkey", "New", "value"), "Ctrl+Alt+B") << text.substr(0, 2000);
    else
        EXPECT_EQ(storedValue(text, "Options", "", "drawTempered"), "false") << text.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(, SettingsClosing,
    testing::Values(ClosingCase { "ShortcutEscape", Change::Shortcut, Closing::Escape },
        ClosingCase { "ShortcutCloseButton", Change::Shortcut, Closing::CloseButton },
        ClosingCase { "ShortcutRemote", Change::Shortcut, Closing::Remote },
        ClosingCase { "ShortcutInTheEditorEscape", Change::ShortcutInTheEditor, Closing::Escape },
        ClosingCase { "CheckBoxEscape", Change::CheckBox, Closing::Escape },
        ClosingCase { "CheckBoxCloseButton", Change::CheckBox, Closing::CloseButton },
        ClosingCase { "CheckBoxRemote", Change::CheckBox, Closing::Remote }),
    [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

} // namespace
