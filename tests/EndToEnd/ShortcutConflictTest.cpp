// Settings > Keyboard Shortcuts: a key typed into a command's Shortcut cell that another command
// holds raises the question which of the two keeps it. Whatever the answer, by pointer or by
// keyboard, the program goes on answering, the grid shows the keys the answer chose and the main
// window's keys follow them at once, and again after a restart.
#include "ShortcutsPageProgramTest.h"

#include "Polling.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// How the user answers the question.
enum class Answer {
    ClickYes,
    ClickNo,
    Escape,
    ReturnOnYes, // Tab until Yes has the focus, then Return
    ReturnOnNo,
};

struct ConflictCase {
    const char* name;
    Answer answer;
    bool keyboardAlone; // Settings, the page and the cells are reached with keys too
};

// The commands and their keys in the built-in set, named as the grid and the View menu name them.
struct Command {
    const char* name;
    const char* key;
};
constexpr Command kTimeline { "Timeline", "Shift+F2" };
constexpr Command kWaveform { "Waveform", "Shift+F3" };
constexpr Command kStaffView { "Staff View", "Shift+F4" };
constexpr Command kPiano { "Piano", "Shift+F5" };
constexpr Command kVowelChart { "Vowel Chart", "Shift+F8" };

bool accepts(Answer answer)
{
    return answer == Answer::ClickYes || answer == Answer::ReturnOnYes;
}

class ShortcutConflict : public ShortcutsPageProgramTest, public testing::WithParamInterface<ConflictCase> {
protected:
    // The key the grid shows for each command ("" when none), read in one pass.
    std::map<std::string, std::string> keysInGrid() const
    {
        std::map<std::string, std::string> keys;
        for (const Row& r : rows())
            keys.emplace(r.command, r.shortcut.name());
        return keys;
    }

    static std::string describe(const std::map<std::string, std::string>& keys)
    {
        std::string text;
        for (const Command& command : { kTimeline, kWaveform, kStaffView, kPiano, kVowelChart }) {
            const auto key = keys.find(command.name);
            text += std::string(command.name) + ": "
                + (key == keys.end() ? "(no row)" : "\"" + key->second + "\"") + "\n";
        }
        return text;
    }

