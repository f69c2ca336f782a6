// Records of the rectangle, pen and frame sinks, and buffer failures.
#include "Rhi/Sinks/LineSinkPen.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"
#include "Support/NullRhi.h"

#include <gtest/gtest.h>

namespace {
// Pixel edges of a record in a 100 x 100 view.
float px(float ndcX) { return (ndcX + 1.0f) * 50.0f; }
// The vertical axis is flipped: 1 is the top edge, pixel 0, and -1 is the bottom edge, pixel 100.
float py(float ndcY) { return (1.0f - ndcY) * 50.0f; }
}

TEST(LineSink, ZeroSizePixelRectCoversOnePixelRightAndUp)
{
    LineSinkRhi sink(0);
    // Records hold normalised coordinates, so the view size has to be set before a rectangle is
    // added. Here one pixel is 0.02.
    sink.onResize(100, 100, 1.0);
    // Equal corners would have no area. The record grows by one pixel instead, to the right in x
    // (10 to 11) and upwards in y (20 to 19).
    sink.addPixelRect(10, 20, 10, 20, 0xFF000000u);
    const LineSinkRecord& r = sink.recordList().front();
    EXPECT_FLOAT_EQ(px(r.left), 10);
    EXPECT_FLOAT_EQ(px(r.right), 11);
    EXPECT_FLOAT_EQ(py(r.y0), 20);
    EXPECT_FLOAT_EQ(py(r.y1), 19);
}

TEST(LineSink, PenWidthsFollowTheHalfWidth)
{
    struct Case {
        float halfWidth;
        double x;
        float left;
        float right;
    };
    // The position is rounded to a whole pixel: 30.4 gives the same edges as 30.0, and 30.6 starts
    // at 31. A half width of 0.2 still yields a full pixel, 31 to 32.
    const Case cases[] = { { 0.5f, 30.0, 30, 31 }, { 1.0f, 30.0, 29, 31 }, { 1.0f, 30.4, 29, 31 },
        { 0.2f, 30.6, 31, 32 }, { 2.0f, 30.0, 28, 32 } };
    for (const Case& c : cases) {
        LineSinkRhi sink(0);
        sink.onResize(100, 100, 1.0);
        LineSinkPen pen(sink, true);
        pen.halfWidth = c.halfWidth;
        pen.verticalLine(c.x);
        const LineSinkRecord& r = sink.recordList().front();
        EXPECT_NEAR(px(r.left), c.left, 1e-4) << c.halfWidth << " " << c.x;
        EXPECT_NEAR(px(r.right), c.right, 1e-4) << c.halfWidth << " " << c.x;
        // A vertical line runs the full height of the view, top to bottom.
        EXPECT_FLOAT_EQ(r.y0, 1.0f);
        EXPECT_FLOAT_EQ(r.y1, -1.0f);
    }
}

TEST(LineSink, ResizeRectsKeepsGrowsWithZerosOrDropsTheTail)
{
    LineSinkRhi sink(0);
    sink.onResize(100, 100, 1.0);
    sink.resizeRects(3);
    sink.recordAt(0).color = 7;
    // Asking for the current size must leave the marker colour 7 in place.
    sink.resizeRects(3);
    EXPECT_EQ(sink.recordList()[0].color, 7u);
    sink.resizeRects(5);
    ASSERT_EQ(sink.recordCount(), 5);
    EXPECT_EQ(sink.recordList()[4].right, 0.0f);
    sink.resizeRects(1);
    EXPECT_EQ(sink.recordCount(), 1);
    EXPECT_EQ(sink.recordList()[0].color, 7u);
}

TEST(ThickFrameSink, MiddleBarAddsASecondFrame)
{
    ThickFrameSinkRhi sink;
    sink.onResize(100, 100, 1.0);
    sink.addFrame(10, 10, 40, 20, 0xFFFFFFFFu, false, 4);
    EXPECT_EQ(sink.recordCount(), 1);
    // The first frame is still in the list, so this call brings the count from 1 to 3: its own
    // border and the bar.
    sink.addFrame(10, 10, 40, 20, 0xFFFFFFFFu, true, 4);
    ASSERT_EQ(sink.recordCount(), 3);
    // The bar starts inside the left border, at 10 + 4 = 14, and is centred at 10 + 20 / 2 = 20,
    // reaching 2 pixels either way.
    const ThickFrameRecord& bar = sink.recordList()[2];
    EXPECT_FLOAT_EQ(px(bar.left), 14);
    EXPECT_FLOAT_EQ(py(bar.top), 18);
    EXPECT_FLOAT_EQ(py(bar.bottom), 22);
    // A thickness is a length, not a position, so it is scaled by 50 without the offset that px()
    // adds.
    EXPECT_FLOAT_EQ(bar.thicknessX * 50, 2);
}

TEST(LineSink, BufferGrowsOnlyWhenNeededAndUnchangedRecordsAreNotUploaded)
{
    RhiTest::NullRhi null;
    LineSinkRhi sink(1);
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    sink.onResize(64, 32, 1.0);
    for (int i = 0; i < 4; ++i)
        sink.addPixelRect(i, 0, i + 1, 2, 0xFFFFFFFFu);
    sink.upload(ctx.resourceUpdates);
    // Four records at 20 bytes each.
    EXPECT_EQ(sink.capacityBytes(), 80u);
    EXPECT_EQ(sink.instances(), 4);
    sink.clear();
    sink.addPixelRect(0, 0, 1, 2, 0xFFFFFFFFu);
    sink.upload(ctx.resourceUpdates);
    EXPECT_EQ(sink.capacityBytes(), 80u) << "never shrinks";
    EXPECT_EQ(sink.instances(), 1);
    // No frame submits this batch, so it has to be given back by hand.
    ctx.resourceUpdates->release();
}

TEST(LineSink, FailedVertexBufferLeavesTheSinkUninitialised)
{
    RhiTest::NullRhi null;
    LineSinkRhi sink(1);
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    sink.onResize(64, 32, 1.0);
    sink.addPixelRect(0, 0, 4, 4, 0xFFFFFFFFu);
    // Armed only after the first initialisation, so the failure hits the buffer that upload()
    // creates.
    RhiResources::failNextBufferCreations(1);
    sink.upload(ctx.resourceUpdates);
    EXPECT_FALSE(sink.isInitialized()) << "the owner must build it again";
    EXPECT_EQ(sink.instances(), 0);
    // The next build succeeds and draws again.
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    // Nothing was added since the failure, so the one instance is the earlier rectangle, which the
    // sink kept.
    sink.upload(ctx.resourceUpdates);
    EXPECT_EQ(sink.instances(), 1);
    ctx.resourceUpdates->release();
}
