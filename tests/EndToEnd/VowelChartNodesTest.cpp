// The resonance path nodes of the vowel chart: with nodes on the chart and none of them selected,
// Delete Resonance Path Node is offered and deletes the last node, as the tone generator keeps
// them in the settings that the quit writes; Delete All Resonance Path Nodes takes them all off
// the chart.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QJsonArray>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class VowelChartNodes : public RemoteProgramTest {
protected:
    // Shows the chart and waits until its dock has kept its size; its extents on the screen.
    std::optional<Accessible::Rect> openChart()
    {
        if (!triggerAction("ID_VIEW_VOWELCHART"))
            return std::nullopt;
        // The dock takes its size in steps after it shows: the clicks wait until it has kept it.
        std::optional<Accessible::Rect> chart;
        int unchanged = 0;
        const bool kept = waitUntil(
            [&] {
                const auto dock = vowelChartDock("tone.wav");
                const auto extents = dock ? dock->extents() : std::nullopt;
                const bool same
                    = extents && chart && extents->width == chart->width && extents->height == chart->height;
                unchanged = same ? unchanged + 1 : 0;
                chart = extents;
                return unchanged >= 3 && chart->width > 100 && chart->height > 200;
            },
            Deadlines::reaction, std::chrono::milliseconds(300));
        return kept ? chart : std::nullopt;
    }

    // The chart's place at fractions of its width and height, on the screen.
    static QPoint at(const Accessible::Rect& chart, double x, double y)
    {
        return { chart.x + int(x * chart.width), chart.y + int(y * chart.height) };
    }

    // The settled picture of the chart (the main window's grab, saved as "<name>.png").
    QImage chartPicture(const Accessible::Rect& chart, const std::string& name)
    {
        const auto window = mainWindow();
        const auto origin = window ? window->extents() : std::nullopt;
        if (!origin)
            return {};
        const QRect area(chart.x - origin->x, chart.y - origin->y, chart.width, chart.height);
        QImage last;
        Pictures::waitForSettled([&] { return grabMainWindow(name).copy(area); },
            [](const QImage& image) { return !image.isNull(); }, last);
        return last;
    }

    // A patch around each place, in the chart's picture.
    static std::vector<QImage> patches(
        const QImage& picture, const Accessible::Rect& chart, const std::vector<QPoint>& places)
    {
        std::vector<QImage> out;
        for (const QPoint place : places)
            out.push_back(picture.copy(place.x() - chart.x - 12, place.y() - chart.y - 12, 25, 25));
        return out;
    }

    // The pointer off the chart, where it draws its cursor lines.
    void leaveChart(const Accessible::Rect& chart) { screen().moveTo(chart.x - 50, chart.y + chart.height / 2); }

    // Adds a node at each place with Add Resonance Path Nodes. The clicks reach the program on
    // another road than the commands: each node is seen drawn before the next click and before the
    // command ends the adding.
    testing::AssertionResult addNodes(const Accessible::Rect& chart, const std::vector<QPoint>& places)
    {
        leaveChart(chart);
        const std::vector<QImage> before = patches(chartPicture(chart, "chart-before-nodes"), chart, places);
        if (!triggerAction("ID_VOWELCHART_ADDNODES"))
            return testing::AssertionFailure() << "Add Resonance Path Nodes did not run";
        for (size_t i = 0; i < places.size(); ++i) {
            screen().click(places[i].x(), places[i].y());
            leaveChart(chart);
            const bool drawn = waitUntil(
                [&] {
                    return patches(chartPicture(chart, "chart-adding-nodes"), chart, { places[i] })[0]
                        != before[i];
                },
                Deadlines::reaction);
            if (!drawn)
                return testing::AssertionFailure() << "node " << i + 1 << " is not drawn; see chart-adding-nodes.png";
        }
        if (!triggerAction("ID_VOWELCHART_ADDNODES"))
            return testing::AssertionFailure() << "Add Resonance Path Nodes did not end";
        return testing::AssertionSuccess();
    }

    // Whether action.list shows the command enabled.
    bool enabled(const QString& name)
    {
        for (const QJsonValue& entry : remote.call("action.list").value("result").toArray()) {
            const QJsonObject action = entry.toObject();
            if (action.value("name").toString() == name)
                return action.value("enabled").toBool();
        }
        return false;
    }

    // The resonance path nodes of the tone generator in the settings file.
    int savedNodes()
    {
        std::ifstream in(world().dataFolder() / "UserSettings.tsy", std::ios::binary);
        const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
        const size_t begin = text.find("<ToneGeneratorOptions ");
        const size_t end = text.find("</ToneGeneratorOptions>", begin);
        if (begin == std::string::npos || end == std::string::npos)
            return -1;
        int count = 0;
        for (size_t at = text.find("<Node ", begin); at != std::string::npos && at < end;
             at = text.find("<Node ", at + 1))
            ++count;
        return count;
    }
};

TEST_F(VowelChartNodes, DeleteNodeWithNoneSelectedDeletesTheLastNode)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const std::optional<Accessible::Rect> chart = openChart();
    ASSERT_TRUE(chart) << describeWindows();

    ASSERT_TRUE(addNodes(*chart, { at(*chart, 0.4, 0.3), at(*chart, 0.6, 0.45), at(*chart, 0.5, 0.6) }));
    // A press on the chart's empty bottom edge selects no node.
    const QPoint empty = at(*chart, 0.1, 0.96);
    screen().click(empty.x(), empty.y());

    EXPECT_TRUE(waitUntil([&] { return enabled("ID_VOWELCHART_DELETENODE"); }, Deadlines::reaction))
        << "Delete Resonance Path Node stays disabled with three nodes and none selected";
    ASSERT_TRUE(triggerAction("ID_VOWELCHART_DELETENODE"));

    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_EQ(savedNodes(), 2);
}

TEST_F(VowelChartNodes, DeleteAllPathNodesTakesEveryNodeOffTheChart)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const std::optional<Accessible::Rect> chart = openChart();
    ASSERT_TRUE(chart) << describeWindows();
    const std::vector<QPoint> nodes { at(*chart, 0.4, 0.3), at(*chart, 0.6, 0.45) };
    leaveChart(*chart);
    const std::vector<QImage> before = patches(chartPicture(*chart, "chart-before"), *chart, nodes);

    ASSERT_TRUE(addNodes(*chart, nodes));
    // A press on the chart's empty bottom edge selects no node; the lines of the pressed pair of
    // resonances go there, away from the nodes.
    const QPoint empty = at(*chart, 0.1, 0.96);
    screen().click(empty.x(), empty.y());
    leaveChart(*chart);

    ASSERT_TRUE(triggerAction("ID_VOWELCHARTCONTEXT_DELETE_ALL_PATHNODES"));
    std::vector<QImage> after;
    EXPECT_TRUE(waitUntil(
        [&] {
            after = patches(chartPicture(*chart, "chart-after"), *chart, nodes);
            return after == before;
        },
        Deadlines::reaction))
        << "the nodes stay on the chart; see chart-after.png";
    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_EQ(savedNodes(), 0);
}

} // namespace
