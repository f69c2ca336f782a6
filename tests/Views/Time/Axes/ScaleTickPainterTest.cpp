/*
 * Paints linear, logarithmic and time axes into an off-screen image and checks the geometry that
 * the painter records. The range goes into the mapping or the converter first and is then passed
 * to the draw call as well, so the two must agree. Each draw starts its tick lines anew, with the
 * axis line in front of the ticks, and stores label positions and rectangles in vectors that the
 * caller lends. The image is searched only to see whether something was painted in a given place.
 */
#include "Views/Time/Axes/ScaleTickPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Views/Frequency/Request/AxisMapping.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The axes below are laid out to end inside this image, so that each label can be looked up in its
// pixels.
constexpr int imageWidth = 600;
constexpr int imageHeight = 400;

QImage blankImage()
{
    QImage image(imageWidth, imageHeight, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

bool hasInk(const QImage& image, const QRect& rect)
{
    // Clipping keeps pixel() within the image. A rectangle wholly outside becomes empty, the loops
    // do not run and the answer is false. right() and bottom() of a QRect are inclusive, hence the
    // <= below.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixel(x, y) != QColor(Qt::black).rgb())
                return true;
        }
    }
    return false;
}

// Compares each pair once. Rectangles that merely touch do not intersect, so labels may sit side
// by side.
void expectApart(const std::vector<QRect>& rects)
{
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j])) << "labels " << i << " and " << j;
    }
}

// The painter keeps pointers to its neighbours in this struct, so use the fixture in place: the
// painter of a copy would still point into the source. It is declared last because it takes their
// addresses.
struct PainterFixture {
    AxisMapping mapping;
    LinLogConverter converter { 1.0 };
    std::vector<int32_t> positions;
    std::vector<QRect> rects;
    ScaleTickPainter painter { &mapping, &converter, false };

    PainterFixture()
    {
        painter.labelPositions = &positions;
        painter.labelRects = &rects;
        painter.updateFont();
    }
    // The pixel size is the length of the axis, not its end: 560 for one drawn from 20 to 580.
    void setLog(double start, double end, int pixels)
    {
        converter.setScaleMode(LinLogConverter::kLogarithmic, false);
        converter.setPixelSize(pixels);
        converter.setRange(false, start, end);
    }
};

} // namespace

TEST(ScaleTickPainter, EmptyRangeDrawsNothing)
{
    PainterFixture f;
    QImage image = blankImage();
    QPainter p(&image);
    // Start equals end, so there is no scale to divide by. Neither draw call may leave even the
    // axis line.
    f.mapping.setRanges(5.0, 5.0, 0, 500);
    f.painter.drawAxis(p, 0, 500, 60, true, 5.0, 5.0);
    f.painter.drawAxisInRect(p, 0, 80, 0, 300, false, false, false, 5.0, 5.0);
    p.end();
    EXPECT_TRUE(f.painter.tickLines.empty());
    EXPECT_FALSE(hasInk(image, image.rect()));
}

TEST(ScaleTickPainter, AxisTooShortForOneLabelDrawsLineAndTitleOnly)
{
    PainterFixture f;
    QImage image = blankImage();
    QPainter p(&image);
    f.mapping.setRanges(0.0, 10.0, 0, 6);
    f.painter.drawAxis(p, 0, 6, 60, true, 0.0, 10.0);
    // The single line is the axis itself; 6 pixels leave no room for a tick with its label.
    EXPECT_EQ(f.painter.tickLines.size(), 1u);
    EXPECT_TRUE(f.rects.empty());
}

