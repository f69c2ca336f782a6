// The vowel chart's dock from outside: under the profile box it shows the chart's tool bar with
// the commands Record Sound Generator, Add Resonance Path Nodes, Delete Resonance Path Node, Show
// Harmonic Matrix, Delete All Rulers and Open Sound Generator, in that order from left to right
// and above the chart, and a press on one of its buttons runs its command.
#include "GuideProgramTest.h"

#include "Polling.h"

#include <optional>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> toolBarCommands = { "Record Sound Generator", "Add Resonance Path Nodes",
    "Delete Resonance Path Node", "Show Harmonic Matrix", "Delete All Rulers", "Open Sound Generator…" };

class VowelChartToolBar : public GuideProgramTest {
protected:
    // The main window's shown frame that lies beside the document's views: the vowel chart's dock.
    std::optional<Accessible> dock() const
    {
        const auto window = mainWindow();
        const auto views = viewsExtents();
        if (!window || !views)
            return std::nullopt;
        const QRect viewsRect(views->x, views->y, views->width, views->height);
        return window->find(
            [&](const Accessible& node) {
                if (node.role() != ATSPI_ROLE_FRAME || !node.showing())
                    return false;
                const auto area = node.extents();
                return area && !QRect(area->x, area->y, area->width, area->height).intersects(viewsRect);
            },
            1);
    }

    // The dock's shown button of that name.
    static std::optional<Accessible> button(const Accessible& dock, const std::string& name)
    {
        return dock.find([&](const Accessible& n) {
            const AtspiRole role = n.role();
            // A command that can be checked is a check box.
            return (role == ATSPI_ROLE_PUSH_BUTTON || role == ATSPI_ROLE_CHECK_BOX) && n.name() == name
                && n.showing();
        });
    }
};

TEST_F(VowelChartToolBar, TheDockShowsTheChartsCommandsAboveTheChart)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    const std::optional<QRect> plot = openVowelChart();
    ASSERT_TRUE(plot) << describeWindows();
    const std::optional<Accessible> chartDock = dock();
    ASSERT_TRUE(chartDock) << describeWindows();
    const auto dockArea = chartDock->extents();
    const auto window = mainWindow()->extents();
    ASSERT_TRUE(dockArea && window);
    const QRect dockRect(dockArea->x, dockArea->y, dockArea->width, dockArea->height);
    const int plotTop = window->y + plot->top();

    int previousRight = -1;
    for (const std::string& name : toolBarCommands) {
        std::optional<Accessible> found;
        ASSERT_TRUE(
            waitUntil([&] { return (found = button(*chartDock, name)).has_value(); }, Deadlines::reaction))
            << "no shown button \"" << name << "\" in the dock:\n"
            << chartDock->describe(10);
        const auto area = found->extents();
        ASSERT_TRUE(area);
        const QRect rect(area->x, area->y, area->width, area->height);
        EXPECT_TRUE(dockRect.contains(rect)) << name << " stands outside the dock";
        EXPECT_LE(rect.bottom(), plotTop) << name << " stands in the chart";
        EXPECT_GT(rect.left(), previousRight) << name << " is not right of the command before it";
        previousRight = rect.right();
    }

    // A press on Show Harmonic Matrix turns the matrix off, as the command does.
    ASSERT_TRUE(isChecked("ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX"));
    const std::optional<Accessible> matrix = button(*chartDock, "Show Harmonic Matrix");
    ASSERT_TRUE(matrix && matrix->doAction());
    EXPECT_TRUE(waitUntil(
        [&] { return !isChecked("ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX"); }, Deadlines::reaction))
        << "Show Harmonic Matrix stays on after a press on its button";
}

} // namespace
