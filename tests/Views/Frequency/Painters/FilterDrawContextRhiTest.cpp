/*
 * Runs the draw context against two probe sinks and reads back the records it leaves in them, so
 * no window or graphics device is needed. The context writes straight into the sinks it was given,
 * which outlive it, and the pen colour set last goes into whatever is drawn next. Colours enter
 * with red in the low byte or as four channels and arrive as ARGB, while the fill colour is kept
 * apart in its packed form.
 */
#include "Views/Frequency/Painters/FilterDrawContextRhi.h"

#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"

#include <gtest/gtest.h>

namespace {

struct LineProbe : LineSinkRhi {
    LineProbe()
        : LineSinkRhi(1)
    {
        xScale = 2.0 / 200;
        yScale = 2.0 / 100;
    }
    using LineSinkRhi::records;
};

// With a scale of 1, a difference between two edges of a record reads directly in pixels.
struct FrameProbe : ThickFrameSinkRhi {
    FrameProbe()
    {
        xScale = 1.0;
        yScale = 1.0;
    }
    using ThickFrameSinkRhi::records;
};

} // namespace

TEST(FilterDrawContextRhi, ColoursReachTheSinksAsArgb)
{
    FrameProbe frames;
    LineProbe lines;
    FilterDrawContextRhi context(frames, lines, true);
    // Red in the low byte, as the band drawing gives it.
    context.setColor(FilterDrawContextRhi::packRgba(0x11, 0x22, 0x33, 0x80));
    context.drawVerticalLine(50, 10, 20);
    context.setColor(0xAA, 0xBB, 0xCC, 0xFF);
    context.drawFrame(10, 20, 30, 40, 2);
    context.drawHorizontalLine(50, 10, 20);
    // Each channel keeps its low byte only.
    context.setColor(0x112, 0x34, 0x56, 0x178);
    context.drawVerticalLine(60, 10, 20);
    // Set after the last draw; the getter returns it still packed with red lowest, hence
    // 0x04030201 and not the ARGB order of the records.
    context.setFillColor(1, 2, 3, 4);
    ASSERT_EQ(lines.records.size(), 3u);
    EXPECT_EQ(lines.records[0].color, 0x80112233u);
    EXPECT_EQ(lines.records[1].color, 0xFFAABBCCu);
    // 0x112 is cut to 0x12 and 0x178 to 0x78, so no channel spills into its neighbour.
    EXPECT_EQ(lines.records[2].color, 0x78123456u);
    ASSERT_EQ(frames.records.size(), 1u);
    EXPECT_EQ(frames.records[0].color, 0xFFAABBCCu);
    EXPECT_EQ(context.fillColor(), 0x04030201u);
}

TEST(FilterDrawContextRhi, FillRectDrawsNothing)
{
    FrameProbe frames;
    LineProbe lines;
    FilterDrawContextRhi context(frames, lines, true);
    context.setFillColor(0xFF, 0, 0, 0xFF);
    context.setColor(0, 0, 0xFF, 0xFF);
    context.fillRect(10, 20, 30, 40);
    EXPECT_TRUE(frames.records.empty());
    EXPECT_TRUE(lines.records.empty());
    // The fill colour is not the pen's: a line after it keeps the pen's blue.
    context.drawVerticalLine(50, 10, 20);
    ASSERT_EQ(lines.records.size(), 1u);
    EXPECT_EQ(lines.records[0].color, 0xFF0000FFu);
}

TEST(FilterDrawContextRhi, FramesAreCentredOnTheirEdgesAndSinksClearedAsAsked)
{
    FrameProbe frames;
    // Old content in both sinks shows which of them the constructor empties.
    frames.addFrame(0, 0, 5, 5, 0, false, 1);
    LineProbe lines;
    lines.addRect(0, 0, 1, 0, 1);
    {
        FilterDrawContextRhi keeping(frames, lines, false);
        EXPECT_TRUE(frames.records.empty());
        EXPECT_EQ(lines.records.size(), 1u);
        // The pen width must not leak into drawFrame, which takes its own: a width of 2 adds 1
        // pixel outside each edge, where 3 would make the sides 23 instead of 22.
        keeping.setLineWidth(3);
        EXPECT_FLOAT_EQ(keeping.halfLineWidth(), 1.5f);
        keeping.drawFrame(10, 20, 30, 40, 2);
    }
    ASSERT_EQ(frames.records.size(), 1u);
    const ThickFrameRecord& frame = frames.records[0];
    // Pixels 9 to 31 across and 19 to 41 down (y grows downwards, NDC upwards).
    EXPECT_FLOAT_EQ(frame.right - frame.left, 22.0f);
    EXPECT_FLOAT_EQ(frame.top - frame.bottom, 22.0f);

    FilterDrawContextRhi clearing(frames, lines, true);
    EXPECT_TRUE(lines.records.empty());
}