    // The set the page's combo shows.
    std::string chosenSet() const
    {
        const auto shown = settings();
        const auto combo = shown
            ? shown->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing(); })
            : std::nullopt;
        return combo ? combo->name() : std::string();
    }

    // Presses the key until the condition holds, looking after each press; false when it does
    // not hold after the given number of presses.
    bool pressUntil(const char* key, const std::function<bool()>& condition, int presses)
    {
        for (int i = 0; i < presses && !condition(); ++i) {
            screen().pressKeys(key);
            waitUntil(condition, std::chrono::seconds(2));
        }
        return condition();
    }

    // Presses Down or Up as often as the current item of a list lies above or below the target;
    // without a current item, the first Down makes the first item current.
    void walkTo(const std::function<bool(size_t)>& isCurrent, size_t count, size_t target)
    {
        long from = -1;
        for (size_t i = 0; i < count && from < 0; ++i) {
            if (isCurrent(i))
                from = long(i);
        }
        const long steps = long(target) - from;
        for (long i = 0; i < std::labs(steps); ++i)
            screen().pressKeys(steps > 0 ? "Down" : "Up");
    }

    // Settings > Keyboard Shortcuts: through the menu and a click on the page's entry, or with
    // F10, the arrow keys in the list of pages and Tab to the grid.
    void openThePage(bool keyboardAlone)
    {
        if (keyboardAlone) {
            pressKeysInMainWindow("F10");
            ASSERT_TRUE(waitUntil([&] { return pageEntry().has_value(); }, Deadlines::reaction))
                << describeWindows();
            // A window manager gives a new window the keyboard.
            ASSERT_TRUE(waitUntil(
                [&] { return screen().focusWindow(program().pid(), "Settings"); }, Deadlines::reaction));
            const auto listFocused = [&] {
                const auto list = pageList();
                return list && list->has(ATSPI_STATE_FOCUSED);
            };
            // The list of pages has the keyboard when Settings opens; it comes after the pages
            // in the order of the Tab key.
            ASSERT_TRUE(pressUntil("Shift+Tab", listFocused, 40))
                << "Shift+Tab never reaches the list of pages";
            // The arrow keys walk to the page's entry.
            const std::vector<Accessible> entries = pageList()->children();
            const auto entry = std::find_if(entries.begin(), entries.end(), isPageEntry);
            ASSERT_NE(entry, entries.end());
            walkTo([&](size_t i) { return entries[i].has(ATSPI_STATE_FOCUSED); }, entries.size(),
                size_t(entry - entries.begin()));
            ASSERT_TRUE(waitUntil([&] { return entry->has(ATSPI_STATE_SELECTED); }, Deadlines::reaction))
                << settings()->describe(4);
            const auto gridFocused = [&] {
                const auto tree = grid();
                return tree && tree->has(ATSPI_STATE_FOCUSED);
            };
            ASSERT_TRUE(waitUntil([&] { return grid().has_value(); }, Deadlines::reaction))
                << settings()->describe(12);
            ASSERT_TRUE(pressUntil("Tab", gridFocused, 40)) << "Tab never reaches the grid";
        } else {
            ASSERT_NO_FATAL_FAILURE(ShortcutsPageProgramTest::openThePage());
        }
    }

    // Whether the cell shows whole inside the grid, below its header.
    bool shows(const Accessible& cell) const
    {
        const auto tree = grid();
        const auto view = tree ? tree->extents() : std::nullopt;
        const auto rect = cell.extents();
        if (!view || !rect || rect->height <= 0)
            return false;
        int top = view->y;
        for (const Accessible& child : tree->children()) {
            if (child.role() == ATSPI_ROLE_TABLE_COLUMN_HEADER)
                if (const auto header = child.extents())
                    top = std::max(top, header->y + header->height);
        }
        return rect->y >= top && rect->y + rect->height <= view->y + view->height;
    }

    // Opens the editor of the command's Shortcut cell: the wheel brings the row into the grid and
    // a double click opens it, or the arrow keys make the row current and Return opens it.
    void openTheCell(const std::string& command, bool keyboardAlone)
    {
        std::optional<Row> target;
        ASSERT_TRUE(waitUntil([&] { return (target = row(command)).has_value(); }, Deadlines::reaction))
            << grid()->describe(2);
        if (keyboardAlone) {
            // The arrow keys walk to the command's row, and Return edits its shortcut.
            const std::vector<Row> all = rows();
            const auto found
                = std::find_if(all.begin(), all.end(), [&](const Row& r) { return r.command == command; });
            ASSERT_NE(found, all.end());
            const auto current = [](const Row& r) {
                return r.name.has(ATSPI_STATE_FOCUSED) || r.shortcut.has(ATSPI_STATE_FOCUSED);
            };
            walkTo([&](size_t i) { return current(all[i]); }, all.size(), size_t(found - all.begin()));
            ASSERT_TRUE(waitUntil([&] { return current(*found); }, Deadlines::reaction))
                << command << " does not become the current row";
            screen().pressKeys("Return");
            // The cell that is edited becomes the current one.
            ASSERT_TRUE(
                waitUntil([&] { return found->shortcut.has(ATSPI_STATE_FOCUSED); }, Deadlines::reaction))
                << "Return does not edit the shortcut of " << command;
            return;
        }
        const auto view = grid()->extents();
        ASSERT_TRUE(view);
        for (int turns = 0; turns < 100 && !shows(target->shortcut); ++turns) {
            const auto cell = target->shortcut.extents();
            const bool above = cell && cell->y < view->y + view->height / 2;
            screen().wheel(view->x + view->width / 2, view->y + view->height / 2, above ? 1 : -1);
            waitUntil(
                [&] { return (target = row(command)) && shows(target->shortcut); }, std::chrono::seconds(1));
        }
        ASSERT_TRUE(shows(target->shortcut)) << command << " does not scroll into the grid";
        const auto cell = target->shortcut.extents();
        screen().click(cell->x + cell->width / 2, cell->y + cell->height / 2);
        screen().click(cell->x + cell->width / 2, cell->y + cell->height / 2);
    }

    // The question takes the keyboard, as a window manager gives it to a new window.
    void focusTheQuestion(const MessageBox& box)
    {
        if (!box.window.has(ATSPI_STATE_ACTIVE))
            ASSERT_TRUE(screen().focusWindow(program().pid()));
        ASSERT_TRUE(waitUntil([&] { return box.window.has(ATSPI_STATE_ACTIVE); }, Deadlines::reaction))
            << "the question does not take the keyboard";
    }

    void answer(const MessageBox& box, Answer how)
    {
        switch (how) {
        case Answer::ClickYes:
        case Answer::ClickNo: {
            const auto button = box.button(how == Answer::ClickYes ? "Yes" : "No");
            ASSERT_TRUE(button) << box.buttonList();
            const auto at = button->extents();
            ASSERT_TRUE(at);
            screen().click(at->x + at->width / 2, at->y + at->height / 2);
            break;
        }
        case Answer::Escape:
            ASSERT_NO_FATAL_FAILURE(focusTheQuestion(box));
            screen().pressKeys("Escape");
            break;
        case Answer::ReturnOnYes:
        case Answer::ReturnOnNo: {
            ASSERT_NO_FATAL_FAILURE(focusTheQuestion(box));
            const std::string wanted = how == Answer::ReturnOnYes ? "Yes" : "No";
            const auto focused = [&] {
                const auto button = box.button(wanted);
                return button && button->has(ATSPI_STATE_FOCUSED);
            };
            ASSERT_TRUE(pressUntil("Tab", focused, 4)) << wanted << " never takes the focus:\n"
                                                       << box.window.describe(4);
            screen().pressKeys("Return");
            break;
        }
        }
    }

    // Closes Settings, which applies the page: Escape, or the window's close button.
    void closeSettings(bool keyboardAlone)
    {
        if (keyboardAlone)
            screen().pressKeys("Escape");
        else
            ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
        ASSERT_TRUE(waitUntil([&] { return !settings().has_value(); }, Deadlines::reaction))
            << describeWindows();
    }

    bool checkedInViewMenu(const char* command) const
    {
        const auto item = menuItem("View", command);
        return item && item->has(ATSPI_STATE_CHECKED);
    }
    // The shortcut that the View menu shows for the command, "" when none: an item without one
    // names its mnemonic ("Alt+P" for "&Piano") as its key binding instead.
    std::string keyInViewMenu(const char* command) const
    {
        const auto item = menuItem("View", command);
        if (!item)
            return "(no item)";
        const std::string binding = item->keyBinding();
        const bool mnemonic = binding.size() == 5 && binding.rfind("Alt+", 0) == 0;
        return mnemonic ? std::string() : binding;
    }

    // The key toggles the command: its tick in the View menu flips.
    testing::AssertionResult keyToggles(const char* chord, const char* command)
    {
        const bool before = checkedInViewMenu(command);
        pressKeysInMainWindow(chord);
        if (!waitUntil([&] { return checkedInViewMenu(command) != before; }, Deadlines::reaction))
            return testing::AssertionFailure() << chord << " does not toggle " << command;
        return testing::AssertionSuccess();
    }

    // The main window's keys follow the answer. After No each command keeps its key. After Yes
    // the edited command's menu shows the typed key and the other command's none; the typed key
    // acts on the edited command alone and the edited command's old key on nothing: were either
    // old key still acting, the command would toggle twice, and a key on two commands acts on
    // neither.
    void expectTheAnswersKeys(const Command& edited, const Command& holder, bool yes)
    {
        EXPECT_EQ(keyInViewMenu(edited.name), yes ? holder.key : edited.key);
        EXPECT_EQ(keyInViewMenu(holder.name), yes ? "" : holder.key);
        if (!yes) {
            EXPECT_TRUE(keyToggles(holder.key, holder.name));
            EXPECT_TRUE(keyToggles(edited.key, edited.name));
            return;
        }
        const bool shown = checkedInViewMenu(edited.name);
        const bool holderShown = checkedInViewMenu(holder.name);
        pressKeysInMainWindow(edited.key);
        pressKeysInMainWindow(holder.key);
        EXPECT_TRUE(waitUntil([&] { return checkedInViewMenu(edited.name) != shown; }, Deadlines::reaction))
            << holder.key << " does not toggle " << edited.name;
        EXPECT_EQ(checkedInViewMenu(holder.name), holderShown);
    }
};

