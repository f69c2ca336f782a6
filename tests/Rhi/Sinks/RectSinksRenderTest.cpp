// Rectangles and frames drawn through a real window, read back by pixels.
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Sinks/LineSinkPen.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"
#include "Support/PrepareSink.h"
#include "Support/RhiTestWindow.h"
#include "Rhi/Viewport/RhiRenderer.h"

#include <gtest/gtest.h>

using namespace RhiTest;


// Both sinks are captured by reference in the sync callback, so they must outlive every frame the
// window synchronises.
TEST(RectSinksRender, DrawsRectanglesAndFrames)
{
    LineSinkRhi rects(1);
    ThickFrameSinkRhi frames;
    auto window = showWindow(200, 150);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (prepare(rects, ctx)) {
            // Covers x 10 to 60 and y 10 to 40 in pixels, so the probe at (30, 25) lies inside and
            // the one at (5, 5) outside.
            rects.addPixelRect(10, 10, 60, 40, 0xFFFF0000u);
            LineSinkPen pen(rects, false);
            pen.color = 0xFF00FF00u;
            pen.halfWidth = 1.0f;
            pen.verticalLine(100);
            rects.enqueue(*ctx.renderer);
        }
        if (prepare(frames, ctx)) {
            // The 60 x 60 frame starts at (120, 60) with a border 6 thick. Its left side spans x
            // 120 to 126 and its top y 60 to 66, which puts (122, 90) and (150, 62) on the border
            // and (150, 90) in the hole.
            frames.addFrame(120, 60, 60, 60, 0xFF0000FFu, false, 6);
            frames.enqueue(*ctx.renderer);
        }
    };
    const QImage image = window->grab();
    saveGrab(image, "rects");
    // The probes use window coordinates as image coordinates, which holds only while the grab has
    // one pixel per window unit.
    ASSERT_EQ(image.size(), QSize(200, 150));
    EXPECT_TRUE(near(image.pixelColor(30, 25), Qt::red));
    EXPECT_TRUE(near(image.pixelColor(5, 5), background()));
    // Pen of half width 1: two pixels, 99 and 100.
    EXPECT_TRUE(near(image.pixelColor(99, 75), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(100, 75), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(101, 75), background()));
    // Frame: its border is blue, its inside untouched.
    EXPECT_TRUE(near(image.pixelColor(122, 90), Qt::blue));
    EXPECT_TRUE(near(image.pixelColor(150, 62), Qt::blue));
    EXPECT_TRUE(near(image.pixelColor(150, 90), background()));
}

TEST(RectSinksRender, BlendModeTwoDrawsUnderWhatIsThere)
{
    LineSinkRhi over(0);
    LineSinkRhi under(2);
    auto window = showWindow(100, 50);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!prepare(over, ctx) || !prepare(under, ctx))
            return;
        over.addPixelRect(0, 0, 50, 50, 0xFFFF0000u);
        over.enqueue(*ctx.renderer);
        // Queued last and as wide as the window, so ordinary blending would turn both probes
        // green.
        under.addPixelRect(0, 0, 100, 50, 0xFF00FF00u);
        under.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    // The target's alpha is 1 everywhere (cleared opaque): nothing changes.
    EXPECT_TRUE(near(image.pixelColor(25, 25), Qt::red));
    EXPECT_TRUE(near(image.pixelColor(75, 25), background()));
}
