/*
 * Exercises DeviceContextQt, which maps an axis value and a fraction of the other direction to
 * pixels and draws labels, lines, ticks and handles there. Painted output goes to a QImage whose
 * pixels are read back, while ticks go to a line sink whose records are inspected. The
 * LinLogConverter passed in decides the orientation; width, height, reversed and the painter are
 * set by the test before drawing. Tests that change the global CDPI::uiScaleFactor put the old
 * value back.
 */
#include "Widgets/Drawing/DeviceContextQt.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Core/Ui/CDPI.h"
#include "Rhi/Sinks/LineSinkRhi.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A linear axis of 200 pixels on which the pixel of f is f.
LinLogConverter linearAxis(bool inverted)
{
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(200);
    axis.setRange(false, 0.0, 200.0);
    // An inverted axis makes the context vertical: value 60 falls on row 200 - 1 - 60 = 139
    // instead of column 60.
    axis.setInverted(inverted);
    return axis;
}

struct LineProbe : LineSinkRhi {
    LineProbe()
        : LineSinkRhi(1)
    {
        // Maps 200 by 100 pixels onto a span of 2, so that pixel 60 becomes 60 * 0.01 - 1 = -0.4
        // in x.
        xScale = 2.0 / 200;
        yScale = 2.0 / 100;
    }
    using LineSinkRhi::records;
};

} // namespace

TEST(DeviceContextQt, LabelsArePackedRowByRowWithoutOverlap)
{
    const LinLogConverter axis = linearAxis(false);
    DeviceContextQt context(axis, nullptr);
    context.width = 20;
    context.height = 40;
    context.resetLayout();
    struct Case {
        QSize size;
        QPoint expected;
    };
    // The second label would end at 22 and opens a row below the first; the fourth opens a row
    // below the 7-pixel cell that opened the second row; the 8-wide cell fits exactly.
    const Case cases[] = { { { 10, 5 }, { 0, 0 } }, { { 12, 7 }, { 0, 5 } }, { { 5, 3 }, { 12, 5 } },
        { { 10, 3 }, { 0, 12 } }, { { 10, 2 }, { 10, 12 } } };
    for (const Case& c : cases) {
        QPoint position;
        // Corner points make right() - left() the label's size, while QRect::width() would give
        // one more; the offset (3, 4) shows that the extent's origin has no effect on the cell.
        const QRect extent(QPoint(3, 4), QPoint(3 + c.size.width(), 4 + c.size.height()));
        const int along = context.placeLabel(extent, &position, "x", 0, false, false, false);
        EXPECT_EQ(position, c.expected) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(along, position.y()) << "horizontal contexts return the row";
    }
    // The last row starts at 12 and its tallest cell is 3 high, hence 15.
    EXPECT_EQ(context.usedRect(), QRect(0, 0, 20, 15));
    context.resetLayout();
    EXPECT_TRUE(context.usedRect().isNull());
    // The odd start value shows that placeLabel writes the position even when the result is the
    // origin.
    QPoint position(9, 9);
    context.placeLabel(QRect(QPoint(0, 0), QPoint(4, 4)), &position, "x", 0, false, false, false);
    EXPECT_EQ(position, QPoint(0, 0));
}

TEST(DeviceContextQt, FilledFramedLabelIsDrawnIntoItsCell)
{
    const LinLogConverter axis = linearAxis(true);
    DeviceContextQt context(axis, nullptr);
    context.width = 40;
    context.height = 40;
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    context.painter = &painter;
    QPoint position;
    // right() of this rectangle is 10, so the second cell begins at x 10; pixel 15 lies in it and
    // pixel 25 beyond both.
    context.placeLabel(QRect(0, 0, 11, 9), &position, QString(), 0x000000FF, true, true, false); // red
    context.placeLabel(QRect(0, 0, 11, 9), &position, QString(), 0x00FF0000, false, true, false); // blue
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 4), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(15, 4), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(25, 4), QColor(Qt::white));
    int framePixels = 0;
    for (int x = 0; x < 11; ++x)
        framePixels += image.pixelColor(x, 0) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(framePixels, 1) << "a dotted frame along the top of the first cell";
    EXPECT_LT(framePixels, 11);
    EXPECT_NE(image.pixelColor(15, 0), QColor(Qt::black)) << "the second cell has no frame";
}