TEST_P(ShortcutConflict, TheAnswerLeavesTheProgramAnsweringWithTheKeysItChose)
{
    const ConflictCase& c = GetParam();
    const bool yes = accepts(c.answer);
    // Yes moves Piano's key to Vowel Chart; No leaves Timeline's key where it is.
    const Command edited = yes ? kVowelChart : kWaveform;
    const Command holder = yes ? kPiano : kTimeline;

    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    ASSERT_NO_FATAL_FAILURE(openThePage(c.keyboardAlone));
    ASSERT_NO_FATAL_FAILURE(openTheCell(edited.name, c.keyboardAlone));

    // The editor commits once the user stops typing, and the question comes.
    screen().pressKeys(holder.key);
    const std::optional<MessageBox> question = waitForMessageBox();
    ASSERT_TRUE(question) << "no question:\n" << describeWindows();
    EXPECT_EQ(question->texts,
        std::vector<std::string> { std::string("The keyboard shortcut \"") + holder.key
            + "\" is already used by \"" + holder.name + "\".\nAssign it to \"" + edited.name
            + "\" instead?" });
    ASSERT_NO_FATAL_FAILURE(answer(*question, c.answer));
    ASSERT_TRUE(waitForNoMessageBox()) << describeWindows();

    // The program answers, and the grid shows the keys of the answer: Yes moves the typed key,
    // No leaves both rows as they were.
    const std::string editedKey = yes ? holder.key : edited.key;
    const std::string holderKey = yes ? "" : holder.key;
    std::map<std::string, std::string> keys;
    EXPECT_TRUE(waitUntil(
        [&] {
            keys = keysInGrid();
            return keys[edited.name] == editedKey && keys[holder.name] == holderKey;
        },
        Deadlines::reaction))
        << describe(keys);
    ASSERT_TRUE(program().running()) << program().describeEnd();
    EXPECT_TRUE(remote.call("app.ping").contains("result")) << remote.lastReply();
    // The built-in set stays as it was: the first change goes into a copy of it.
    EXPECT_EQ(chosenSet(), yes ? "Standard1" : "Standard");

    // The page applies the answer a moment later: the View menu shows the keys it chose while
    // Settings is open.
    EXPECT_TRUE(waitUntil(
        [&] { return keyInViewMenu(edited.name) == editedKey && keyInViewMenu(holder.name) == holderKey; },
        Deadlines::reaction))
        << keyInViewMenu(edited.name) << ", " << keyInViewMenu(holder.name);

    // The grid goes on taking keys. Settings closes as soon as the grid shows the key, before the
    // page applies it by itself: closing applies it.
    ASSERT_NO_FATAL_FAILURE(openTheCell(kStaffView.name, c.keyboardAlone));
    const std::optional<Row> staffView = row(kStaffView.name);
    ASSERT_TRUE(staffView);
    screen().pressKeys("Ctrl+Alt+T");
    EXPECT_TRUE(waitUntil([&] { return showsKey(*staffView, "Ctrl+Alt+T"); }, Deadlines::reaction))
        << describe(keysInGrid());
    ASSERT_NO_FATAL_FAILURE(closeSettings(c.keyboardAlone));
    EXPECT_EQ(keyInViewMenu(kStaffView.name), "Ctrl+Alt+T");
    EXPECT_TRUE(keyToggles("Ctrl+Alt+T", kStaffView.name));
    expectTheAnswersKeys(edited, holder, yes);

    // The next start reads the same keys back.
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    EXPECT_EQ(keyInViewMenu(kStaffView.name), "Ctrl+Alt+T");
    expectTheAnswersKeys(edited, holder, yes);
}

INSTANTIATE_TEST_SUITE_P(, ShortcutConflict,
    testing::Values(ConflictCase { "ClickNo", Answer::ClickNo, false },
        ConflictCase { "ClickYes", Answer::ClickYes, false },
        ConflictCase { "Escape", Answer::Escape, false },
        ConflictCase { "KeyboardAloneNo", Answer::ReturnOnNo, true },
        ConflictCase { "KeyboardAloneYes", Answer::ReturnOnYes, true }),
    [](const testing::TestParamInfo<ConflictCase>& info) { return std::string(info.param.name); });

} // namespace
