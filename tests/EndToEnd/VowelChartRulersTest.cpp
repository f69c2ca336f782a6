// The vowel chart and the document from outside: the chart draws the document's first two
// rulers as a vertical line at the first one's frequency and a horizontal line at the second
// one's, so that a press where the two lines cross gives the tone generator exactly that pair of
// resonances (read from the settings file the program leaves); and Add Resonance Path Nodes is
// checked while the chart is in add-nodes mode, whether the command or the chart itself (a
// double-click) changed the mode.
#include "GuideProgramTest.h"

#include "Pictures.h"

#include <QJsonArray>

#include <cmath>
#include <optional>
#include <vector>

namespace {

class VowelChartRulers : public GuideProgramTest {
protected:
    void openChart() { ASSERT_TRUE(openVowelChart()) << describeWindows(); }

    // The chart's plot once it settles in a picture for which the condition holds.
    template <typename Condition> QImage chart(const std::string& name, Condition&& condition)
    {
        const QRect plot = vowelChartPlot().value_or(QRect());
        QImage last;
        const bool settled = Pictures::waitForSettled(
            [&] { return grabMainWindow(name).copy(plot); }, condition, last);
        return settled ? last : QImage();
    }

    // The column and the row across which two pictures of the chart differ over most of its height
    // and width: the lines a ruler pair adds.
    static std::optional<QPoint> crossing(const QImage& without, const QImage& with)
    {
        if (without.size() != with.size())
            return std::nullopt;
        int bestColumn = -1;
        int bestRow = -1;
        int columnCount = 0;
        int rowCount = 0;
        for (int x = 0; x < with.width(); ++x) {
            int n = 0;
            for (int y = 0; y < with.height(); ++y)
                n += without.pixel(x, y) != with.pixel(x, y) ? 1 : 0;
            if (n > columnCount)
                columnCount = n, bestColumn = x;
        }
        for (int y = 0; y < with.height(); ++y) {
            int n = 0;
            for (int x = 0; x < with.width(); ++x)
                n += without.pixel(x, y) != with.pixel(x, y) ? 1 : 0;
            if (n > rowCount)
                rowCount = n, bestRow = y;
        }
        if (columnCount < with.height() * 6 / 10 || rowCount < with.width() * 6 / 10)
            return std::nullopt;
        return QPoint(bestColumn, bestRow);
    }

    void leaveThePointerAside()
    {
        const auto window = mainWindow();
        const auto area = window ? window->extents() : std::nullopt;
        if (area)
            screen().moveTo(area->x + area->width + 50, area->y + area->height + 50);
    }
};

TEST_F(VowelChartRulers, ThePairUnderTheRulerLinesIsThePairOfTheRulers)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    ASSERT_NO_FATAL_FAILURE(openChart());
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    leaveThePointerAside();
    const QImage without = chart("chart-without-rulers", [](const QImage& image) { return !image.isNull(); });
    ASSERT_FALSE(without.isNull());

    // Two rulers placed in the spectrogram: a first resonance and a second one, away from the
    // chart's vowels.
    for (const double hz : { 420.0, 1250.0 }) {
        const QPoint at = toScreen({ spectrogramColumn(), int(std::lround(rows.rowOf(hz))) });
        screen().moveTo(at.x(), at.y());
        remote.call("app.waitIdle");
        remote.result("action.trigger", { { "name", "ID_FREQSCALE_NEWRULER" } });
    }
    const std::vector<double> rulers = savedSliders().freeRulers;
    ASSERT_EQ(rulers.size(), 2u);
    leaveThePointerAside();
    std::optional<QPoint> lines;
    const QImage with = chart("chart-with-rulers", [&](const QImage& image) {
        return (lines = crossing(without, image)).has_value();
    });
    ASSERT_TRUE(lines) << "no ruler lines across the chart; see chart-with-rulers.png";

    // A press where the lines cross gives the generator the pair there.
    const QRect plot = vowelChartPlot().value_or(QRect());
    const QPoint press = toScreen(plot.topLeft() + *lines);
    screen().click(press.x(), press.y());
    remote.call("app.waitIdle");
    remote.call("app.quit", { { "discardChanges", true } });
    ASSERT_TRUE(waitForExit()) << describeWindows();
    const std::vector<SavedResonance> saved = savedResonances();
    ASSERT_GE(saved.size(), 2u) << "no resonances in the settings file";
    // A pixel of the chart's axes is well under two per cent of a frequency.
    for (size_t k = 0; k < 2; ++k)
        EXPECT_NEAR(saved[k].frequency / rulers[k], 1.0, 0.02) << saved[k].frequency << " Hz for the ruler at " << rulers[k];
}

TEST_F(VowelChartRulers, AddResonancePathNodesIsCheckedWhileItsModeIsOn)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    ASSERT_NO_FATAL_FAILURE(openChart());
    const auto command = [&] {
        const QJsonArray actions = remote.call("action.list").value("result").toArray();
        for (const QJsonValue& entry : actions) {
            if (entry.toObject().value("name").toString() == "ID_VOWELCHART_ADDNODES")
                return entry.toObject();
        }
        return QJsonObject();
    };
    const auto checkedBecomes = [&](bool on) {
        return waitUntil([&] { return command().value("checked").toBool() == on; }, Deadlines::reaction);
    };
    EXPECT_TRUE(command().value("checkable").toBool());
    EXPECT_FALSE(command().value("checked").toBool());

    remote.result("action.trigger", { { "name", "ID_VOWELCHART_ADDNODES" } });
    EXPECT_TRUE(checkedBecomes(true)) << "the mode is on";
    // A click adds a node and keeps the mode; a double-click in the chart leaves it.
    const QRect plot = vowelChartPlot().value_or(QRect());
    const QPoint inside = toScreen(plot.center());
    screen().click(inside.x(), inside.y());
    remote.call("app.waitIdle");
    EXPECT_TRUE(command().value("checked").toBool()) << "the mode stays on after adding a node";
    const QPoint elsewhere = toScreen(plot.center() + QPoint(plot.width() / 5, -plot.height() / 5));
    screen().click(elsewhere.x(), elsewhere.y());
    screen().click(elsewhere.x(), elsewhere.y());
    EXPECT_TRUE(checkedBecomes(false)) << "a double-click leaves the mode";

    remote.result("action.trigger", { { "name", "ID_VOWELCHART_ADDNODES" } });
    EXPECT_TRUE(checkedBecomes(true));
    remote.result("action.trigger", { { "name", "ID_VOWELCHART_ADDNODES" } });
    EXPECT_TRUE(checkedBecomes(false)) << "the command leaves the mode again";
}

} // namespace