TEST(ScaleTickPainter, HorizontalTickWalkEndsOneTickBeyondEnd)
{
    PainterFixture f;
    QImage image = blankImage();
    QPainter p(&image);
    f.mapping.setRanges(0.0, 9.95, 20, 580);
    f.painter.drawAxis(p, 20, 580, 60, true, 0.0, 9.95);
    p.end();
    ASSERT_GT(f.painter.tickLines.size(), 2u);
    const QLine& last = f.painter.tickLines.back();
    // The end value 9.95 falls between two ticks, and the walk stops only after passing it, so the
    // last tick lies beyond its pixel.
    EXPECT_GT(last.x1(), f.mapping.valueToPixel(9.95));
    EXPECT_FALSE(f.rects.empty());
    const int axisY = f.painter.axisLineY(60);
    for (const QRect& r : f.rects) {
        EXPECT_TRUE(hasInk(image, r)) << r.x();
        EXPECT_GE(r.left(), 0);
        EXPECT_GE(r.top(), axisY);
    }
    // Every drawn label sits on a tick of the labelled length.
    const auto labelled = std::count_if(f.painter.tickLines.begin() + 1, f.painter.tickLines.end(),
        [&](const QLine& l) { return l.y2() - l.y1() == f.painter.majorTickLength; });
    EXPECT_EQ(size_t(labelled), f.rects.size());
    // A position can be recorded for a tick whose label is then left out, so there may be more
    // positions than rectangles.
    EXPECT_GE(f.positions.size(), f.rects.size());
    expectApart(f.rects);
}

TEST(ScaleTickPainter, LinearLabelsNeverOverlap)
{
    // The ranges vary what decides a label's width and step: a change of sign, tiny and large
    // values, a narrow span far from zero, and ends that do not fall on a round step.
    struct Range {
        double start, end;
    } ranges[] = { { 0.0, 10.0 }, { -1.0, 1.0 }, { 0.0, 0.003 }, { 0.0, 123456.0 }, { -144.0, 0.0 },
        { 1000.0, 1000.5 }, { -0.25, 9.75 } };
    const int lengths[] = { 60, 150, 380, 560 };
    for (const Range& range : ranges) {
        for (int length : lengths) {
            SCOPED_TRACE(testing::Message() << range.start << ".." << range.end << " on " << length);
            PainterFixture f;
            QImage image = blankImage();
            QPainter p(&image);
            f.mapping.setRanges(range.start, range.end, 10, 10 + length);
            f.painter.drawAxis(p, 10, 10 + length, 60, true, range.start, range.end);
            expectApart(f.rects);
            // Vertical forms: values grow upwards, rotated and flat, and top-down.
            const int height = std::min(length, imageHeight - 20);
            // Mapped pixels count from the start of the axis rectangle, so this runs from 0
            // although the axis is drawn from row 10.
            f.mapping.setRanges(range.start, range.end, 0, height);
            for (int form = 0; form < 3; ++form) {
                f.painter.drawAxisInRect(p, 0, 90, 10, 10 + height, form == 2, form == 1, false, range.start,
                    range.end);
                expectApart(f.rects);
                for (const QRect& r : f.rects)
                    EXPECT_TRUE(hasInk(image, r));
            }
        }
    }
}

TEST(ScaleTickPainter, TimeAxisTakesTitleKindFromFormatter)
{
    AxisMapping mapping;
    FrameNumberFormatter formatter(true, true, 600.0);
    formatter.setType(1);
    ScaleTickPainter painter(&mapping, nullptr, &formatter, false);
    std::vector<QRect> rects;
    painter.labelRects = &rects;
    painter.updateFont();
    // Set to a different kind on purpose: the 1 read after drawing can only come from the
    // formatter's type.
    painter.axisKind = 0;
    QImage image = blankImage();
    QPainter p(&image);
    mapping.setRanges(0.0, 600.0, 0, 560);
    painter.drawAxis(p, 0, 560, 60, true, 0.0, 600.0);
    EXPECT_EQ(painter.axisKind, 1);
    EXPECT_FALSE(rects.empty());
    expectApart(rects);
}

TEST(ScaleTickPainter, LogDecadesPlaceBoundsOnce)
{
    PainterFixture f;
    f.setLog(50.0, 2000.0, 560);
    QImage image = blankImage();
    QPainter p(&image);
    const int axisY = f.painter.drawLogAxis(p, 20, 580, 60, 50.0, 2000.0);
    EXPECT_EQ(axisY, f.painter.axisLineY(60));
    // The recorded positions are converter pixels, counted from the start of the axis, so the
    // offset of 20 is not added.
    const int at100 = int(std::round(f.converter.frequencyToPixel(100.0)));
    const int at1000 = int(std::round(f.converter.frequencyToPixel(1000.0)));
    // 100 and 1000 each end one decade and begin the next. A count of 1 shows that the shared
    // bound is not placed twice.
    EXPECT_EQ(std::count(f.positions.begin(), f.positions.end(), at100), 1);
    EXPECT_EQ(std::count(f.positions.begin(), f.positions.end(), at1000), 1);
    // One tick per position, plus the axis line.
    EXPECT_EQ(f.painter.tickLines.size(), f.positions.size() + 1);
    expectApart(f.rects);
}

