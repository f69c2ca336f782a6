// The staff toolbar's list of voice-range sets takes a pick, as a user makes one: the pointer
// raises the toolbar over the staff view, a click on its box opens the list, and a click on a set's
// row, or Down and Return, makes that set the program's: the list closes, the staff view shows the
// set's bands and the settings written at the quit name it as the current set. Escape closes the
// list without a choice.
#include "StaffToolbarProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// A row of the open list in a grab of the main window: its top and height in window pixels.
struct ListRow {
    int top = 0;
    int height = 0;
};

class StaffPresetList : public StaffToolbarProgramTest {
protected:
    // The voice-range document open, the rows of the sets as the Fundamental Ranges page lists
    // them (the toolbar's list shows the same rows: category headings, and each set indented by
    // two blanks), and the staff view without the toolbar, settled, in before.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
        ASSERT_FALSE(
            remote.result("options.show", { { "helpPageId", "ref-settings-fundamentalRanges" } }).isEmpty())
            << remote.lastReply();
        std::optional<Accessible> settings;
        ASSERT_TRUE(waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
            << describeWindows();
        const auto listsTheSets = [&] {
            for (const Accessible& combo : settings->findAll([](const Accessible& n) {
                     return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing();
                 })) {
                rows = comboRows(combo);
                if (row("Standard") >= 0)
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(waitUntil(listsTheSets, Deadlines::reaction)) << settings->describe(8);
        ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

        before = settledStaffViews("before", 1, views);
        ASSERT_EQ(views.size(), 1u) << "no staff view; see before.png";
        ASSERT_TRUE(raiseToolbar(views[0], toolbar)) << "no staff toolbar; see toolbar.png";
    }

    // The index of the set's row; -1 when the page does not list it.
    int row(const std::string& set) const
    {
        const auto found = std::find(rows.begin(), rows.end(), "  " + set);
        return found == rows.end() ? -1 : int(found - rows.begin());
    }

    // The height of the toolbar's box in a grab: its border, the run of its fill in a column
    // right of its text, and its border again.
    int boxHeight(const QImage& window) const
    {
        const int x = toolbar.x() + 100;
        const int top = toolbar.y() + 1;
        if (x >= window.width() || top >= window.height())
            return 0;
        int y = top;
        while (y < window.height() && window.pixel(x, y) == window.pixel(x, top))
            ++y;
        return y - top + 2;
    }

    // The highlighted row of the open list, which starts below the box: in the column just
    // inside the list's left edge, where no text reaches, the run of one colour set off from the
    // list's background above and below it, drawn where the grab without the toolbar shows
    // something else. None when there is no such run.
    std::optional<ListRow> highlightedRow(const QImage& window) const
    {
        const int x = toolbar.x() + 3;
        const int bottom = std::min({ window.height(), before.height(), toolbar.y() + 600 }) - 1;
        if (x >= window.width() || x >= before.width())
            return std::nullopt;
        const auto differs = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8
                || std::abs(qBlue(a) - qBlue(b)) > 8;
        };
        for (int y = toolbar.y() + boxHeight(window) + 1; y < bottom; ++y) {
            const QRgb background = window.pixel(x, y - 1);
            const QRgb colour = window.pixel(x, y);
            if (colour == background)
                continue;
            int end = y;
            bool drawn = true;
            while (end < bottom && window.pixel(x, end) == colour) {
                drawn = drawn && differs(colour, before.pixel(x, end));
                ++end;
            }
            if (drawn && end - y >= 8 && end - y <= 40 && window.pixel(x, end) == background)
                return ListRow { y, end - y };
            y = end - 1;
        }
        return std::nullopt;
    }

    // A click on the toolbar's box: the list opens with the current set's row highlighted. The
    // grab of the open list is kept.
    testing::AssertionResult openList(ListRow& highlighted)
    {
        const auto origin = windowArea();
        if (!origin)
            return testing::AssertionFailure() << describeWindows();
        screen().click(origin->x + toolbar.x() + 60, origin->y + toolbar.y() + 8);
        std::optional<ListRow> shown;
        if (!waitUntil(
                [&] {
                    opened = grabMainWindow("open");
                    shown = highlightedRow(opened);
                    return shown.has_value();
                },
                Deadlines::reaction))
            return testing::AssertionFailure() << "the list does not open with a highlighted row; see open.png";
        highlighted = *shown;
        // The list's last three rows, below the highlighted current set's row.
        const int listTop = highlighted.top - row("Standard") * highlighted.height;
        lastRows = QRect(toolbar.x() + 2, listTop + (int(rows.size()) - 3) * highlighted.height, 146,
            3 * highlighted.height);
        return testing::AssertionSuccess();
    }

    // Whether the list's last rows give way to what lies under the list.
    testing::AssertionResult listCloses()
    {
        double changed = 0.0;
        if (waitUntil(
                [&] {
                    changed = Pictures::differingFraction(
                        grabMainWindow("closing").copy(lastRows), opened.copy(lastRows), 8);
                    return changed > 0.3;
                },
                Deadlines::reaction))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the list stays open (its last rows changed by " << changed
                                           << "); see open.png and closing.png";
    }

    // Once the pointer is away and the toolbar has gone (the keyboard beside the staff shows
    // where the box was), whether the staff view's bands differ from those before.
    testing::AssertionResult staffChanges()
    {
        const auto origin = windowArea();
        if (!origin)
            return testing::AssertionFailure() << describeWindows();
        screen().moveTo(origin->x + origin->width + 20, origin->y + origin->height + 20);
        const QRect keys(views[0].right() + 6, toolbar.y() + 2, 40, 16);
        const QRect staff(views[0].x(), toolbar.y(), views[0].width(), views[0].bottom() - toolbar.y());
        const auto changed = [&](const QImage& image) {
            return Pictures::differingFraction(image.copy(staff), before.copy(staff), 8);
        };
        QImage after;
        if (Pictures::waitForSettled([&] { return grabMainWindow("after"); },
                [&](const QImage& image) {
                    return Pictures::differingFraction(image.copy(keys), before.copy(keys), 8) < 0.02
                        && changed(image) > 0.03;
                },
                after))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the staff view changed by " << changed(after)
                                           << "; see before.png and after.png";
    }

    // The current voice-range set that the settings name after File > Exit.
    std::string currentSetAfterQuit()
    {
        if (!choose("File", "Exit") || !waitForExit()) {
            ADD_FAILURE() << "the program does not quit:\n" << describeWindows();
            return {};
        }
        EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
        const std::string written = TestSupport::readFile(world().dataFolder() / "UserSettings.tsy");
        const std::string table = "<AmbitusDataTable current=\"";
        const size_t at = written.find(table);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the settings hold no AmbitusDataTable";
            return {};
        }
        const size_t from = at + table.size();
        return written.substr(from, written.find('"', from) - from);
    }

    std::vector<std::string> rows;
    std::vector<QRect> views;
    QImage before;
    QPoint toolbar;
    // The grab of the list as it opened, and the place of its last rows there.
    QImage opened;
    QRect lastRows;
};

TEST_F(StaffPresetList, AClickOnASetsRowMakesItTheCurrentSet)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int satb = row("SATB");
    ASSERT_GE(satb, 0) << testing::PrintToString(rows);

