// Scale windows painted for real with the scale font: ticks and labels of
// linear and logarithmic frequency axes, the amplitude scale in dB and
// linear, the hover line and the lane separators. The pictures also go to
// /tmp as PNG files.
#include "ScaleDoubles.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/ScaleWindow.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace ScaleTest;

namespace {

// A frequency axis over its own converter, as the frequency scales set it up.
class FrequencyTestScale : public ScaleWindow {
public:
    // The base class is constructed before converter, so it receives the address of an object that
    // does not exist yet. The base constructor may keep that pointer but must not read through it.
    explicit FrequencyTestScale(ScaleSession* session)
        : ScaleWindow(session, &converter, nullptr, 0, nullptr, 0)
    {
        tickPainter.axisKind = 3;
        // Painting reports the label rectangles through this pointer, which is how the tests learn
        // where the labels went. The vector is a member so that it lives as long as the painter
        // that points to it.
        tickPainter.labelRects = &rects;
    }

    // The range goes both to the converter and to valueMin and valueMax, and the two have to agree
    // or labels and mapping drift apart. The pixel count should equal the axis length set by
    // setGeometry. update() comes last so that the next paintBitmap() has a change to paint.
    void setAxis(bool log, bool horizontalAxis, double low, double high, int pixels)
    {
        setHorizontal(horizontalAxis);
        logarithmic = log;
        converter.setScaleMode(log ? LinLogConverter::kLogarithmic : LinLogConverter::kLinear, false);
        converter.setRange(false, low, high);
        converter.setPixelSize(pixels);
        valueMin = low;
        valueMax = high;
        update();
    }

