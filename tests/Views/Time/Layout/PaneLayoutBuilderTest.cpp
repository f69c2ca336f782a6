// The pane layout over a table of view combinations: which items get
// rectangles, that the windows do not overlap and stay inside the client,
// lane rows, the adjusted visibility mask and sizes solved for a wanted
// view size.
#include "Views/Time/Layout/PaneLayoutBuilder.h"

#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Layout/LayoutSizeSource.h"
#include "Views/Time/Layout/WindowLayoutManager.h"
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace {

using Layout = Options::WindowLayout;

// Stands in for the two ambitus views with a size that does not change, so the tests know the
// column width in advance; the 30 given to ambitus comes back as the width of item 5.
class FixedSize : public LayoutSizeSource {
public:
    explicit FixedSize(int size)
        : size(size)
    {
    }
    int layoutSize() override { return size; }
    int size;
};

// Regions that hold other items, and the strip laid over a divider.
const std::set<int> containerItems { 13, 14, 31, 32, 45, 37 };

// Formats a rectangle for failure messages. Four ints of at most 11 characters each plus the
// punctuation need 52 bytes with the terminator, so the buffer does not cut the text.
std::string describe(const LayoutRect& r)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d)-(%d,%d)", r.x1, r.y1, r.x2, r.y2);
    return text;
}