TEST(ScaleTickPainter, LogAxisWithStartAtZeroDrawsLineOnly)
{
    PainterFixture f;
    f.setLog(50.0, 2000.0, 400);
    QImage image = blankImage();
    QPainter p(&image);
    // Zero and negative values have no logarithm, so no tick can be placed and the axis line alone
    // remains.
    f.painter.drawLogAxis(p, 0, 400, 60, 0.0, 2000.0);
    EXPECT_EQ(f.painter.tickLines.size(), 1u);
    f.painter.drawLogAxisInRect(p, 0, 80, 0, 300, false, -5.0, 2000.0);
    EXPECT_EQ(f.painter.tickLines.size(), 1u);
}

TEST(ScaleTickPainter, LogLabelsNeverOverlap)
{
    struct Range {
        double start, end;
    } ranges[] = { { 50.0, 2000.0 }, { 100.0, 1000.0 }, { 20.0, 20000.0 }, { 10.0, 12.0 }, { 80.0, 8000.0 },
        { 30.0, 5000.0 } };
    const int lengths[] = { 40, 90, 200, 380, 560 };
    for (const Range& range : ranges) {
        for (int length : lengths) {
            SCOPED_TRACE(testing::Message() << range.start << ".." << range.end << " on " << length);
            PainterFixture f;
            QImage image = blankImage();
            QPainter p(&image);
            f.setLog(range.start, range.end, length);
            f.painter.drawLogAxis(p, 10, 10 + length, 60, range.start, range.end);
            expectApart(f.rects);
            for (const QRect& r : f.rects)
                EXPECT_TRUE(hasInk(image, r));
            const int height = std::min(length, imageHeight - 20);
            // The converter has to follow the new length: for 560 the vertical axis is only 380
            // long.
            f.setLog(range.start, range.end, height);
            for (bool rotated : { false, true }) {
                f.painter.drawLogAxisInRect(p, 0, 90, 0, height, rotated, range.start, range.end);
                expectApart(f.rects);
            }
            // Without a title the decades' first labels are kept apart too.
            f.painter.unitOnlyTitle = true;
            // Kind 6 has no unit, so with unitOnlyTitle no title is left to keep labels away from
            // the end of the axis.
            f.painter.axisKind = 6;
            // Back to the horizontal length after the vertical draws changed it.
            f.setLog(range.start, range.end, length);
            f.painter.drawLogAxis(p, 10, 10 + length, 60, range.start, range.end);
            expectApart(f.rects);
        }
    }
}

TEST(ScaleTickPainter, LogStepsAreWholeHertz)
{
    PainterFixture f;
    f.setLog(10.0, 12.0, 560);
    QImage image = blankImage();
    QPainter p(&image);
    f.painter.drawLogAxis(p, 0, 560, 60, 10.0, 12.0);
    // 560 pixels for 2 Hz would have room for finer steps, but the step does not go below 1 Hz.
    EXPECT_EQ(f.positions.size(), 3u); // 12, 11, 10
}

TEST(ScaleTickPainter, Sizes)
{
    PainterFixture f;
    EXPECT_GT(f.painter.fontHeight, 0);
    EXPECT_EQ(f.painter.measureFontHeight(), f.painter.fontHeight);
    // With a font height of 14 this is 21; title mode 1 adds one more font height, giving 35.
    EXPECT_EQ(f.painter.requiredHeight(), int(std::round(1.5 * f.painter.fontHeight)));
    f.painter.titleMode = 1;
    EXPECT_EQ(f.painter.requiredHeight(), int(std::round(1.5 * f.painter.fontHeight)) + f.painter.fontHeight);
    // Counted upwards from the bottom edge: two text rows and the gap lie below the axis line.
    EXPECT_EQ(f.painter.axisLineY(100), 100 - 2 * f.painter.fontHeight - f.painter.titleGap);
    // For whole numbers, greater than the other value less 1 means at least equal to it.
    EXPECT_GT(f.painter.requiredSizeForKind(false, 3), f.painter.requiredSizeForKind(true, 3) - 1);
    EXPECT_GT(f.painter.requiredSize(false), 4 + f.painter.majorTickLength);
}