    LinLogConverter converter { 1.0 };
    std::vector<QRect> rects;
};

// Gives the tests the label rectangles of the real amplitude scale; range and axis kind stay as
// that class sets them.
class AmplitudeTestScale : public AmplitudeScale {
public:
    AmplitudeTestScale(ScaleSession* session, int id)
        : AmplitudeScale(session, nullptr, id)
    {
        tickPainter.labelRects = &rects;
    }
    std::vector<QRect> rects;
};

QRgb scaleBackground()
{
    return ColorTable::getQColor(ColorTable::ScaleBackground).rgb();
}

// Paints the scale and returns the fresh image. A repaint has to be pending, because paintBitmap()
// returns false when nothing changed and that fails the expectation. The new picture is read at
// nextIndex(), while the render test reads uploadIndex() after the window has drawn.
QImage painted(ScaleWindow& scale, const char* name)
{
    EXPECT_TRUE(scale.paintBitmap());
    const QImage image = scale.image(scale.nextIndex());
    // The result of save() is ignored, so a directory that cannot be written does not fail a test.
    // Calls with the same name overwrite each other and the last picture stays.
    image.save(QDir::temp().filePath(QString::fromLatin1(name)));
    return image;
}

// Every label has ink, and a tick joins it on the side of the axis line.
void expectLabelsWithTicks(const QImage& image, const std::vector<QRect>& rects, bool horizontal)
{
    // Without this check the loop would pass on an empty list. A failing ASSERT returns from this
    // helper alone; the calling test goes on.
    ASSERT_GE(rects.size(), 2u);
    for (const QRect& r : rects) {
        EXPECT_TRUE(image.rect().contains(r.center())) << r.x() << "," << r.y();
        EXPECT_GT(inkCount(image, r, scaleBackground()), 3) << r.x() << "," << r.y();
        // On a horizontal axis the band is three columns wide around the label's centre and runs
        // from row 0 down to the label: a label over columns 10 to 29 has its centre at 19 and is
        // searched in columns 18 to 20. On a vertical axis it is three rows high and starts just
        // right of the label.
        const QRect tickBand = horizontal ? QRect(r.center().x() - 1, 0, 3, r.top())
                                          : QRect(r.right() + 1, r.center().y() - 1, image.width(), 3);
        EXPECT_GT(inkCount(image, tickBand, scaleBackground()), 0) << r.x() << "," << r.y();
    }
}

// QRect::right() is left + width - 1, so the 1 is added back to get the true centre: left 95 and
// width 10 give (95 + 104 + 1) / 2 = 100. Two pixels of slack absorb the rounding of label
// positions to whole pixels.
bool hasLabelAt(const std::vector<QRect>& rects, int pixel, bool horizontal)
{
    for (const QRect& r : rects) {
        const double centre
            = horizontal ? (r.left() + r.right() + 1) / 2.0 : (r.top() + r.bottom() + 1) / 2.0;
        if (std::abs(centre - pixel) <= 2.0)
            return true;
    }
    return false;
}

// The options object registers itself as the current one when built with true, and it is declared
// before the session so that it is in place before a test creates a scale. Tests change its fields
// directly and then have to tell the scale.
class ScalePaint : public ::testing::Test {
protected:
    Options::KalventGraphOptions options { true };
    FakeScaleSession session;
};

TEST_F(ScalePaint, LogarithmicFrequencyAxisLabelsDecadesAtTheirPixels)
{
    FrequencyTestScale scale(&session);
    scale.setGeometry(QRect(0, 0, 500, 40));
    scale.setAxis(true, true, 50.0, 2000.0, 500);
    const QImage image = painted(scale, "scales_log_frequency.png");
    expectLabelsWithTicks(image, scale.rects, true);
    EXPECT_TRUE(hasLabelAt(scale.rects, int(std::round(scale.converter.frequencyToPixel(100.0))), true));
    EXPECT_TRUE(hasLabelAt(scale.rects, int(std::round(scale.converter.frequencyToPixel(500.0))), true));
    // The log axis gives the lowest octave as much room as the highest.
    const double low = scale.converter.frequencyToPixel(100.0) - scale.converter.frequencyToPixel(50.0);
    const double high = scale.converter.frequencyToPixel(2000.0) - scale.converter.frequencyToPixel(1000.0);
    // The axis spans a factor of 40, so an octave takes about 500 * ln 2 / ln 40 = 94 pixels
    // wherever it lies. A linear axis would give the lowest octave 50 Hz of room and the highest
    // 1000 Hz.
    EXPECT_NEAR(low, high, 1.0);
}

TEST_F(ScalePaint, LinearFrequencyAxisLabelsRoundValuesAlongTheMapping)
{
    FrequencyTestScale scale(&session);
    scale.setGeometry(QRect(0, 0, 400, 40));
    scale.setAxis(false, true, 0.0, 4000.0, 400);
    const QImage image = painted(scale, "scales_linear_frequency.png");
    expectLabelsWithTicks(image, scale.rects, true);
    EXPECT_TRUE(hasLabelAt(scale.rects, int(std::round(scale.mapping().valueToPixel(1000.0))), true));
    EXPECT_TRUE(hasLabelAt(scale.rects, int(std::round(scale.mapping().valueToPixel(2000.0))), true));
    // 400 pixels over 4000 Hz make 0.1 pixels per hertz.
    EXPECT_NEAR(scale.mapping().pixelsPerValue, 0.1, 1e-12);
}

// With equal limits the quotients would divide by zero or by an empty range. The mapping answers 0
// both ways instead, and the bitmap is still painted, just without labels.
TEST_F(ScalePaint, ZeroWidthRangeDrawsNoLabelsAndZeroQuotients)
{
    FrequencyTestScale scale(&session);
    scale.setGeometry(QRect(0, 0, 300, 40));
    scale.setAxis(false, true, 500.0, 500.0, 300);
    painted(scale, "scales_zero_range.png");
    EXPECT_TRUE(scale.rects.empty());
    EXPECT_EQ(scale.mapping().pixelsPerValue, 0.0);
    EXPECT_EQ(scale.mapping().valuesPerPixel, 0.0);
}

TEST_F(ScalePaint, LinearAmplitudeScaleSpansTheLaneWithZeroInTheMiddle)
{
    options.windowLayout.waveformUseDB = false;
    options.windowLayout.symmetricWaveform = true;
    AmplitudeTestScale scale(&session, 48);
    scale.setGeometry(QRect(0, 0, scale.requiredThickness(false), 200));
    scale.axisLength = 200;
    // The options were written directly, so the scale is told to take its range from them before
    // it is painted.
    scale.amplitudeChanged();
    const QImage image = painted(scale, "scales_amplitude_linear.png");
    EXPECT_EQ(scale.minimumValue(), -1.0);
    EXPECT_EQ(scale.maximumValue(), 1.0);
    expectLabelsWithTicks(image, scale.rects, false);
    // On 200 rows from 1 to -1, zero falls on row 100.
    EXPECT_TRUE(hasLabelAt(scale.rects, 100, false));
}

TEST_F(ScalePaint, DecibelAmplitudeScaleOfASymmetricWaveformUsesTheUpperHalf)
{
    options.windowLayout.waveformUseDB = true;
    options.windowLayout.symmetricWaveform = true;
    AmplitudeTestScale scale(&session, 48);
    scale.setGeometry(QRect(0, 0, scale.requiredThickness(false), 400));
    scale.axisLength = 400;
    scale.amplitudeChanged();
    const QImage image = painted(scale, "scales_amplitude_db_half.png");
    EXPECT_TRUE(scale.isHalfAxis());
    EXPECT_EQ(scale.minimumValue(), -60.0);
    EXPECT_EQ(scale.maximumValue(), -5.0);
    ASSERT_GE(scale.rects.size(), 2u);
    for (const QRect& r : scale.rects)
        EXPECT_LE(r.center().y(), 201) << r.y();
    // The half axis maps the range onto rows 0..200.
    EXPECT_NEAR(scale.mapping().centrePixel, 100.0, 1e-9);
    // The strip covers rows 210 to 399. It starts ten rows below the end of the half axis because
    // a label centred near row 200 hangs a little below it.
    EXPECT_EQ(inkCount(image, QRect(0, 210, image.width(), 190), scaleBackground()), 0);

    options.windowLayout.symmetricWaveform = false;
    // The same scale switches from the half to the full axis; this call makes it read the option
    // again and leaves a repaint pending for painted().
    scale.amplitudeChanged();
    painted(scale, "scales_amplitude_db_full.png");
    EXPECT_FALSE(scale.isHalfAxis());
    EXPECT_NEAR(scale.mapping().centrePixel, 200.0, 1e-9);
    // Labels of the half axis have their centres at row 201 or above, so a label starting below
    // row 220 proves that the lower half is in use.
    EXPECT_TRUE(
        std::any_of(scale.rects.begin(), scale.rects.end(), [](const QRect& r) { return r.top() > 220; }));
}

TEST_F(ScalePaint, HoverLineIsDrawnFromPositionOne)
{
    FrequencyTestScale scale(&session);
    scale.setGeometry(QRect(0, 0, 300, 40));
    scale.setAxis(false, true, 0.0, 3000.0, 300);
    scale.leadingInset = 10;
    QColor hover = ColorTable::getQColor(ColorTable::TimeCursorLine);
    hover.setAlpha(255);
    struct Case {
        int x;
        bool line;
        int expected;
    };
    // Positions are window pixels that include the inset of 10: x = 150 stays 150, x = 5 lies
    // before the axis and gives 0, and x = 10 is the first pixel on the axis.
    for (const Case& c : { Case { 150, true, 150 }, Case { 5, false, 0 }, Case { 10, true, 10 } }) {
        scale.setHoverPosition(QPoint(c.x, 20));
        EXPECT_EQ(scale.hoverLinePosition(), c.expected) << c.x;
        const QImage image = painted(scale, "scales_hover.png");
        const QRgb top = image.pixel(c.x, 1);
        EXPECT_EQ(top == hover.rgb(), c.line) << c.x;
    }
    // Position 1 is the first that draws.
    scale.leadingInset = 0;
    scale.setHoverPosition(QPoint(1, 20));
    EXPECT_EQ(painted(scale, "scales_hover.png").pixel(1, 1), hover.rgb());
    scale.clearHoverPosition();
    // 0 stands for no line here, which is why a line cannot be drawn at pixel 0.
    EXPECT_EQ(scale.hoverLinePosition(), 0);
}

TEST_F(ScalePaint, LaneSeparatorsSitBetweenLanesOnly)
{
    QImage blend(1, 1, QImage::Format_RGB32);
    blend.fill(ColorTable::getQColor(ColorTable::ScaleBackground));
    {
        // The separator is the window background painted over the scale background, so a
        // translucent colour gives a blend that has to be computed. The painter lives in its own
        // block so that it has finished before the pixel is read.
        QPainter painter(&blend);
        painter.fillRect(QRect(0, 0, 1, 1), ColorTable::getQColor(ColorTable::Background));
    }
    const QRgb separator = blend.pixel(0, 0);
    // If both colours were the same, the comparisons below could not tell a separator from plain
    // background. The mask leaves the alpha byte out.
    ASSERT_NE(separator & 0xFFFFFFu, scaleBackground() & 0xFFFFFFu);

    struct Case {
        int id;
        int lanes;
        bool top;
        bool bottom;
    };
    // A separator appears on a side that has a neighbouring lane: 48 is the first lane and 49 the
    // second, so 49 is the last of two lanes but the middle one of three. Ids 60 and 23 follow the
    // same pattern, and 7 gets no separator even with two lanes.
    for (const Case& c : { Case { 48, 2, false, true }, Case { 49, 2, true, false },
             Case { 49, 3, true, true }, Case { 48, 1, false, false }, Case { 60, 2, true, false },
             Case { 23, 2, false, true }, Case { 7, 2, false, false } }) {
        session.lanes = c.lanes;
        AmplitudeTestScale scale(&session, c.id);
        scale.setGeometry(QRect(0, 0, 40, 80));
        scale.axisLength = 80;
        const QImage image = painted(scale, "scales_lane_separator.png");
        // Column 1 lies left of every label and tick.
        EXPECT_EQ(image.pixel(1, 0) == separator, c.top) << c.id << " " << c.lanes;
        EXPECT_EQ(image.pixel(1, 79) == separator, c.bottom) << c.id << " " << c.lanes;
    }
}

TEST_F(ScalePaint, RepaintsOnlyAfterAChange)
{
    FrequencyTestScale scale(&session);
    scale.setGeometry(QRect(0, 0, 200, 40));
    scale.setAxis(false, true, 0.0, 1000.0, 200);
    EXPECT_TRUE(scale.paintBitmap());
    EXPECT_FALSE(scale.paintBitmap());
    // false is already the current value, so this must not cause a repaint; the change to true
    // below must.
    scale.setUnitOnlyTitle(false);
    EXPECT_FALSE(scale.paintBitmap());
    scale.setUnitOnlyTitle(true);
    EXPECT_TRUE(scale.paintBitmap());
    // Forces a repaint although no option has changed.
    scale.customUIChanged();
    EXPECT_TRUE(scale.paintBitmap());
    scale.setGeometry(QRect(0, 0, 220, 40));
    EXPECT_TRUE(scale.paintBitmap());
}

} // namespace