// The comparisons are strict because x2 and y2 lie one past the last pixel: rectangles that merely
// share an edge, such as 0..30 and 30..60, do not overlap.
bool overlaps(const LayoutRect& a, const LayoutRect& b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

class PaneLayout : public ::testing::Test {
protected:
    // The calculators struct holds plain pointers to the fixture's own members. These are
    // constructed before the constructor body runs and live as long as the fixture, so each
    // builder can use them.
    PaneLayout()
    {
        calculators.time = &timeCalc;
        calculators.intensity = &intensityCalc;
        calculators.frequency = &frequencyCalc;
        calculators.spectrumFrequency = &spectrumFrequencyCalc;
        calculators.waveAmplitude = &waveAmplitudeCalc;
        calculators.rulerAmplitude = &rulerAmplitudeCalc;
        timeCalc.setHorizontal(true);
    }

    // Lays the panes out into the shared manager, which rect(), height() and width() then read,
    // and returns the mask as the builder adjusted it. A test that builds twice must copy the
    // rectangles it wants to compare before the second call.
    uint32_t build(
        const QRect& client, uint32_t visibility, int lanes, int stackPosition = 0, bool video = false)
    {
        PaneLayoutBuilder builder(options, client, options.windowLayout, manager, visibility, video, 1.0,
            stackPosition, lanes, &ambitus, &spectrumAmbitus, calculators);
        // Has to be set before build() runs.
        builder.hasVideo = video;
        return builder.build();
    }

    LayoutRect rect(int id) const { return manager.itemAtConst(id).rect; }
    int height(int id) const { return rect(id).y2 - rect(id).y1; }
    int width(int id) const { return rect(id).x2 - rect(id).x1; }

    // Checks each item that has an area against the client bounds, and each pair of items that
    // hold no others against each other. Failures carry the label, so a row of a table can be told
    // from the next.
    void expectSoundLayout(const QRect& client, const std::string& label)
    {
        // Sorting the corners first lets a reversed client be checked with the same bounds as an
        // ordinary one. The QRect corners are inclusive pixels, whereas the LayoutRect compared
        // below ends one past them.
        const LayoutRect outer = WindowLayoutManager::fromQRect(
            QRect(QPoint(std::min(client.left(), client.right()), std::min(client.top(), client.bottom())),
                QPoint(std::max(client.left(), client.right()), std::max(client.top(), client.bottom()))));
        for (int id = 0; id < manager.itemCount(); ++id) {
            const LayoutRect r = rect(id);
            if (r.isEmpty())
                continue;
            EXPECT_TRUE(r.x1 >= outer.x1 && r.y1 >= outer.y1 && r.x2 <= outer.x2 && r.y2 <= outer.y2)
                << label << ": item " << id << " " << describe(r);
            // This test stands after the bounds check on purpose: container items must still lie
            // inside the client, but they naturally cover the items within them and would fail the
            // pair check.
            if (containerItems.count(id))
                continue;
            // Starting at id + 1 compares each pair once and keeps an item from being compared
            // with itself.
            for (int other = id + 1; other < manager.itemCount(); ++other) {
                if (containerItems.count(other) || rect(other).isEmpty())
                    continue;
                EXPECT_FALSE(overlaps(r, rect(other))) << label << ": items " << id << " " << describe(r)
                                                       << " and " << other << " " << describe(rect(other));
            }
        }
    }

    // The builder works on these options directly and writes raised pane fractions back into them,
    // so a change made by one build is still there for the next build of the same test.
    Options::KalventGraphOptions options { true };
    WindowLayoutManager manager { 0 };
    ScaleWindowSizeCalculator timeCalc { 0 };
    ScaleWindowSizeCalculator intensityCalc { 4 };
    ScaleWindowSizeCalculator frequencyCalc { 3 };
    ScaleWindowSizeCalculator spectrumFrequencyCalc { 3 };
    AmplitudeScaleWindowSizeCalculator waveAmplitudeCalc;
    AmplitudeScaleWindowSizeCalculator rulerAmplitudeCalc;
    PaneLayoutBuilder::Calculators calculators;
    FixedSize ambitus { 30 };
    FixedSize spectrumAmbitus { 24 };
};

// One row of the table: the options to set, the lanes and mask to build with, and a name for the
// failure messages.
struct Combination {
    const char* name;
    unsigned displayMode; // 1 spectrum only, 2 spectrogram only, 3 both
    bool spectrogramVertical;
    bool spectrumVertical;
    bool stacked;
    int lanes;
    uint32_t visibility;
    // 0 builds without a video; with 1 to 4 item 12 gets a rectangle if the mask has the video
    // bit, and with 5 it stays empty.
    int videoPlacement;
};

// The view and scale bits that the table switches on together; rows clear single bits from it.
// WaveViewPresentBit is not listed, since the test looks for it in the mask that build() returns.
constexpr uint32_t kAll = Layout::PianoBit | Layout::AmbitusViewBit | Layout::FrequencyViewScaleBit
    | Layout::TimeRulerBit | Layout::WaveViewScaleBit | Layout::IntensityScaleBit | Layout::FrequencyScaleBit
    | Layout::WaveViewBit | Layout::VideoViewBit | Layout::PanelBit15 | Layout::TimelineTimeScaleBit
    | Layout::SpectrumPianoBit | Layout::SpectrumAmbitusViewBit | Layout::ColorLegendBit;

// The rows run one after another on one fixture, so a new column must also be assigned in the loop
// below, or its value would carry over from the row before.
const Combination combinations[] = {
    { "defaults", 3, true, true, true, 1, Layout::defaultVisibility, 0 },
    { "spectrogram only, two lanes", 2, true, true, true, 2, kAll, 0 },
    { "both side by side, four lanes", 3, true, true, true, 4, kAll, 0 },
    { "spectrum only vertical", 1, true, true, true, 1, kAll, 0 },
    { "spectrum only horizontal", 1, true, false, true, 3, kAll, 0 },
    { "horizontal frequency, both", 3, false, false, true, 2, kAll, 0 },
    { "horizontal frequency, spectrogram", 2, false, false, true, 1, kAll, 0 },
    { "mixed stacked", 3, true, false, true, 2, kAll, 0 },
    { "mixed side by side", 3, true, false, false, 3, kAll, 0 },
    { "video column", 3, true, true, true, 2, kAll, 1 },
    { "video top row", 2, true, true, true, 1, kAll, 2 },
    { "video in the wave corner", 3, true, true, true, 1, kAll, 3 },
    { "video in the ruler", 3, true, true, true, 2, kAll, 4 },
    { "video placed elsewhere", 3, true, true, true, 2, kAll, 5 },
    { "video without its bit", 3, true, true, true, 2, kAll & ~Layout::VideoViewBit, 1 },
    { "no wave view, no ruler", 3, true, true, true, 1, kAll & ~(Layout::WaveViewBit | Layout::TimeRulerBit),
        0 },
    { "bare views", 2, true, true, true, 1, 0, 0 },
};

TEST_F(PaneLayout, CombinationsTileTheClientWithoutOverlaps)
{
    const QRect client(0, 0, 1200, 800);
    for (const Combination& c : combinations) {
        options.setAnalyzerDisplayMode(c.displayMode);
        options.windowLayout.setSpectrogramFrequencyVertical(c.spectrogramVertical);
        options.windowLayout.setSpectrumFrequencyVertical(c.spectrumVertical);
        options.windowLayout.horzSpectrumStacked = c.stacked;
        options.windowLayout.videoPlacement = c.videoPlacement;
        // The stack position stays 0 here; its effect on the ruler's side has a test of its own.
        const uint32_t mask = build(client, c.visibility, c.lanes, 0, c.videoPlacement != 0);
        expectSoundLayout(client, c.name);

        const bool both = c.displayMode == 3;
        // Item 2 is filled in each display mode, even with the spectrum alone; item 3 is needed
        // just for the second view when both are shown.
        EXPECT_FALSE(rect(2).isEmpty()) << c.name;
        EXPECT_EQ(!rect(3).isEmpty(), both) << c.name;
        const bool wave = c.visibility & Layout::WaveViewBit;
        // Runs over all four possible lanes, not just those of the row, so that rectangles for
        // lanes beyond the count are caught too. With two lanes, items 52 and 53 must have an area
        // and 54 and 55 must be empty.
        for (int lane = 0; lane < 4; ++lane) {
            EXPECT_EQ(!rect(52 + lane).isEmpty(), wave && lane < c.lanes) << c.name << " lane " << lane;
            // Without the scale bit there is no amplitude scale whose axis length could be
            // compared with its lane.
            if (wave && lane < c.lanes && (c.visibility & Layout::FrequencyScaleBit) == 0)
                continue;
            // Scale item 48 + lane belongs to wave item 52 + lane, so with two lanes 48 is
            // compared with 52 and 49 with 53. A single lane is covered by the default layout
            // test.
            if (wave && lane < c.lanes && c.lanes > 1)
                EXPECT_EQ(manager.itemAtConst(48 + lane).axisLength, height(52 + lane)) << c.name;
        }
        const bool ruler = c.visibility & Layout::TimeRulerBit;
        EXPECT_EQ(!rect(6).isEmpty(), ruler) << c.name;
        // A video and its bit are not enough: placement 5 leaves item 12 empty, and so does
        // placement 1 when the bit is cleared.
        const bool videoPlaced = c.videoPlacement >= 1 && c.videoPlacement <= 4;
        EXPECT_EQ(!rect(12).isEmpty(), videoPlaced && (c.visibility & Layout::VideoViewBit)) << c.name;
        EXPECT_EQ((mask & Layout::WaveViewPresentBit) != 0, wave) << c.name;
        // Only the horizontal layout turns the time-scale bit on again beside the intensity scale.
        if (c.displayMode == 1 && c.spectrumVertical)
            EXPECT_EQ(mask & Layout::FrequencyViewScaleBit, 0u) << c.name;
    }
}

// Pins the exact neighbours of one plain layout, where the table test asks just for a sound one.
// Rectangles end one past their last pixel, so two items touch when the end of one equals the
// start of the other.
TEST_F(PaneLayout, DefaultLayoutPlacesScalesBesideTheirViews)
{
    options.setAnalyzerDisplayMode(2);
    const QRect client(0, 0, 1000, 700);
    build(client, kAll, 1);
    // Ambitus, keyboard, frequency scale and spectrogram from the left; the time scale under it.
    EXPECT_EQ(width(5), 30);
    EXPECT_EQ(rect(4).x1, rect(5).x2);
    EXPECT_EQ(rect(0).x1, rect(4).x2);
    EXPECT_EQ(rect(0).x2, rect(2).x1);
    EXPECT_EQ(rect(0).y1, rect(2).y1);
    EXPECT_EQ(rect(0).y2, rect(2).y2);
    // The frequency scale and the wave amplitude scale stand in one column, so its width is the
    // larger of their two label extents; item 48 is checked for the same width further down.
    EXPECT_EQ(width(0),
        std::max(frequencyCalc.requiredLabelExtent(false), waveAmplitudeCalc.requiredLabelExtent(false)));
    EXPECT_EQ(rect(7).y1, rect(2).y2);
    EXPECT_EQ(height(7), timeCalc.requiredLabelExtent(true));
    // The client starts at x 0, so the spectrogram's left edge is also the width of the columns
    // beside it. With this inset the time axis begins where the spectrogram does.
    EXPECT_EQ(manager.itemAtConst(7).leadingInset, rect(2).x1);
    // The wave lane lines up with the spectrogram, its amplitude scale with the frequency scale.
    EXPECT_EQ(rect(52).x1, rect(2).x1);
    EXPECT_EQ(width(48), width(0));
    EXPECT_EQ(manager.itemAtConst(48).axisLength, height(52));
    // Time ruler below with its time scale and amplitude column.
    EXPECT_GT(rect(6).y1, rect(2).y2);
    // QRect::bottom() is the last row, 699 here, while y2 is one past it, hence the + 1.
    EXPECT_EQ(rect(34).y2, client.bottom() + 1);
    EXPECT_EQ(manager.itemAtConst(23).axisLength, height(6));
    EXPECT_EQ(manager.itemAtConst(34).leadingInset, 12);
    EXPECT_EQ(width(30), 0);
    // Handle strips between the areas.
    EXPECT_EQ(height(24), 5);
    EXPECT_EQ(height(33), 5);
}

// Rows may shrink by at most one pixel from one to the next and may not grow, so spare pixels go
// to the upper rows: 100 pixels over three lanes may give 34, 33, 33 but not 33, 33, 34.
TEST_F(PaneLayout, LaneRowsShareTheRemainderFromTheTop)
{
    options.setAnalyzerDisplayMode(2);
    for (int lanes : { 2, 3, 4 }) {
        build(QRect(0, 0, 900, 731), kAll, lanes);
        int total = 0;
        // Larger than any row of this client, so that the first row passes the upper bound; the
        // lower bound below recognises the same value and falls back to 0.
        int previous = 1 << 20;
        // The first lane's row has an id apart from the others, and so has its scale: items 23,
        // 60, 61 and 62 go with these four rows in order.
        const int rulerIds[] = { 6, 57, 58, 59 };
        for (int k = 0; k < lanes; ++k) {
            const int h = height(rulerIds[k]);
            EXPECT_LE(h, previous) << lanes;
            EXPECT_GE(h, previous == 1 << 20 ? 0 : previous - 1) << lanes;
            EXPECT_EQ(manager.itemAtConst(k == 0 ? 23 : 59 + k).axisLength, h) << lanes;
            previous = h;
            total += h;
        }
        const LayoutRect first = rect(rulerIds[0]);
        // The span from the first top to the last bottom equals the summed heights when the rows
        // follow each other without a gap.
        EXPECT_EQ(rect(rulerIds[lanes - 1]).y2 - first.y1, total) << lanes;
    }
}

// Three builds on one fixture, each with another mode or mask, show how the returned mask differs
// from the requested one.
TEST_F(PaneLayout, AdjustsTheMaskAndRaisesSmallPaneFractions)
{
    options.windowLayout.waveViewHeight2 = 0.05;
    options.windowLayout.timeRulerHeight2 = 0.01;
    options.setAnalyzerDisplayMode(3);
    options.windowLayout.setSpectrogramFrequencyVertical(false);
    const uint32_t onlyIntensity = Layout::IntensityScaleBit | Layout::WaveViewBit;
    const uint32_t mask = build(QRect(0, 0, 800, 600), onlyIntensity, 1);
    // Read from the options, not from the layout: the builder stores the raised fraction, here
    // 0.05 to 0.1, back where it found it.
    EXPECT_DOUBLE_EQ(options.windowLayout.waveViewHeight2, 0.1);
    EXPECT_DOUBLE_EQ(options.windowLayout.timeRulerHeight2, 0.1);
    // The bit was not requested; with a horizontal spectrogram frequency axis the builder adds it.
    EXPECT_NE(mask & Layout::FrequencyViewScaleBit, 0u);

    options.setAnalyzerDisplayMode(1);
    options.windowLayout.setSpectrogramFrequencyVertical(true);
    options.windowLayout.setSpectrumFrequencyVertical(true);
    EXPECT_EQ(build(QRect(0, 0, 800, 600), kAll, 1) & Layout::FrequencyViewScaleBit, 0u);

    options.setAnalyzerDisplayMode(2);
    options.windowLayout.setSpectrogramFrequencyVertical(true);
    const uint32_t noIntensity = kAll & ~Layout::FrequencyViewScaleBit;
    // Here one missing bit takes another with it: without FrequencyViewScaleBit the intensity
    // scale bit, though requested, is cleared.
    EXPECT_EQ(build(QRect(0, 0, 800, 600), noIntensity, 1) & Layout::IntensityScaleBit, 0u);
}

// Position 2 puts the ruler below although the option says on top, position 1 puts it on top
// although the option is off, and 0 leaves the choice to the option.
TEST_F(PaneLayout, StackPositionOverridesTheRulerSide)
{
    options.setAnalyzerDisplayMode(2);
    options.windowLayout.timeRulerOnTop = true;
    build(QRect(0, 0, 800, 600), kAll, 1, 2);
    EXPECT_GT(rect(6).y1, rect(2).y1);
    options.windowLayout.timeRulerOnTop = false;
    build(QRect(0, 0, 800, 600), kAll, 1, 1);
    EXPECT_LT(rect(6).y1, rect(2).y1);
    build(QRect(0, 0, 800, 600), kAll, 1, 0);
    EXPECT_GT(rect(6).y1, rect(2).y1);
}

TEST_F(PaneLayout, ReversedClientRectangleIsLaidOutInOrder)
{
    options.setAnalyzerDisplayMode(3);
    build(QRect(QPoint(0, 0), QPoint(799, 599)), kAll, 2);
    // A copy, because the next build overwrites the manager's items.
    const LayoutRect spectrogram = rect(2);
    // The same two corners in the opposite order, so left() is 799 and right() is 0; the layout
    // has to come out identical.
    QRect reversed(QPoint(799, 599), QPoint(0, 0));
    build(reversed, kAll, 2);
    EXPECT_EQ(rect(2), spectrogram);
    expectSoundLayout(reversed, "reversed");
}

TEST_F(PaneLayout, TimeRulerScaleGoesWhenTheRulerIsTooLow)
{
    options.setAnalyzerDisplayMode(2);
    options.windowLayout.timeRulerHeight2 = 0.1;
    build(QRect(0, 0, 800, 300), kAll, 1);
    const int rulerArea = height(45);
    // Makes sure the first build really is the low case. If the ruler area held three label
    // heights or more, an empty scale would no longer show what the test is about.
    ASSERT_LT(rulerArea, 3 * timeCalc.requiredLabelExtent(true));
    EXPECT_TRUE(rect(34).isEmpty());
    build(QRect(0, 0, 800, 1200), kAll, 1);
    EXPECT_FALSE(rect(34).isEmpty());
}

TEST_F(PaneLayout, OuterSizeIsSolvedForAWantedSpectrogramSize)
{
    options.setAnalyzerDisplayMode(2);
    // Lays out into the manager passed in, not the fixture's, so the solver can try one size after
    // another and the test can rebuild the result with the same settings.
    const auto layoutAt = [this](WindowLayoutManager& target, int w, int h) {
        PaneLayoutBuilder builder(options, QRect(0, 0, w, h), options.windowLayout, target, kAll, false, 1.0,
            0, 2, &ambitus, &spectrumAmbitus, calculators);
        builder.build();
    };
    int outerWidth = 0;
    int outerHeight = 0;
    WindowLayoutManager::solveOuterSize(layoutAt, { 2 }, 640, 360, outerWidth, outerHeight);
    WindowLayoutManager solved(0);
    layoutAt(solved, outerWidth, outerHeight);
    const LayoutRect view = solved.itemAtConst(2).rect;
    // The solved size is checked by laying it out again: the view may exceed the wanted size by
    // one pixel in width and two in height, but may not fall short of it.
    EXPECT_GE(view.x2 - view.x1, 640);
    EXPECT_LE(view.x2 - view.x1, 641);
    EXPECT_GE(view.y2 - view.y1, 360);
    EXPECT_LE(view.y2 - view.y1, 362);
    EXPECT_GT(outerWidth, 640);
    EXPECT_GT(outerHeight, 360);
}

} // namespace