TEST(ScaleTickPainter, VerticalLabelPlacement)
{
    PainterFixture f;
    QImage image = blankImage();
    QPainter p(&image);
    // Top-down mapping with a left axis line: labels right-aligned 5 px left of x1.
    f.mapping.setRanges(0.0, 100.0, 0, 300);
    f.painter.drawAxisInRect(p, 0, 80, 0, 300, true, false, true, 0.0, 100.0);
    ASSERT_FALSE(f.rects.empty());
    for (const QRect& r : f.rects)
        EXPECT_EQ(r.left() + r.width(), 80 - 5);
    EXPECT_EQ(f.painter.tickLines.front(), QLine(0, 0, 0, 300));

    // Upwards: the value mapped to pixel y0 sits on row y1 - 1.
    f.mapping.setRanges(0.0, 100.0, 0, 300);
    f.painter.drawAxisInRect(p, 0, 80, 0, 300, false, false, false, 0.0, 100.0);
    ASSERT_GT(f.painter.tickLines.size(), 1u);
    EXPECT_EQ(f.painter.tickLines[1].y1(), 299);
    for (const QRect& r : f.rects) {
        // Here the ticks stand between the labels and x1, so the labels move left by the tick's
        // offset and length and then by their own offset.
        EXPECT_EQ(r.left() + r.width(),
            80 - f.painter.tickOffset - f.painter.majorTickLength - f.painter.labelOffset);
    }
}

TEST(ScaleTickPainter, HorizontalLabelsStayClearOfTitle)
{
    PainterFixture f;
    QImage image = blankImage();
    QPainter p(&image);
    f.painter.axisKind = 3;
    f.mapping.setRanges(0.0, 2000.0, 0, 300);
    f.painter.drawAxis(p, 0, 300, 60, true, 0.0, 2000.0);
    p.end();
    const QFontMetrics metrics(f.painter.font);
    // Works out again where the right-aligned title begins, from the painter's own font. The
    // labels must end more than two label gaps before it.
    const int titleLeft = 300 - f.painter.tickOffset - f.painter.minorTickLength
        - metrics.boundingRect("Frequency (Hz)").width();
    ASSERT_FALSE(f.rects.empty());
    for (const QRect& r : f.rects)
        EXPECT_LT(r.left() + r.width(), titleLeft - 2 * f.painter.labelGap);
    // Shows that the title was really drawn; without it the label check would prove little.
    EXPECT_TRUE(hasInk(image, QRect(titleLeft, f.painter.axisLineY(60), 300 - titleLeft, f.painter.fontHeight * 2)));
}

TEST(ScaleTickPainter, UnitOnlyAmplitudeTitleIsEmpty)
{
    PainterFixture f;
    f.painter.unitOnlyTitle = true;
    f.painter.axisKind = 6;
    QImage image = blankImage();
    QPainter p(&image);
    f.mapping.setRanges(-1.0, 1.0, 0, 300);
    f.painter.drawAxisInRect(p, 0, 80, 0, 300, false, false, false, -1.0, 1.0);
    p.end();
    // Nothing but ticks and labels: the top rows above the first label stay dark.
    ASSERT_FALSE(f.rects.empty());
    // Starts below any label, so the first rectangle replaces it.
    int firstTop = imageHeight;
    for (const QRect& r : f.rects)
        firstTop = std::min(firstTop, r.top());
    // The search stops at column 70, short of the ticks near x 80, and 4 rows above the topmost
    // label. At least one row is searched, even if that label touches the top.
    EXPECT_FALSE(hasInk(image, QRect(0, 0, 70, std::max(firstTop - 4, 1))));
}
