// The hotkey table's keys reach the window's actions: a cleared entry keeps its action's keys,
// save a key that the table now gives another command, which leaves the action at once.
#include "MainWindowFixture.h"

#include "Profiles/ActionID.h"
#include "Profiles/HotkeyTable.h"

#include <QAction>
#include <QKeySequence>

#include <string>

using namespace ActionID;

namespace {

// The keys of the entries of Piano, Vowel Chart and the screenshot, in portable text ("" for
// none, "; " between a primary and an alternate key).
struct Keys {
    const char* piano;
    const char* vowelChart;
    const char* screenshot;
};

struct KeyChange {
    const char* name;
    Keys before;
    Keys after;
    // The shortcuts of the two actions after the change.
    const char* pianoShortcuts;
    const char* vowelChartShortcuts;
};

class ShortcutUpdate : public MainWindowTest, public testing::WithParamInterface<KeyChange> {
protected:
    ~ShortcutUpdate() override { HotkeyTable::HotkeyTableInstance::getInstance().loadDefaultValues(); }

    static int entryOf(int command)
    {
        const HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
        for (int i = 0; i < HotkeyTable::NumHotkeys; ++i) {
            if (table.command(i) == command)
                return i;
        }
        return -1;
    }

    static void setKeys(int entry, const char* text)
    {
        const QList<QKeySequence> keys = QKeySequence::listFromString(QString::fromLatin1(text));
        HotkeyTable::HotkeyTableInstance& table = HotkeyTable::HotkeyTableInstance::getInstance();
        for (int slot = 0; slot < 2; ++slot)
            table.setKey(entry, slot, slot < keys.size() ? keys[slot] : QKeySequence());
    }

    void apply(const Keys& keys)
    {
        setKeys(entryOf(ID_VIEW_PIANO), keys.piano);
        setKeys(entryOf(ID_VIEW_VOWELCHART), keys.vowelChart);
        setKeys(HotkeyTable::kScreenshotHotkey, keys.screenshot);
        window->updateShortcuts();
    }

    std::string shortcutsOf(int command)
    {
        return QKeySequence::listToString(window->getAction(command)->shortcuts()).toStdString();
    }
};

TEST_P(ShortcutUpdate, AKeyTheTableGivesAnotherCommandLeavesItsOldAction)
{
    const KeyChange& c = GetParam();
    ASSERT_GE(entryOf(ID_VIEW_PIANO), 0);
    ASSERT_GE(entryOf(ID_VIEW_VOWELCHART), 0);
    makeWindow();
    apply(c.before);
    apply(c.after);
    EXPECT_EQ(shortcutsOf(ID_VIEW_PIANO), c.pianoShortcuts);
    EXPECT_EQ(shortcutsOf(ID_VIEW_VOWELCHART), c.vowelChartShortcuts);
}

INSTANTIATE_TEST_SUITE_P(, ShortcutUpdate,
    testing::Values(KeyChange { "Moved", { "Ctrl+Alt+1", "Ctrl+Alt+2", "F12" }, { "", "Ctrl+Alt+1", "F12" },
                        "", "Ctrl+Alt+1" },
        // A cleared entry that no other entry claims leaves the action's key as it is.
        KeyChange { "ClearedWithoutANewOwner", { "Ctrl+Alt+1", "Ctrl+Alt+2", "F12" },
            { "", "Ctrl+Alt+2", "F12" }, "Ctrl+Alt+1", "Ctrl+Alt+2" },
        KeyChange { "Swapped", { "Ctrl+Alt+1", "Ctrl+Alt+2", "F12" }, { "Ctrl+Alt+2", "Ctrl+Alt+1", "F12" },
            "Ctrl+Alt+2", "Ctrl+Alt+1" },
        KeyChange { "OneOfTwoMoved", { "Ctrl+Alt+1; Ctrl+Alt+3", "Ctrl+Alt+2", "F12" },
            { "", "Ctrl+Alt+3", "F12" }, "Ctrl+Alt+1", "Ctrl+Alt+3" },
        // The screenshot takes its key from the key press, which a shortcut would never reach.
        KeyChange { "MovedToTheScreenshot", { "Ctrl+Alt+1", "Ctrl+Alt+2", "F12" },
            { "", "Ctrl+Alt+2", "Ctrl+Alt+1" }, "", "Ctrl+Alt+2" }),
    [](const testing::TestParamInfo<KeyChange>& info) { return std::string(info.param.name); });

} // namespace
