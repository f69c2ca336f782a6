/*
 * Checks how DeviceContext turns a position and a value into pixels. The value goes through the
 * LinLogConverter given to the constructor, and an inverted converter makes the context vertical.
 * The position is a fraction of the other dimension, so the tests that map points first set height
 * for a horizontal value axis or width for a vertical one. Markers, handles and value rectangles
 * are built around the mapped point, so they share its rounding and its pixel limit.
 */
#include "Audio/Devices/DeviceContext.h"

#include "Analysis/Display/LinLogConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A linear axis of 200 pixels on which the pixel of f is f.
LinLogConverter linearAxis(bool inverted)
{
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(200);
    axis.setRange(false, 0.0, 200.0);
    // Inverted, the value v falls on pixel 199 - v: 0 is at 199 and 150 at 49.
    axis.setInverted(inverted);
    return axis;
}

} // namespace

TEST(DeviceContext, HorizontalValueAxisMapsValuesToColumns)
{
    const LinLogConverter axis = linearAxis(false);
    DeviceContext context(axis);
    context.width = 300;
    context.height = 100;
    EXPECT_FALSE(context.vertical);
    struct Case {
        double position;
        double value;
        bool reversed;
        QPoint expected;
    };
    // The value gives x and the position times the height gives y, so 0.255 of 100 is 25.5 and
    // rounds to 26. Reversed, the position counts from the other end: 0.25 becomes 75. Halves
    // round away from zero, 10.5 to 11 and -10.5 to -11.
    for (const Case& c : { Case { 0.0, 50.0, false, { 50, 0 } }, Case { 0.255, 10.4, false, { 10, 26 } },
             Case { 0.5, 10.5, false, { 11, 50 } }, Case { 1.0, 199.0, true, { 199, 0 } },
             Case { 0.25, -10.5, true, { -11, 75 } } }) {
        context.reversed = c.reversed;
        EXPECT_EQ(context.mapPoint(c.position, c.value), c.expected) << c.position << " " << c.value;
    }
    context.reversed = false;
    EXPECT_EQ(context.mapValue(120.0), 120);
    EXPECT_EQ(context.drawSegment(0.5, 3.0, 80.0), 80);
}

TEST(DeviceContext, VerticalValueAxisPutsHighValuesAtTheTop)
{
    const LinLogConverter axis = linearAxis(true);
    DeviceContext context(axis);
    context.width = 300;
    context.height = 200;
    EXPECT_TRUE(context.vertical);
    EXPECT_EQ(context.mapPoint(0.5, 0.0), QPoint(150, 199));
    EXPECT_EQ(context.mapPoint(0.5, 199.0), QPoint(150, 0));
    context.reversed = true; // does not apply to a vertical value axis
    // Reversal would have put position 1.0 at x 0 instead of 300.
    EXPECT_EQ(context.mapPoint(1.0, 100.0), QPoint(300, 99));
    EXPECT_EQ(context.mapValue(150.0), 49);
}

TEST(DeviceContext, LogarithmicAxisMapsZeroToTheReference)
{
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLogarithmic, false);
    axis.setPixelSize(400);
    axis.setRange(false, 100.0, 1600.0); // four octaves, 100 pixels each
    DeviceContext context(axis);
    context.height = 50;
    // Zero and negative values have no logarithm; they share the column of 100, the low end of the
    // range.
    EXPECT_EQ(context.mapPoint(0.0, 0.0).x(), context.mapPoint(0.0, 100.0).x());
    EXPECT_EQ(context.mapPoint(0.0, -5.0).x(), context.mapPoint(0.0, 100.0).x());
    EXPECT_EQ(context.mapPoint(0.0, 100.0).x(), 0);
    // 400 is two octaves above 100, hence 200 pixels.
    EXPECT_EQ(context.mapPoint(0.0, 400.0).x(), 200);
}

TEST(DeviceContext, LineWidthsGiveTheirExtents)
{
    const LinLogConverter axis = linearAxis(false);
    DeviceContext context(axis);
    // The extents before any width is set; no width in the table below gives this pair.
    EXPECT_EQ(context.lineExtentBefore, 1);
    EXPECT_EQ(context.lineExtentAfter, 0);
    struct Case {
        double width;
        int before;
        int after;
    };
    // The width is rounded to whole pixels, at least 1, and the two extents add up to it. The odd
    // pixel goes after the line: 2.6 becomes 3, split into 1 and 2.
    for (const Case& c : { Case { 0.3, 0, 1 }, Case { 1.0, 0, 1 }, Case { 2.0, 0, 2 }, Case { 2.6, 1, 2 },
             Case { 3.0, 1, 2 }, Case { 4.0, 1, 3 }, Case { 5.0, 2, 3 } }) {
        context.setLineWidth(c.width);
        EXPECT_EQ(context.lineExtentBefore, c.before) << c.width;
        EXPECT_EQ(context.lineExtentAfter, c.after) << c.width;
    }
}

