// The vowel chart and the document from outside: the chart draws the document's first two
// rulers as a vertical line at the first one's frequency and a horizontal line at the second
// one's, so that a press where the two lines cross gives the tone generator exactly that pair of
// resonances (read from the settings file the program leaves); and Add Resonance Path Nodes is
// checked while the chart is in add-nodes mode, whether the command or the chart itself (a
// double-click) changed the mode. The lines of a ruler pair also find the row of 2000 Hz, where the
// chart's F2 axis shows its label, flat under the title stacked at the axis's top.
#include "GuideProgramTest.h"

#include "Pictures.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

class VowelChartRulers : public GuideProgramTest {
protected:
    void openChart() { ASSERT_TRUE(openVowelChart()) << describeWindows(); }
};

TEST_F(VowelChartRulers, ThePairUnderTheRulerLinesIsThePairOfTheRulers)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    ASSERT_NO_FATAL_FAILURE(openChart());
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    leaveThePointerAside();
    const QImage without
        = settledVowelChart("chart-without-rulers", [](const QImage& image) { return !image.isNull(); });
    ASSERT_FALSE(without.isNull());

    // Two rulers placed in the spectrogram: a first resonance and a second one, away from the
    // chart's vowels.
    placeRulers(rows, { 420.0, 1250.0 });
    const std::vector<double> rulers = savedSliders().freeRulers;
    ASSERT_EQ(rulers.size(), 2u);
    leaveThePointerAside();
    std::optional<QPoint> lines;
    const QImage with = settledVowelChart("chart-with-rulers",
        [&](const QImage& image) { return (lines = rulerCrossing(without, image)).has_value(); });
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

// The label of 2000 Hz stands flat at its row, under the title stacked at the axis's top; a title
// turned along the axis covered every label above 1000 Hz.
TEST_F(VowelChartRulers, TheSecondResonanceAxisLabels2000HzFlatAtItsRow)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    ASSERT_NO_FATAL_FAILURE(openChart());
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    leaveThePointerAside();
    const QImage without
        = settledVowelChart("chart-without-rulers", [](const QImage& image) { return !image.isNull(); });
    ASSERT_FALSE(without.isNull());
    placeRulers(rows, { 420.0, 2000.0 });
    leaveThePointerAside();
    std::optional<QPoint> lines;
    settledVowelChart("chart-with-rulers",
        [&](const QImage& image) { return (lines = rulerCrossing(without, image)).has_value(); });
    ASSERT_TRUE(lines) << "no ruler lines across the chart; see chart-with-rulers.png";
    const int row2000 = lines->y();

    // The axis line: the first column, left of the ruler at 420 Hz, that differs from the chart's
    // background over most of its height.
    const QRgb background = without.pixel(lines->x() / 2, without.height() / 2);
    const auto ink = [&](int x, int y) { return without.pixel(x, y) != background; };
    int axis = -1;
    for (int x = 0; x < lines->x() && axis < 0; ++x) {
        int n = 0;
        for (int y = 0; y < without.height(); ++y)
            n += ink(x, y) ? 1 : 0;
        if (n > without.height() / 2)
            axis = x;
    }
    ASSERT_GT(axis, 10) << "no axis line; see chart-without-rulers.png";
    // The runs of rows with ink left of the ticks, and the one at the row of 2000 Hz.
    int top = -1;
    int bottom = -1;
    int left = axis;
    int right = -1;
    for (int y = 0; y < without.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < axis - 4; ++x) {
            if (ink(x, y)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first < 0) {
            if (top >= 0 && bottom >= row2000)
                break;
            top = -1;
            continue;
        }
        if (top < 0) {
            top = y;
            left = first;
            right = last;
        }
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    ASSERT_GE(top, 0) << "no ink beside the axis; see chart-without-rulers.png";
    EXPECT_LE(top, row2000) << "nothing beside the axis at the row of 2000 Hz; see chart-without-rulers.png";
    EXPECT_GE(bottom, row2000)
        << "nothing beside the axis at the row of 2000 Hz; see chart-without-rulers.png";
    EXPECT_LT(bottom - top, 20)
        << "more than a line of text at the row of 2000 Hz; see chart-without-rulers.png";
    EXPECT_GT(right - left, bottom - top)
        << "the text at the row of 2000 Hz does not run across; see chart-without-rulers.png";
}

} // namespace
