/*
 * Checks how a ranged view relates frames to pixels when the selection edges are grabbed, the
 * pointer hovers or the cursor moves. Each test puts a RecordingRangedView on the fixture's
 * session and reads the view's logs or results. The screen metrics are static and would carry over
 * between tests, so the fixture sets them to a scale of 1.0 before and after each one.
 */
#include "Ranged/RangedSessionDouble.h"

#include <gtest/gtest.h>

namespace {

class RangedViewBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 500 columns of 100 frames from frame 0: one pixel per 100 frames.
        session.layout(500, 100, 0, 100000);
        RangedViewBase::updateScreenMetrics(1.0);
    }
    void TearDown() override { RangedViewBase::updateScreenMetrics(1.0); }

    RangedSessionDouble session;
};

TEST_F(RangedViewBaseTest, EmptySelectionIsNeverNearAnEdge)
{
    RecordingRangedView view(&session);
    // Frame 5000 is pixel 50, so 49 to 51 would be near an edge if the selection were not empty.
    session.sel = FrameRange(5000, 5000);
    for (int x : { 0, 49, 50, 51, 100 })
        EXPECT_FALSE(view.isNearSelectionEdge(QPoint(x, 10))) << x;
}

TEST_F(RangedViewBaseTest, EdgeGrabDistanceFollowsTheScaleFactor)
{
    struct Case {
        double scale;
        int offset;
        bool near;
    };
    // The cases fit a distance of 4 pixels times the scale with the limit itself excluded: at 2.0
    // it is 8, so 7 is near and 8 is not.
    const Case cases[] = { { 1.0, 3, true }, { 1.0, 4, false }, { 2.0, 7, true }, { 2.0, 8, false },
        { 2.0, -7, true }, { 2.0, -8, false } };
    RecordingRangedView view(&session);
    session.sel = FrameRange(10000, 30000); // pixels 100 and 300
    for (const Case& c : cases) {
        RangedViewBase::updateScreenMetrics(c.scale);
        EXPECT_EQ(view.isNearSelectionEdge(QPoint(300 + c.offset, 5)), c.near) << c.scale << " " << c.offset;
        EXPECT_EQ(view.isNearSelectionEdge(QPoint(100 + c.offset, 5)), c.near) << c.scale << " " << c.offset;
    }
    RangedViewBase::updateScreenMetrics(1.5);
    EXPECT_EQ(RangedViewBase::edgeGrabDistance(), 6);
    EXPECT_EQ(RangedViewBase::rulerMarkerGrabDistance(), 18);
    EXPECT_EQ(RangedViewBase::rulerHandleGrabDistance(), 9);
}

TEST_F(RangedViewBaseTest, VerticalTimeAxisTestsY)
{
    RecordingRangedView view(&session);
    view.horizontal = false;
    session.sel = FrameRange(10000, 30000);
    EXPECT_TRUE(view.isNearSelectionEdge(QPoint(0, 101)));
    // Here x lies beside the edge at 100 but y is midway between the edges, which proves that x is
    // ignored.
    EXPECT_FALSE(view.isNearSelectionEdge(QPoint(101, 200)));
}

TEST_F(RangedViewBaseTest, ClearHoverPassesMinusOneAndBroadcasts)
{
    RecordingRangedView view(&session);
    // Cleaned first, so that the update level checked at the end comes from clearHover.
    session.record.markClean();
    view.clearHover();
    ASSERT_EQ(view.pixels.size(), 1u);
    EXPECT_EQ(view.pixels[0], QPoint(-1, -1));
    EXPECT_EQ(view.hoverBroadcasts, 1);
    ASSERT_EQ(view.analysisPixels.size(), 1u);
    EXPECT_EQ(view.analysisPixels[0], -1);
    EXPECT_EQ(session.record.updateLevel, FreqViewRequestRecord::kCursorMoved);
}

TEST_F(RangedViewBaseTest, HoverWithoutYDoesNotBroadcast)
{
    RecordingRangedView view(&session);
    view.setHoverPosition(QPoint(12, 34), false, false, false);
    ASSERT_EQ(view.pixels.size(), 1u);
    // With withY false the y of 34 is replaced by -1.
    EXPECT_EQ(view.pixels[0], QPoint(12, -1));
    EXPECT_EQ(view.hoverBroadcasts, 0);
    EXPECT_TRUE(view.analysisPixels.empty());
}

TEST_F(RangedViewBaseTest, CursorPixel)
{
    RecordingRangedView view(&session);
    session.waveMapping.setRanges(0.0, 1000.0, 0.0, 100.0);
    session.laneCursor = 555;
    view.updateCursorPixel(false);
    // 555 frames at 0.1 pixel each are 55.5, cut to the whole pixel 55.
    EXPECT_EQ(view.cursorPixel(), 55.0);

    session.cursorHidden = true;
    view.updateCursorPixel(false);
    EXPECT_EQ(view.cursorPixel(), -1.0);
    // True overrides the hidden state, but not a negative cursor frame, as the last check shows.
    view.updateCursorPixel(true);
    EXPECT_EQ(view.cursorPixel(), 55.0);

    AxisMapping own;
    own.setRanges(0.0, 100.0, 0.0, 100.0);
    // A mapping passed in replaces the session's; this one has one pixel per frame.
    view.updateCursorPixel(true, &own);
    EXPECT_EQ(view.cursorPixel(), 555.0);

    session.laneCursor = -5;
    view.updateCursorPixel(true);
    EXPECT_EQ(view.cursorPixel(), -1.0);
}

}
