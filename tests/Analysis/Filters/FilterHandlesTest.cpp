/*
 * Tests the controls drawn on frequency bands: their layout, which control a pixel hits, and the
 * drawing calls. The fixture sets the global scale and an axis of one pixel per hertz, so pixel
 * positions in the tables read as frequencies. Orientation 0 puts frequency along x and
 * orientation 1 along y, and the controls are laid out along the other direction. Hit tests return
 * a code and the band, while drawing goes to a context that records its calls as text.
 */
#include "Analysis/Filters/FilterHandles.h"
#include "Analysis/Display/ButtonPositions.h"
#include "Analysis/Filters/FilterDrawContext.h"
#include "Analysis/Filters/FilterViewGeometry.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Filters/FrequencyFilterMetrics.h"
#include "Analysis/Display/NoteSliderMetrics.h"
#include "Core/Ui/CDPI.h"
#include "Settings/Colors/ColorTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FilterHandles;

namespace {

// Turns each drawing call into a line of text, so that a test can compare both the values and the
// order of the calls.
class RecordingContext : public FilterDrawContext {
public:
    void fillRect(double x1, double y1, double x2, double y2) override
    {
        add("fill " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2));
    }
    void drawFrame(double x1, double y1, double x2, double y2, double w) override
    {
        add("frame " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2) + " " + n(w));
    }
    void drawVerticalLine(double x, double y1, double y2) override
    {
        add("vline " + n(x) + " " + n(y1) + " " + n(y2));
    }
    void drawHorizontalLine(double y, double x1, double x2) override
    {
        add("hline " + n(y) + " " + n(x1) + " " + n(x2));
    }
    void setColor(uint32_t packed) override { add("color " + std::to_string(packed)); }
    void setLineWidth(double w) override { add("width " + n(w)); }
    void setColor(int r, int g, int b, int a) override
    {
        add("rgba " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " "
            + std::to_string(a));
    }
    // Records no values, so a comparison shows only that a fill colour was set.
    void setFillColor(int, int, int, int) override { add("fill colour"); }

    std::vector<std::string> calls;

private:
    // Prints with %g, so 300.0 becomes "300" and long fractions are cut to six significant digits.
    // Expected strings have to be built with the same format.
    static std::string n(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    void add(std::string call) { calls.push_back(std::move(call)); }
};

// Scale 1, handle size 15, grab distance 3.5; a linear axis of one pixel per hertz.
class FilterHandlesTest : public ::testing::Test {
protected:
    // Scale, pixel ratio and line width are process-wide, so they are saved here and put back in
    // TearDown; otherwise later tests would run with this fixture's values.
    void SetUp() override
    {
        savedScale = CDPI::uiScaleFactor;
        savedRatio = CDPI::devicePixelRatio;
        savedWidth = ColorTable::getLineWidth(ColorTable::FrequencyFilterFrameLine);
        setScale(1.0);
        axis.setScaleMode(LinLogConverter::kLinear, false);
        axis.setPixelSize(1000);
        axis.setRange(false, 0.0, 1000.0);
        // The coordinates in the hit tables are only meaningful if 300 Hz lies at pixel 300, so a
        // different mapping stops the test here.
        ASSERT_NEAR(axis.frequencyToPixel(300.0), 300.0, 1e-9);
        data.filters = { FrequencyFilter(300.0f, 400.0f, 1.0f), FrequencyFilter(500.0f, 600.0f, 1.0f) };
    }
    void TearDown() override
    {
        // The line width goes back first because setScale recomputes the metrics at its end.
        ColorTable::instance().setLineWidth(ColorTable::FrequencyFilterFrameLine, savedWidth);
        setScale(savedScale, savedRatio);
    }
    // Writes the globals and then calls reinit, in that order, because the metrics are computed
    // from them. A ratio of 0 means the same value as the scale. The handle size stays 15 at any
    // scale, while the grab distance grows with it.
    static void setScale(double scale, double ratio = 0.0)
    {
        CDPI::uiScaleFactor = scale;
        CDPI::devicePixelRatio = ratio > 0.0 ? ratio : scale;
        NoteSliderMetrics::sliderHandleSize = 15;
        NoteSliderMetrics::sliderGrabDistance = 3.5 * scale;
        FrequencyFilterMetrics::instance().reinit();
    }
    // Builds a view 1000 pixels long along frequency and 400 across. It points to the fixture's
    // axis, so it must not outlive the fixture.
    FilterViewGeometry geometry(int orientation)
    {
        FilterViewGeometry g;
        g.axis = &axis;
        g.width = orientation == 0 ? 1000 : 400;
        g.height = orientation == 0 ? 400 : 1000;
        g.orientation = orientation;
        g.buttons.init(400, orientation, 0);
        return g;
    }

