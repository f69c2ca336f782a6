/*
 * Checks the arithmetic between slider extents, pixels and hits: metrics at a given scale, edge
 * and line hits, edge dragging, and the split of the view into columns. Most hit tests place lines
 * by hand at chosen pixel rows instead of drawing, so that distances can be read off the numbers.
 * The metrics are shared static state, so tests that depend on the scale hold a guard object that
 * sets it and puts it back.
 */
#include "Analysis/Display/NoteSliderMetrics.h"
#include "Guides/Sliders/Geometry/SliderHitKind.h"
#include "Guides/Sliders/Geometry/SliderMetrics.h"
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

using SliderTests::Axis;
using SliderTests::RecordingContext;

namespace {

// The destructor returns the shared metrics to scale 1 even when a failed ASSERT leaves the test
// early.
struct ScaleFactor {
    explicit ScaleFactor(double s) { SliderMetrics::compute(s); }
    ~ScaleFactor() { SliderMetrics::compute(1.0); }
};

// A slider spanning x 100..300 of a 400-pixel-wide view, its lines placed at the given rows.
SliderLine placedSlider(const std::vector<int>& overtoneRows, const std::vector<int>& undertoneRows = {})
{
    SliderLine slider;
    // The first overtone row is the fundamental's, so the count is one less than the rows and the
    // list needs at least one entry.
    slider.setNumOvertones(static_cast<int>(overtoneRows.size()) - 1);
    slider.setNumUndertones(static_cast<int>(undertoneRows.size()));
    // Creates the line objects, so it must run after the counts are set and before the rows are
    // written into them.
    slider.buildPlainLines();
    for (size_t i = 0; i < overtoneRows.size(); ++i)
        slider.overtoneLines[i].pixel[0] = overtoneRows[i];
    for (size_t i = 0; i < undertoneRows.size(); ++i)
        slider.undertoneLines[i].pixel[0] = undertoneRows[i];
    slider.extentStart = 0.25f;
    slider.extentEnd = 0.75f;
    return slider;
}

} // namespace

// A measurement of the screen at scale 2 (CDPI publishes the factor, then updates the sizes it
// was given): the sliders' metrics, and the filter bands' grab sizes with them.
TEST(SliderGeometry, MetricsFollowTheScaleFactor)
{
    const ScaleFactor restore(1.0);
    // The global factor is 2 only during the update and is put back at once. The sizes computed
    // from it stay until the guard is destroyed.
    const double measured = CDPI::uiScaleFactor;
    CDPI::uiScaleFactor = 2.0;
    static_cast<CDPI::ScaledSizes&>(SliderMetrics::instance()).updateMetrics();
    CDPI::uiScaleFactor = measured;
    EXPECT_DOUBLE_EQ(SliderMetrics::hitTolerance, 7.0);
    EXPECT_EQ(SliderMetrics::handleAtlasSize, 31);
    EXPECT_EQ(SliderMetrics::handleGap, 30);
    EXPECT_EQ(SliderMetrics::sizerOffset, 76);
    EXPECT_EQ(SliderMetrics::labelInset, 16);
    EXPECT_DOUBLE_EQ(NoteSliderMetrics::sliderGrabDistance, 7.0);
    EXPECT_EQ(NoteSliderMetrics::sliderHandleSize, 31);
}

TEST(SliderGeometry, EdgeHitWithinTolerance)
{
    const ScaleFactor scale(1.0);
    Axis axis(true);
    RecordingContext dc(axis.converter, 400, 300);
    SliderLine slider = placedSlider({ 150 });
    struct Case {
        int x;
        int kind;
        int distance;
    };
    // Row 10 is 140 pixels from the only line, so just the edges at 100 and 300 can be hit. Three
    // pixels inside still counts and four does not. At 99 the start edge is one pixel away, but
    // the point lies outside the extent, and edges are hit only from within.
    const Case cases[] = {
        { 103, SliderHitKind::StartEdge, 3 },
        { 104, SliderHitKind::Nothing, 0 },
        { 297, SliderHitKind::EndEdge, 3 },
        { 99, SliderHitKind::OutsideExtent, 0 },
    };
    for (const Case& c : cases) {
        const SliderHarmonicRef hit = slider.hitTest(dc, c.x / 400.0, QPoint(c.x, 10), 0);
        EXPECT_EQ(hit.kind, c.kind) << c.x;
        EXPECT_EQ(hit.distance, c.distance) << c.x;
    }
    // An edge hit is also stored in the slider for the drag that follows: 4 is the start edge, 5
    // the end edge, and 0 means none.
    slider.hitEdge(dc, 103);
    EXPECT_EQ(slider.dragEdge, 4u);
    slider.hitEdge(dc, 104);
    EXPECT_EQ(slider.dragEdge, 0u);
}

