#pragma once

#include "Polling.h"
#include "RemoteProgramTest.h"

#include <optional>

// The program with Settings open on its Keyboard Shortcuts page, and the page's parts as the
// accessibility interface shows them: the list of Settings' pages and the shortcut grid.
class ShortcutsPageProgramTest : public RemoteProgramTest {
protected:
    std::optional<Accessible> settings() const { return window("Settings"); }

    // The list of Settings' pages, and the entry of this page in it.
    std::optional<Accessible> pageList() const
    {
        const auto shown = settings();
        return shown ? shown->find(
                   [](const Accessible& n) {
                       return n.role() == ATSPI_ROLE_LIST
                           && n.find([](const Accessible& item) { return isPageEntry(item); }, 1);
                   },
                   1)
                     : std::nullopt;
    }
    static bool isPageEntry(const Accessible& item)
    {
        return item.role() == ATSPI_ROLE_LIST_ITEM && item.name() == "Keyboard Shortcuts";
    }
    std::optional<Accessible> pageEntry() const
    {
        const auto list = pageList();
        return list ? list->find(isPageEntry, 1) : std::nullopt;
    }

    // The grid: the tree with the column "Shortcut".
    std::optional<Accessible> grid() const
    {
        const auto shown = settings();
        return shown ? shown->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_TREE && n.showing()
                && n.find(
                    [](const Accessible& c) {
                        return c.role() == ATSPI_ROLE_TABLE_COLUMN_HEADER && c.name() == "Shortcut";
                    },
                    1);
        })
                     : std::nullopt;
    }

    // Opens Settings on Keyboard Shortcuts, as Tools > Settings… and a click on the page's entry do.
    void openThePage()
    {
        ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
        std::optional<Accessible> entry;
        ASSERT_TRUE(waitUntil([&] { return (entry = pageEntry()).has_value(); }, Deadlines::reaction))
            << describeWindows();
        const auto at = entry->extents();
        ASSERT_TRUE(at);
        screen().click(at->x + at->width / 2, at->y + at->height / 2);
        ASSERT_TRUE(waitUntil([&] { return grid().has_value(); }, Deadlines::reaction))
            << "no shortcut grid:\n"
            << (settings() ? settings()->describe(12) : describeWindows());
    }
};