    double savedScale = 1.0;
    double savedRatio = 1.0;
    float savedWidth = 1.0f;
    LinLogConverter axis { 1.0 };
    // Two bands, 300 to 400 and 500 to 600 Hz, are put in by SetUp; several tests remove or
    // replace them.
    FrequencyFilterData data { true };
};

} // namespace

TEST_F(FilterHandlesTest, MetricsFollowScaleAndLineWidth)
{
    // Set before setScale, whose reinit picks up the new width: 1 at scale 2 gives the 2.0
    // expected below.
    ColorTable::instance().setLineWidth(ColorTable::FrequencyFilterFrameLine, 1.0f);
    setScale(2.0);
    const FrequencyFilterMetrics& m = FrequencyFilterMetrics::instance();
    EXPECT_DOUBLE_EQ(m.lineWidth(), 2.0);
    EXPECT_DOUBLE_EQ(m.highlightLineWidth(), 3.0);
    EXPECT_DOUBLE_EQ(m.sliderLineWidth(), 2.6);
    EXPECT_DOUBLE_EQ(m.sliderOverhang(), 3.0);
    EXPECT_DOUBLE_EQ(m.tickHalfLength(), 10.0);
    EXPECT_DOUBLE_EQ(m.markSpacing(), 4.0);
    EXPECT_DOUBLE_EQ(m.gripReach(), 20.0);
}

TEST_F(FilterHandlesTest, LayoutAcrossBothOrientations)
{
    struct Case {
        int orientation;
        // Start and end pairs across the view. The second pair, 7.5 to 22.5, is the span that the
        // hit tests reach at 15 as the inclusive control.
        std::array<double, 14> d;
        int sliderStart, sliderEnd;
    };
    const Case cases[] = {
        { 0, { 3.75, 396.25, 7.5, 22.5, 22.5, 37.5, 338.23, 368.23, 46.77, 61.77, 31.77, 46.77, 7.5, 22.5 },
            238, 324 },
        { 1,
            { 3.75, 396.25, 7.5, 22.5, 22.5, 37.5, 338.23, 368.23, 338.23, 353.23, 353.23, 368.23, 377.5,
                392.5 },
            75, 147 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        ButtonPositions p;
        p.init(400, c.orientation, 0);
        for (int i = 0; i < 14; ++i)
            EXPECT_NEAR(p.d[i], c.d[i], 1e-9) << i;
        EXPECT_EQ(p.sliderStart, c.sliderStart);
        EXPECT_EQ(p.sliderEnd, c.sliderEnd);
        // With frequency along x the slider runs down the screen, where pixel values grow
        // downwards, so its axis is inverted to keep low strengths at the bottom.
        EXPECT_EQ(p.sliderAxis.isInverted(), c.orientation == 0);
    }
}

TEST_F(FilterHandlesTest, NoRoomMeansNoSlider)
{
    ButtonPositions p;
    // 100 pixels are too few for the slider beside the other controls. Both ends are then 0, and
    // hasSlider tells this from a real span.
    p.init(100, 0, 0);
    EXPECT_EQ(p.sliderStart, 0);
    EXPECT_EQ(p.sliderEnd, 0);
    EXPECT_FALSE(p.hasSlider());
}

TEST_F(FilterHandlesTest, StrengthAndSliderPixels)
{
    for (int orientation : { 0, 1 }) {
        SCOPED_TRACE(orientation);
        ButtonPositions p;
        p.init(400, orientation, 0);
        const int length = p.sliderEnd - p.sliderStart;
        // Strength 1 lies in the middle of the logarithmic slider.
        EXPECT_NEAR(p.strengthOnePixel, p.sliderStart + length / 2.0, 1.0);
        EXPECT_NEAR(p.getStrengthValue(p.strengthOnePixel), 1.0, 0.1);
        // Strength 0 is the slider's end of lowest values.
        const double zero = p.getStrengthScreenPos(0.0);
        // The slider's end is exclusive: for 238 to 324 the last pixel is 238 + 86 - 1 = 323.
        EXPECT_EQ(zero, orientation == 0 ? p.sliderStart + length - 1 : p.sliderStart);
        EXPECT_NEAR(p.getStrengthValue(zero), 0.0, 0.01);
        // The position is converted back to a strength, so the two functions have to be inverses
        // of each other within the tolerance.
        EXPECT_NEAR(p.getStrengthValue(p.getStrengthScreenPos(0.5)), 0.5, 0.05);
    }
}

TEST_F(FilterHandlesTest, HitTestFrequencyAlongX)
{
    struct Case {
        const char* name;
        double x, y;
        int code;
        // May name a band even when the code is Nothing: at 406 the edge at 400 is near enough to
        // pick the band but lies beyond the grab distance of 3.5.
        int filter; // index, -1 none
        // Cuts the list to one band. The cut lasts for the rest of the loop, so these cases must
        // stay at the end of the table.
        bool single;
    };
    const Case cases[] = {
        { "far from every edge", 100, 50, Nothing, -1, false },
        { "upper edge", 402, 300, UpperEdge, 0, false },
        { "grabbed but beyond the grab distance", 406, 300, Nothing, 0, false },
        { "upper grip", 400, 205, UpperGrip, 0, false },
        { "lower grip", 300, 191, LowerGrip, 0, false },
        { "inclusive", 300, 15, InclusiveControl, 0, false },
        { "span ends belong to the first span", 300, 22.5, InclusiveControl, 0, false },
        { "exclusive", 300, 30, ExclusiveControl, 0, false },
        { "strength slider", 300, 250, StrengthSlider, 0, false },
        { "lower edge outside the controls", 300, 350, LowerEdge, 0, false },
        { "enable", 400, 50, EnableControl, 0, false },
        { "solo", 400, 40, SoloControl, 0, false },
        { "delete", 400, 15, DeleteControl, 0, false },
        { "wide control", 400, 350, WideControl, 0, false },
        { "second band", 598, 50, EnableControl, 1, false },
        { "no solo with one band", 400, 40, UpperEdge, 0, true },
        { "no wide control with one band", 400, 350, UpperEdge, 0, true },
    };
    const FilterViewGeometry g = geometry(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.single)
            data.filters.resize(1);
        FrequencyFilter* hit = nullptr;
        EXPECT_EQ(findFilterPx(data, c.x, c.y, g, hit), c.code);
        // Compares addresses: the result must point into data.filters and not to a copy.
        EXPECT_EQ(hit, c.filter < 0 ? nullptr : &data.filters[c.filter]);
    }
}

