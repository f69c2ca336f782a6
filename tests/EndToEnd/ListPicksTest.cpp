// A row picked with the pointer in the open list of a drop-down is taken: the Logging Level of the
// Advanced Settings grid, and the Codec of the clock-drift reference dialog, the last drop-down
// of its window. Before, the press on the list closed it as a press outside the drop-down, and the
// value stayed as it was (only the arrow keys chose).
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <QJsonArray>

#include <optional>
#include <string>

namespace {

bool isShowing(const Accessible& node, AtspiRole role, const std::string& name)
{
    return node.role() == role && node.name() == name && node.showing();
}

std::optional<QPoint> middleOf(const Accessible& node)
{
    const auto place = node.extents();
    if (!place || place->width < 1 || place->height < 1)
        return std::nullopt;
    return QPoint(place->x + place->width / 2, place->y + place->height / 2);
}

class ListPicks : public RemoteProgramTest {
protected:
    // Clicks the opener (again while no list shows) until the open list shows the row.
    std::optional<Accessible> openTheList(QPoint opener, const std::string& row)
    {
        std::optional<Accessible> item;
        for (int attempt = 0; attempt < 3 && !item; ++attempt) {
            screen().click(opener.x(), opener.y());
            waitUntil([&] { return (item = shownListRow(row)).has_value(); }, Deadlines::reaction / 3);
        }
        return item;
    }

    // Points at the row of the open list and clicks it, as often as the list stays open (a release
    // within the double-click time of the opening press is not taken as a pick).
    testing::AssertionResult pick(const std::string& row)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<Accessible> item = shownListRow(row);
            if (!item)
                return attempt > 0 ? testing::AssertionSuccess()
                                   : testing::AssertionFailure() << "no open list shows \"" << row << "\"";
            const std::optional<QPoint> middle = middleOf(*item);
            if (!middle)
                return testing::AssertionFailure() << "the row \"" << row << "\" has no place";
            screen().moveTo(middle->x() - 2, middle->y());
            screen().click(middle->x(), middle->y());
            if (waitUntil([&] { return !shownListRow(row).has_value(); }, Deadlines::reaction / 3))
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the list with \"" << row << "\" stays open";
    }

    // The grid's value cell beside the showing row of that name in the Settings window.
    std::optional<Accessible> valueCellOf(const std::string& name) const
    {
        const std::optional<Accessible> settings = window("Settings");
        const auto grid = settings
            ? settings->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_TREE && n.showing(); })
            : std::nullopt;
        if (!grid)
            return std::nullopt;
        const std::vector<Accessible> cells = grid->children();
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            if (isShowing(cells[i], ATSPI_ROLE_TABLE_CELL, name))
                return cells[i + 1];
        }
        return std::nullopt;
    }

    bool cellReads(const std::string& name, const std::string& value) const
    {
        const std::optional<Accessible> cell = valueCellOf(name);
        return cell && cell->name() == value;
    }
};

TEST_F(ListPicks, ALoggingLevelPickedWithThePointerInTheAdvancedSettingsGridIsTheLogsLevel)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_NO_FATAL_FAILURE(showSettingsPage("Advanced Settings"));
    ASSERT_TRUE(waitUntil([&] { return cellReads("Logging Level", "Messages"); }, Deadlines::reaction))
        << describeWindows();

    // A click on the value starts its editor, a click on the editor's arrow opens its list.
    const std::optional<Accessible> cell = valueCellOf("Logging Level");
    const auto place = cell->extents();
    ASSERT_TRUE(place);
    const int middle = place->y + place->height / 2;
    screen().click(place->x + place->width / 3, middle);
    const std::optional<Accessible> debug = openTheList(QPoint(place->x + place->width - 8, middle), "Debug");
    ASSERT_TRUE(debug) << describeWindows();
    ASSERT_TRUE(pick("Debug"));
    EXPECT_TRUE(waitUntil([&] { return cellReads("Logging Level", "Debug"); }, Deadlines::reaction))
        << describeWindows();

    // The page shows the log's own level when it opens again.
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction));
    ASSERT_NO_FATAL_FAILURE(showSettingsPage("Advanced Settings"));
    EXPECT_TRUE(waitUntil([&] { return cellReads("Logging Level", "Debug"); }, Deadlines::reaction))
        << describeWindows();
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

TEST_F(ListPicks, ACodecPickedWithThePointerInTheClockDriftDialogIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(choose("Help", "Open Sample File…")) << describeWindows();
    ASSERT_TRUE(waitUntil([&] { return window("Sample Library").has_value(); }, Deadlines::reaction))
        << describeWindows();
    const std::optional<Accessible> library = window("Sample Library");
    const auto generated = [&] {
        return library->find([](const Accessible& n) {
            return isShowing(n, ATSPI_ROLE_TABLE_CELL, "Clock drift reference video…");
        });
    };
    ASSERT_TRUE(waitUntil([&] { return generated().has_value(); }, Deadlines::reaction))
        << library->describe(4);
    const std::optional<QPoint> row = middleOf(*generated());
    ASSERT_TRUE(row);
    screen().click(row->x(), row->y());
    ASSERT_TRUE(
        waitUntil([&] { return generated() && generated()->has(ATSPI_STATE_SELECTED); }, Deadlines::reaction))
        << library->describe(4);
    ASSERT_TRUE(pressButton("Sample Library", "Open"));
    const std::string title = "Generate Clock Drift Reference";
    ASSERT_TRUE(waitUntil([&] { return window(title).has_value(); }, Deadlines::reaction))
        << describeWindows();

    const std::optional<Accessible> dialog = window(title);
    const auto control = [&](AtspiRole role, const std::string& name) {
        return dialog->find([&](const Accessible& n) { return isShowing(n, role, name); });
    };
    const std::optional<Accessible> codec = control(ATSPI_ROLE_COMBO_BOX, "H.264 (plays everywhere)");
    ASSERT_TRUE(codec) << dialog->describe(6);
    ASSERT_TRUE(control(ATSPI_ROLE_LABEL, "509 MB")) << dialog->describe(6);
    const std::optional<QPoint> opener = middleOf(*codec);
    ASSERT_TRUE(opener);
    ASSERT_TRUE(openTheList(*opener, "H.265 (smaller files)")) << describeWindows();
    ASSERT_TRUE(pick("H.265 (smaller files)"));
    EXPECT_TRUE(waitUntil([&] { return codec->name() == "H.265 (smaller files)"; }, Deadlines::reaction))
        << dialog->describe(6);
    // The estimates follow the codec.
    EXPECT_TRUE(
        waitUntil([&] { return control(ATSPI_ROLE_LABEL, "342 MB").has_value(); }, Deadlines::reaction))
        << dialog->describe(6);
    EXPECT_TRUE(control(ATSPI_ROLE_LABEL, "clockDrift_1080p_120Hz_5m_h265.mp4")) << dialog->describe(6);
    ASSERT_TRUE(pressButton(title, "Cancel"));
    EXPECT_TRUE(waitUntil([&] { return !window(title).has_value(); }, Deadlines::reaction))
        << describeWindows();
}

} // namespace