TEST(SliderGeometry, DraggingTheEndEdgePastTheStartSwapsEdges)
{
    SliderLine slider;
    slider.extentStart = 0.4f;
    slider.extentEnd = 0.6f;
    slider.dragEdge = 5;
    const SliderDisplayMapping mapping = SliderDisplayMapping::spanning(0.0, 10.0);
    // The end passes the start at 0.4, so the old start becomes the new end and the drag goes on
    // with the start edge. The mapping over 0..10 turns 0.3..0.4 into begin 3 and end 4.
    slider.dragEdgeTo(mapping, 0.3f);
    EXPECT_EQ(slider.dragEdge, 4u);
    EXPECT_FLOAT_EQ(slider.extentStart, 0.3f);
    EXPECT_FLOAT_EQ(slider.extentEnd, 0.4f);
    EXPECT_FLOAT_EQ(slider.begin, 3.0f);
    EXPECT_FLOAT_EQ(slider.end, 4.0f);
    // Needs no new hit: the swapped edge is remembered, so the start follows from here on.
    slider.dragEdgeTo(mapping, 0.2f);
    EXPECT_FLOAT_EQ(slider.extentStart, 0.2f);
    EXPECT_FLOAT_EQ(slider.begin, 2.0f);
}

TEST(SliderGeometry, NearestLineWalksOutwardAndSkipsFarFundamentals)
{
    Axis axis(true);
    RecordingContext dc(axis.converter, 400, 300);
    SliderLine slider = placedSlider({ 200, 150, 120, 100 }, { 240, 270 });
    struct Case {
        int y;
        int harmonic;
        int distance;
    };
    // Rows grow downwards, so overtones have smaller rows than the fundamental at 200. Row 90 lies
    // past the last overtone at 100 and still finds it, 10 away; row 250 is 10 from undertone -1
    // at 240 and 20 from the next.
    const Case cases[] = { { 118, 2, 2 }, { 90, 3, 10 }, { 250, -1, 10 }, { 205, 0, 5 } };
    for (const Case& c : cases) {
        const SliderHarmonicRef ref = slider.nearestLine(dc, c.y, 0);
        ASSERT_NE(ref.line, nullptr) << c.y;
        EXPECT_EQ(ref.harmonic, c.harmonic) << c.y;
        EXPECT_EQ(ref.distance, c.distance) << c.y;
    }
    // With the fundamental this far outside the view the slider offers no line at all.
    SliderLine far = placedSlider({ 20000, 19000 });
    EXPECT_EQ(far.nearestLine(dc, 5, 0).line, nullptr);
}

TEST(SliderGeometry, HitOverSlidersPrefersZeroDistanceThenTheNearerLine)
{
    const ScaleFactor scale(1.0);
    Axis axis(true);
    RecordingContext dc(axis.converter, 400, 300);
    SliderData data;
    data.setNumSliders(2, false);
    data.sliders[0] = placedSlider({ 100 });
    data.sliders[1] = placedSlider({ 103 });
    // Both sliders now cover x 200 (0.5 of the view), so they compete for the hit. Row 102 is 2
    // pixels from the first line and 1 from the second.
    data.sliders[0].extentStart = 0.0f;
    data.sliders[1].extentStart = 0.1f;

    SliderHarmonicRef hit = data.hitTest(QPoint(200, 102), dc);
    EXPECT_EQ(hit.kind, SliderHitKind::Line);
    EXPECT_EQ(hit.sliderIndex, 1);
    EXPECT_EQ(hit.distance, 1);

    // The point lies inside this handle, which counts as distance 0 and beats the other slider's
    // line at distance 1.
    data.sliders[0].topHandleRect[0] = QRect(190, 95, 20, 20);
    hit = data.hitTest(QPoint(200, 102), dc);
    EXPECT_EQ(hit.kind, SliderHitKind::TopHandle);
    EXPECT_EQ(hit.sliderIndex, 0);

    hit = data.hitTest(QPoint(200, 250), dc);
    EXPECT_EQ(hit.kind, SliderHitKind::Nothing);
    EXPECT_EQ(hit.slider, nullptr);
}

TEST(SliderGeometry, PinnedExtentsSplitTheView)
{
    SliderData data;
    data.setNumSliders(3, false);
    const float expected[] = { 0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(data.sliders[size_t(i)].extentStart, expected[i], 1e-6);
        EXPECT_NEAR(data.sliders[size_t(i)].extentEnd, expected[i + 1], 1e-6);
    }
    // 0.5 falls in the middle column, 1/3..2/3. A fraction outside the view belongs to no slider
    // and gives -1.
    EXPECT_EQ(data.sliderIndexAtFraction(0.5), 1);
    EXPECT_EQ(data.sliderIndexAtFraction(1.5), -1);
}

TEST(SliderGeometry, CursorClassesOfHitKinds)
{
    // The kinds are written as plain numbers, so renumbering the constants would show up here.
    const std::pair<int, int> cases[] = { { 0, 3 }, { 1, 3 }, { 2, 0 }, { 6, 0 }, { 10, 0 }, { 11, 2 }, { 12, 1 }, { 13, 3 } };
    for (const auto& [kind, flags] : cases)
        EXPECT_EQ(SliderHitKind::cursorClass(kind), flags) << kind;
}