TEST_F(FilterHandlesTest, HitTestFrequencyAlongY)
{
    struct Case {
        const char* name;
        // Here x runs across the controls and y is the frequency, so y = 300 is the first band's
        // lower edge and y = 400 its upper edge.
        double x, y;
        int code;
        bool single;
    };
    const Case cases[] = {
        { "upper grip within a handle of the middle", 214, 400, UpperGrip, false },
        { "inclusive", 15, 400, InclusiveControl, false },
        { "exclusive", 30, 400, ExclusiveControl, false },
        { "enable", 340, 400, EnableControl, false },
        { "solo", 360, 400, SoloControl, false },
        { "delete", 385, 400, DeleteControl, false },
        { "strength slider", 100, 400, StrengthSlider, false },
        { "upper edge", 250, 400, UpperEdge, false },
        { "wide control on the lower edge", 340, 300, WideControl, false },
        { "lower edge has no other control", 15, 300, LowerEdge, false },
        { "no wide control with one band", 340, 300, LowerEdge, true },
        { "no solo with one band", 360, 400, UpperEdge, true },
    };
    const FilterViewGeometry g = geometry(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As in the test above, the list stays cut, so the cases with one band come last.
        if (c.single)
            data.filters.resize(1);
        FrequencyFilter* hit = nullptr;
        EXPECT_EQ(findFilterPx(data, c.x, c.y, g, hit), c.code);
        // Every case aims at the first band, so the table needs no index.
        EXPECT_EQ(hit, &data.filters[0]);
    }
}

TEST_F(FilterHandlesTest, HitTestTiesAndEmptyList)
{
    // Half a handle from A's upper edge and from B's lower edge: the earlier band, by its upper edge.
    data.filters = { FrequencyFilter(300.0f, 400.0f, 1.0f), FrequencyFilter(415.0f, 500.0f, 1.0f) };
    const FilterViewGeometry g = geometry(0);
    FrequencyFilter* hit = nullptr;
    // The point is 7.5 pixels from 400 and from 415, so distance alone cannot decide.
    EXPECT_EQ(findFilterPx(data, 407.5, 205, g, hit), UpperGrip);
    EXPECT_EQ(hit, &data.filters[0]);

    data.filters.clear();
    EXPECT_EQ(findFilterPx(data, 407.5, 205, g, hit), Nothing);
    // The pointer still held the old band's address; the call has to reset it, since that band is
    // gone.
    EXPECT_EQ(hit, nullptr);
}

