#include "Widgets/Drawing/DeviceContextQt.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Core/Ui/CDPI.h"
#include "Rhi/Sinks/LineSinkRhi.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A linear axis of 200 pixels on which the pixel of f is f.
LinLogConverter linearAxis(bool inverted)
{
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(200);
    axis.setRange(false, 0.0, 200.0);
    axis.setInverted(inverted);
    return axis;
}

struct LineProbe : LineSinkRhi {
    LineProbe()
        : LineSinkRhi(1)
    {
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
        const QRect extent(QPoint(3, 4), QPoint(3 + c.size.width(), 4 + c.size.height()));
        const int along = context.placeLabel(extent, &position, "x", 0, false, false, false);
        EXPECT_EQ(position, c.expected) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(along, position.y()) << "horizontal contexts return the row";
    }
    EXPECT_EQ(context.usedRect(), QRect(0, 0, 20, 15));
    context.resetLayout();
    EXPECT_TRUE(context.usedRect().isNull());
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
    CDPI::uiScaleFactor = saved;
    EXPECT_EQ(square.size(), QSize(33, 33));
    EXPECT_EQ(square.center(), QPoint(50, 50));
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
    EXPECT_FLOAT_EQ(sink.records[0].left, float((60 - context.lineExtentBefore) * 0.01 - 1.0));
    EXPECT_FLOAT_EQ(sink.records[0].right, float((60 + context.lineExtentAfter) * 0.01 - 1.0));
    context.clearTicks();
    EXPECT_TRUE(sink.records.empty());
}

TEST(DeviceContextQt, DevicePensByStyle)
{
    QPen pen(Qt::green, 5, Qt::DashLine);
    makeDevicePen(pen, 0x000000FF, 2, 1);
    EXPECT_EQ(pen.style(), Qt::DashLine) << "unknown styles leave the pen as it was";
    EXPECT_EQ(pen.width(), 5);
    makeDevicePen(pen, 0x000000FF, 2, 0);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    makeDevicePen(pen, 0, 1, static_cast<int>(0x80000000u));
    EXPECT_EQ(pen.style(), Qt::DotLine);
}