TEST(DeviceContextQt, HandleSquareFollowsTheInterfaceScale)
{
    const LinLogConverter axis = linearAxis(false);
    DeviceContextQt context(axis, nullptr);
    context.width = 200;
    context.height = 100;
    const double saved = CDPI::uiScaleFactor;
    CDPI::uiScaleFactor = 2.0;
    const QRect square = context.handleRect(0, 0.5, 50.0);
    // The factor is global; handleHitRect below already runs at the restored scale.
    CDPI::uiScaleFactor = saved;
    // The side fits 16 times the scale plus 1: 33 here, 17 at scale 1. Being odd, it has a middle
    // pixel on the point itself.
    EXPECT_EQ(square.size(), QSize(33, 33));
    EXPECT_EQ(square.center(), QPoint(50, 50));
    // The first argument pushes the rectangle along the value axis, from x 50 to 54.
    EXPECT_EQ(context.handleHitRect(4, 0.5, 50.0).center(), QPoint(54, 50));
}

TEST(DeviceContextQt, CrossLinesAndTicks)
{
    const LinLogConverter axis = linearAxis(false);
    DeviceContextQt context(axis, nullptr);
    context.width = 200;
    context.height = 100;
    context.reversed = true;
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    context.painter = &painter;
    context.drawCrossLine(0.25); // flipped: at 75
    painter.end();
    EXPECT_EQ(image.pixelColor(100, 75), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 25), QColor(Qt::white));

    LineProbe sink;
    context.lineSink = &sink;
    context.reversed = false;
    context.setLineWidth(3);
    EXPECT_EQ(context.drawTick(0, 0x000000FF, 0.0, 0.1, 60.0), 60);
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].color, 0xFFFF0000u) << "0x00BBGGRR becomes opaque ARGB";
    // The tick's rectangle reaches lineExtentBefore pixels to the left of 60 and lineExtentAfter
    // to the right, then goes through the sink's xScale, so it follows whatever setLineWidth(3)
    // has put into the two extents.
    EXPECT_FLOAT_EQ(sink.records[0].left, float((60 - context.lineExtentBefore) * 0.01 - 1.0));
    EXPECT_FLOAT_EQ(sink.records[0].right, float((60 + context.lineExtentAfter) * 0.01 - 1.0));
    context.clearTicks();
    EXPECT_TRUE(sink.records.empty());
}

TEST(DeviceContextQt, DevicePensByStyle)
{
    // Differs from the pens asked for below in colour, width and style, so an untouched pen is
    // recognisable.
    QPen pen(Qt::green, 5, Qt::DashLine);
    makeDevicePen(pen, 0x000000FF, 2, 1);
    EXPECT_EQ(pen.style(), Qt::DashLine) << "unknown styles leave the pen as it was";
    EXPECT_EQ(pen.width(), 5);
    makeDevicePen(pen, 0x000000FF, 2, 0);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    // This style has just the top bit set, which fits no positive int, hence the unsigned literal
    // and the cast.
    makeDevicePen(pen, 0, 1, static_cast<int>(0x80000000u));
    EXPECT_EQ(pen.style(), Qt::DotLine);
}

namespace {

bool isWhite(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::white);
}

} // namespace