TEST_F(FilterHandlesTest, NoSliderSpanWithoutSlider)
{
    FilterViewGeometry g = geometry(0);
    // Replaces the layout with one too small for a slider, whose start and end are both 0. Pixel 0
    // would lie in that empty span if it were tested with inclusive ends.
    g.buttons.init(100, 0, 0);
    g.height = 100;
    FrequencyFilter* hit = nullptr;
    // At the very edge of the view the lower edge is hit, never a slider that is not there.
    EXPECT_EQ(findFilterPx(data, 300, 0, g, hit), LowerEdge);
}

TEST_F(FilterHandlesTest, DrawsFramesAndTheHoveredSlider)
{
    RecordingContext context;
    FilterViewGeometry g = geometry(0);
    g.context = &context;
    // The disabled band should get its own colour and a plain frame, and no slider since it is not
    // hovered.
    data.filters[1].enabled = false;
    data.hoveredFilter = &data.filters[0];
    drawFilterFrames(data, g, true);

    const FrequencyFilterMetrics& m = FrequencyFilterMetrics::instance();
    // Packs red into the lowest byte, then green, blue and alpha. The components 1, 2, 3, 4 give
    // 0x04030201.
    const auto packed = [](int id) {
        const QColor c = ColorTable::getQColor(id);
        return std::to_string(uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16
            | uint32_t(c.alpha()) << 24);
    };
    char text[160];
    std::vector<std::string> expected;
    // Formats like the recording context, so equal numbers give equal strings. The values must be
    // floating point to match %g.
    const auto push = [&](const char* format, auto... values) {
        std::snprintf(text, sizeof text, format, values...);
        expected.push_back(text);
    };
    // Cut to whole pixels, and used for both frames, although only the hovered one has the wider
    // line.
    const double inset = std::trunc(m.highlightLineWidth());
    // The slider spans 238 to 324, and its line reaches beyond both ends by the overhang.
    const double a = 238 - m.sliderOverhang();
    const double b = 324 + m.sliderOverhang();
    const double half = m.tickHalfLength();
    expected.push_back("color " + packed(ColorTable::FrequencyFilterFrameLine));
    push("width %g", m.highlightLineWidth());
    push("frame 300 %g 400 %g %g", inset, 400 - inset, m.highlightLineWidth());
    expected.push_back("rgba 0 0 0 128");
    push("width %g", m.lineWidth());
    push("vline 300 %g %g", a, b);
    expected.push_back("color " + packed(ColorTable::FrequencyFilterFrameLine));
    push("width %g", m.sliderLineWidth());
    // The mark for strength 1 sits a quarter of the mark spacing beyond its pixel.
    push("hline %g %g %g", g.buttons.strengthOnePixel + m.markSpacing() / 4, 300 - half, 300 + half);
    push("width %g", m.sliderLineWidth());
    push("hline %g %g %g", a, 300 - half, 300 + half);
    push("hline %g %g %g", b, 300 - half, 300 + half);
    expected.push_back("color " + packed(ColorTable::DisabledFrequencyFilter));
    push("width %g", m.lineWidth());
    push("frame 500 %g 600 %g %g", inset, 400 - inset, m.lineWidth());
    // The whole sequence is compared, so an additional, missing or reordered call fails as well.
    EXPECT_EQ(context.calls, expected);
}

TEST_F(FilterHandlesTest, DrawsAlongYFromTheTopAndNothingWithoutContext)
{
    RecordingContext context;
    FilterViewGeometry g = geometry(1);
    // Runs before the recorder is attached, so this call must return without drawing.
    drawFilterFrames(data, g, true);
    g.context = &context;
    data.filters.resize(1);
    drawFilterFrames(data, g, false);

    const FrequencyFilterMetrics& m = FrequencyFilterMetrics::instance();
    // With one band and nothing hovered there are just a colour, a line width and a frame.
    ASSERT_EQ(context.calls.size(), 3u);
    char frame[120];
    // Along y the frequency grows upwards from the bottom of 1000 pixels, so 300 to 400 Hz lies
    // between 1000 - 400 = 600 and 1000 - 300 = 700.
    std::snprintf(frame, sizeof frame, "frame %g 600 %g 700 %g", std::trunc(m.highlightLineWidth()),
        400 - std::trunc(m.highlightLineWidth()), m.lineWidth());
    EXPECT_EQ(context.calls[2], frame);
}