TEST(DeviceContext, RectanglesAroundMappedPoints)
{
    const LinLogConverter horizontalAxis = linearAxis(false);
    DeviceContext horizontal(horizontalAxis);
    horizontal.height = 100;
    // QRect made from two points includes both corners, so this is 3 by 3 pixels around (40, 50).
    EXPECT_EQ(horizontal.markerRect(QPointF(0.5, 40.0)), QRect(QPoint(39, 49), QPoint(41, 51)));
    QRect out;
    // The centre moves 5 pixels towards higher values, from x 40 to 45, and the rectangle reaches
    // 2 pixels to each side of it.
    horizontal.mapValueRect(5, out, 2, QPointF(0.5, 40.0));
    EXPECT_EQ(out, QRect(QPoint(43, 48), QPoint(47, 52)));

    const LinLogConverter verticalAxis = linearAxis(true);
    DeviceContext vertical(verticalAxis);
    vertical.width = 100;
    vertical.mapValueRect(5, out, 2, QPointF(0.5, 40.0)); // y of 40 is 159
    // Higher values lie further up here, so the same 5 pixels are subtracted: 159 becomes 154.
    EXPECT_EQ(out, QRect(QPoint(48, 152), QPoint(52, 156)));
    EXPECT_TRUE(vertical.offsetMarkerRect(3).isNull());
    EXPECT_EQ(vertical.textExtent("label", true), QSize(40, 10));
    EXPECT_EQ(vertical.textBounds("label", false), QSize(-1, -1));
}

TEST(DeviceContext, PixelsStopAtTheLimit)
{
    constexpr int limit = DeviceContext::kPixelLimit;
    const struct {
        double value;
        int pixel;
    } cases[] = { { 2.5, 3 }, { -2.5, -3 }, { 2.49, 2 }, { 1e300, limit }, { -1e300, -limit },
        { double(limit) + 0.7, limit }, { std::numeric_limits<double>::infinity(), limit },
        { -std::numeric_limits<double>::infinity(), -limit }, { std::nan(""), 0 } };
    // Converting a double beyond the range of int is undefined in C++, so the limit has to be
    // applied before the conversion. NaN compares false with both bounds and needs its own result,
    // 0.
    for (const auto& c : cases)
        EXPECT_EQ(DeviceContext::toPixel(c.value), c.pixel) << c.value;
}

// Points far outside the view (a slider that begins or ends far beyond it) map to the limit, and
// the rectangles around them stay whole.
TEST(DeviceContext, FarPointsGiveRectanglesAtTheLimit)
{
    constexpr int limit = DeviceContext::kPixelLimit;
    const LinLogConverter horizontalAxis = linearAxis(false);
    DeviceContext horizontal(horizontalAxis);
    horizontal.height = 100;
    horizontal.reversed = true;
    // Reversed, position 1e12 lies far before the start and gives -limit, while -1e12 gives
    // +limit.
    const struct {
        QPointF point;
        QPoint mapped;
    } cases[] = { { { 1e12, 40.0 }, { 40, -limit } }, { { -1e12, 1e300 }, { limit, limit } },
        { { 0.5, -1e300 }, { -limit, 50 } } };
    for (const auto& c : cases) {
        EXPECT_EQ(horizontal.mapPoint(c.point.x(), c.point.y()), c.mapped) << c.point.x() << " " << c.point.y();
        // The marker reaches one pixel past the limit, so the limit must stay below the largest
        // int.
        EXPECT_EQ(horizontal.markerRect(c.point), QRect(c.mapped - QPoint(1, 1), c.mapped + QPoint(1, 1)));
        EXPECT_EQ(horizontal.drawSizerHandle(38, 1, 0, 0, c.point.x(), c.point.y()).size(), QSize(2, 2));
    }

    const LinLogConverter verticalAxis = linearAxis(true);
    DeviceContext vertical(verticalAxis);
    vertical.width = 100;
    QRect out;
    vertical.mapValueRect(5, out, 2, QPointF(-3e15, 1e300));
    // The value's pixel is limited before the axis is inverted, giving 199 - limit, and the
    // 5-pixel offset comes off after that.
    EXPECT_EQ(out.center(), QPoint(-limit, 199 - limit - 5));
    EXPECT_EQ(out.size(), QSize(5, 5));
}
