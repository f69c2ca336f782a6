#pragma once

#include "Polling.h"
#include "RemoteProgramTest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

    // A row of the grid: its command and its two cells.
    struct Row {
        std::string command;
        Accessible name;
        Accessible shortcut;
    };

    // Every row of the grid, shown or scrolled away, top to bottom.
    std::vector<Row> rows() const
    {
        const auto tree = grid();
        if (!tree)
            return {};
        std::vector<Accessible> cells;
        for (const Accessible& child : tree->children()) {
            if (child.role() == ATSPI_ROLE_TABLE_CELL)
                cells.push_back(child);
        }
        std::vector<Row> out;
        for (size_t i = 0; i + 1 < cells.size(); i += 2)
            out.push_back({ cells[i].name(), cells[i], cells[i + 1] });
        return out;
    }

    std::optional<Row> row(const std::string& command) const
    {
        const std::vector<Row> all = rows();
        const auto found
            = std::find_if(all.begin(), all.end(), [&](const Row& r) { return r.command == command; });
        return found == all.end() ? std::nullopt : std::optional<Row>(*found);
    }

    // Whether the row's Shortcut cell shows the key. The cell found before is read first, which
    // takes far less than the page's wait before it applies an edit; the first change of the
    // built-in set rebuilds the grid on a copy, whose rows are looked up again.
    bool showsKey(const Row& known, const std::string& key) const
    {
        if (known.shortcut.name() == key)
            return true;
        const auto now = row(known.command);
        return now && now->shortcut.name() == key;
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
