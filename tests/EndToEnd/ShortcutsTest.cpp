// The menus show the default keyboard shortcuts, and the keys do what the menus say.
#include "ProgramTest.h"

#include "Polling.h"

#include <cctype>

namespace {

// One case: the key is compared as exact text with what the accessible menu item reports, so its
// spelling and modifier order count.
struct MenuKey {
    const char* menu;
    const char* item;
    const char* key;
};

class Shortcuts : public ProgramTest, public testing::WithParamInterface<MenuKey> {
};

TEST_P(Shortcuts, TheMenuItemShowsItsDefaultKey)
{
    startProgram();
    std::optional<Accessible> item;
    // The last poll leaves its result in item; the assertion ends the test on a timeout, so the
    // empty optional is not dereferenced below.
    ASSERT_TRUE(waitUntil([&] {
        item = menuItem(GetParam().menu, GetParam().item);
        return item.has_value();
    }, Deadlines::reaction)) << "no item \"" << GetParam().item << "\" in the " << GetParam().menu << " menu:\n"
                             << describeWindows();
    EXPECT_EQ(item->keyBinding(), GetParam().key) << item->describe(0);
}

// Keys of the built-in hotkey table on items of the menu bar.
INSTANTIATE_TEST_SUITE_P(, Shortcuts,
    testing::Values(MenuKey { "File", "Save", "Ctrl+S" }, MenuKey { "Tools", "Settings…", "F10" },
        MenuKey { "View", "Status Bar", "Shift+F6" }, MenuKey { "Edit", "Delete Selection", "Del" },
        MenuKey { "View", "Timeline", "Shift+F2" }, MenuKey { "View", "Zoom In", "1" }),
    [](const testing::TestParamInfo<MenuKey>& info) {
        // Test names may not hold spaces or punctuation: "View" and "Status Bar" give
        // ViewStatusBar.
        std::string name = std::string(info.param.menu) + info.param.item;
        // The bytes of "…" can be negative as plain char, which isalnum does not accept, hence the
        // cast.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

using ShortcutKeys = ProgramTest;

TEST_F(ShortcutKeys, F10OpensTheSettingsWindow)
{
    startProgram();
    // The key is pressed only once, so startup has to be complete first; the wait below does not
    // press it again.
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    pressKeysInMainWindow("F10");
    EXPECT_TRUE(waitUntil([&] { return window("Settings").has_value(); }, Deadlines::reaction)) << describeWindows();
}

} // namespace