    ListRow standard;
    ASSERT_TRUE(openList(standard));
    // The current set's row is highlighted; the rows below and above it follow at its height.
    const int y = standard.top + (satb - row("Standard")) * standard.height + standard.height / 2;
    const auto origin = windowArea();
    ASSERT_TRUE(origin) << describeWindows();
    screen().moveTo(origin->x + toolbar.x() + 60, origin->y + y);
    screen().click(origin->x + toolbar.x() + 60, origin->y + y);
    EXPECT_TRUE(listCloses());
    EXPECT_TRUE(staffChanges());
    EXPECT_EQ(currentSetAfterQuit(), "SATB");
}

TEST_F(StaffPresetList, EscapeClosesTheListAndDownAndReturnChooseTheNextSet)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const int standard = row("Standard");
    // The next row that names a set: a category heading between is passed over.
    const auto next = std::find_if(
        rows.begin() + standard + 1, rows.end(), [](const std::string& r) { return r.rfind("  ", 0) == 0; });
    ASSERT_NE(next, rows.end()) << testing::PrintToString(rows);
    const int chosen = int(next - rows.begin());

    ListRow highlighted;
    ASSERT_TRUE(openList(highlighted));
    screen().pressKeys("Escape");
    ASSERT_TRUE(listCloses()) << "Escape";

    ASSERT_TRUE(openList(highlighted));
    screen().pressKeys("Down");
    const int expectedTop = highlighted.top + (chosen - standard) * highlighted.height;
    std::optional<ListRow> moved;
    EXPECT_TRUE(waitUntil(
        [&] {
            moved = highlightedRow(grabMainWindow("down"));
            return moved && moved->top == expectedTop;
        },
        Deadlines::reaction))
        << "the highlight is at " << (moved ? moved->top : -1) << ", not at the row of " << rows[chosen]
        << " (" << expectedTop << "); see down.png";
    screen().pressKeys("Return");
    EXPECT_TRUE(listCloses()) << "Return";
    EXPECT_TRUE(staffChanges());
    EXPECT_EQ(currentSetAfterQuit(), rows[chosen].substr(2));
}

} // namespace