TEST(DeviceContextQt, InterfaceFontsFollowTheScaleAndPadTheirTexts)
{
    const LinLogConverter axis = linearAxis(true);
    DeviceContextQt context(axis, nullptr);
    const double saved = CDPI::uiScaleFactor;
    // QFont::pixelSize() is -1 for a font set in points; QFontInfo gives the size actually used.
    const int applicationPixels = QFontInfo(QFont()).pixelSize();
    context.useInterfaceFonts();
    // One context through both scales: its fonts follow the scale from one use to the next.
    for (const double scale : { 1.0, 2.0, 1.5 }) {
        CDPI::uiScaleFactor = scale;
        // Measuring is what brings the fonts up to the new scale, so font and boldFont are read
        // after it.
        const QSize extent = context.textExtent("G#3 99", true);
        EXPECT_EQ(context.font.pixelSize(), std::lround(applicationPixels * scale)) << scale;
        EXPECT_TRUE(context.boldFont.bold());
        EXPECT_EQ(context.boldFont.pixelSize(), context.font.pixelSize());
        const QFontMetrics metrics(context.boldFont);
        // The width alone is padded, by 4 pixels times the scale: 4, 8 and 6 in turn.
        EXPECT_EQ(extent.width(), metrics.horizontalAdvance("G#3 99") + std::lround(4 * scale)) << scale;
        EXPECT_EQ(extent.height(), metrics.height()) << scale;
    }
    CDPI::uiScaleFactor = saved;
}

TEST(DeviceContextQt, NoteSliderLabelsFillTheirRectangleAndMeasureWithoutAPainter)
{
    const LinLogConverter axis = linearAxis(true);
    DeviceContextQt context(axis, nullptr);
    context.useInterfaceFonts();
    context.width = 100;
    context.height = 60;
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    context.setPainter(&painter);
    // Covers x 10 to 69 and y 10 to 39, so column 70 has to stay white.
    const QRect rect(10, 10, 60, 30);
    QSize drawn;
    context.drawLabel(rect, drawn, "A4", 0x000000FF, true, false); // red
    // The -5 marks a size nobody has written: the call without a painter must replace it, the one
    // with an empty rectangle must leave it.
    QSize unpainted(-5, -5);
    context.setPainter(nullptr);
    context.drawLabel(rect, unpainted, "A4", 0x00FF0000, true, false);
    QSize empty(-5, -5);
    context.drawLabel(QRect(), empty, "A4", 0x000000FF, false, false);
    painter.end();

    EXPECT_EQ(image.pixelColor(rect.topLeft()), QColor(255, 0, 0)) << "filled with the label's colour";
    EXPECT_EQ(image.pixelColor(rect.bottomRight()), QColor(255, 0, 0));
    EXPECT_TRUE(isWhite(image, rect.right() + 1, rect.top()));
    // Whatever is not pure red inside the rectangle counts as text, smoothed edges included.
    int text = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            text += image.pixelColor(x, y) != QColor(255, 0, 0) ? 1 : 0;
    EXPECT_GT(text, 0) << "the text stands on the filled rectangle";
    EXPECT_GT(drawn.width(), 0);
    EXPECT_LE(drawn.width(), rect.width());
    EXPECT_EQ(drawn, QFontMetrics(context.boldFont).size(Qt::TextSingleLine, "A4"));
    EXPECT_EQ(unpainted, drawn) << "measured alike without a painter, which paints nothing";
    EXPECT_EQ(empty, QSize(-5, -5)) << "an empty rectangle is no label";
}

TEST(DeviceContextQt, NoteSliderBoundariesAndLinesArePainted)
{
    struct Case {
        bool vertical; // the frequency axis
        bool reversed;
    };
    for (const Case c : { Case { true, false }, Case { false, false }, Case { false, true } }) {
        LinLogConverter axis = linearAxis(c.vertical);
        axis.setPixelSize(100);
        axis.setRange(false, 0.0, 100.0);
        DeviceContextQt context(axis, nullptr);
        context.width = 100;
        context.height = 100;
        context.reversed = c.reversed;
        context.setLineWidth(1.0);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        context.setPainter(&painter);
        context.drawBoundary(0x0000FF00, 0.25); // green
        EXPECT_EQ(painter.pen().color(), QColor(Qt::black)) << "the painter keeps its pen";
        // Starts at fraction 0.5, runs for 0.3 and lies at value 40, so its far end is the 0.8
        // mapped below.
        context.drawLineSegment(0x00FF0000, 0.5, 0.3, 40.0); // blue
        painter.end();

        // Positions along the slider axis and the line's coordinate across it, as the view's
        // pixels: (along, across) becomes (x, y) when the frequency axis is vertical.
        const QPoint from = context.mapPoint(0.5, 40.0);
        const QPoint to = context.mapPoint(0.8, 40.0);
        const QPoint boundary = context.mapPoint(0.25, 40.0);
        const auto pixel = [&](int along, int across) {
            return c.vertical ? image.pixelColor(along, across) : image.pixelColor(across, along);
        };
        const int line = c.vertical ? from.y() : from.x();
        // Reversal turns 0.5 and 0.8 into rows 50 and 20, so the ends swap and have to be sorted.
        const int start = c.vertical ? from.x() : std::min(from.y(), to.y());
        const int end = c.vertical ? to.x() : std::max(from.y(), to.y());
        const int edge = c.vertical ? boundary.x() : boundary.y();
        const std::string label = c.vertical ? "vertical" : (c.reversed ? "reversed" : "horizontal");
        // The boundary has to span the image across the slider axis, both edges included, without
        // spilling into the next pixel.
        for (int across : { 0, 50, 99 }) {
            EXPECT_EQ(pixel(edge, across), QColor(0, 255, 0)) << label << " boundary at " << across;
            EXPECT_EQ(pixel(edge + 1, across), QColor(Qt::white)) << label;
        }
        EXPECT_EQ(pixel(start, line), QColor(0, 0, 255)) << label;
        // The segment is half open: the pixel at start is painted, the one at end is not,
        // whichever direction it was drawn in.
        EXPECT_EQ(pixel(end - 1, line), QColor(0, 0, 255)) << label;
        EXPECT_EQ(pixel(end, line), QColor(Qt::white)) << label;
        EXPECT_EQ(pixel((start + end) / 2, line + 1), QColor(Qt::white)) << label << ": one pixel thick";
        EXPECT_EQ(pixel((start + end) / 2, line - 1), QColor(Qt::white)) << label;
    }
}

TEST(DeviceContextQt, NoteSliderHandlesAreSquaresBeyondTheirPoints)
{
    struct Case {
        bool vertical;
        int side; // 0 handle beyond the highest line, 1 beyond the lowest, 2 the sizer
        QPoint centre; // of the point (fraction 0.5, value 60) moved 10 pixels
    };
    // A vertical context has its value 60 at row 200 - 1 - 60 = 139, a horizontal one at x 60.
    const Case cases[] = { { true, 0, { 50, 129 } }, { true, 1, { 50, 149 } }, { true, 2, { 50, 149 } },
        { false, 0, { 70, 50 } }, { false, 1, { 50, 50 } }, { false, 2, { 50, 50 } } };
    const double saved = CDPI::uiScaleFactor;
    CDPI::uiScaleFactor = 1.0;
    for (const Case& c : cases) {
        const LinLogConverter axis = linearAxis(c.vertical);
        DeviceContextQt context(axis, nullptr);
        context.width = 100;
        // The rows come from the axis's 200 pixels, not from this height, so centres at 129 and
        // 149 lie outside the 100 pixels and are not clipped.
        context.height = 100;
        // Side 0 moves 10 pixels towards higher values, 139 to 129 vertically and 60 to 70
        // horizontally; side 1 and the sizer move the other way, to 149 and 50.
        const QRect rect = c.side == 2 ? context.drawSizerHandle(10, 1, 0, 0, 0.5, 60.0)
                                       : context.handleRect(10, c.side, 0.5, 60.0);
        EXPECT_EQ(rect.center(), c.centre) << c.vertical << " " << c.side;
        EXPECT_EQ(rect.size(), QSize(17, 17)) << "the square of handleRect at scale 1";
    }
    CDPI::uiScaleFactor = saved;
}
