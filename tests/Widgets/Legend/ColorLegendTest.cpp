/*
 * Tests two panels that paint into images of their own: a colour scale with labels and a filler
 * area. The tests set a geometry, call paintBitmap() and read pixels from image(nextIndex()). The
 * result of paintBitmap() tells whether there is something new to show, so a repeated call returns
 * false. The legend tests share the global analyzer options, which the fixture sets to known
 * values and puts back.
 */
#include "Widgets/Legend/ColorLegend.h"
#include "Widgets/Legend/FillerPanel.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ColorLegendPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pixel positions expected below hold for a scale factor of 1.
        CDPI::uiScaleFactor = 1.0;
        analyzer().colorMapTop = -20.0;
        analyzer().colorMapRange = 60.0;
    }
    void TearDown() override
    {
        analyzer().colorMapTop = savedTop;
        analyzer().colorMapRange = savedRange;
    }
    static Options::AnalyzerData& analyzer() { return Options::KalventGraphOptions::global().analyzerData; }

    // Initialised when the fixture is constructed, which is before SetUp() overwrites the options,
    // so these hold the values to restore.
    const double savedTop = analyzer().colorMapTop;
    const double savedRange = analyzer().colorMapRange;
};

QColor background()
{
    return ColorTable::getQColor(ColorTable::ScaleBackground).toRgb();
}

} // namespace

TEST_F(ColorLegendPaint, BarShowsTheGradientFromTheBottomOfTheColourMapToItsTop)
{
    ColorLegend legend(nullptr, nullptr, 7);
    legend.setGeometry(QRect(0, 0, 40 + legend.labelWidth(), 200));
    ASSERT_TRUE(legend.paintBitmap());
    EXPECT_TRUE(legend.isPainted());
    EXPECT_FALSE(legend.paintBitmap()) << "painted once until invalidated";

    const QRect bar = legend.barRect();
    EXPECT_EQ(bar.left(), 14);
    EXPECT_EQ(bar.top(), 7);
    // The last row is 199; a margin of 7 and one frame row leave 191, so the bar has 191 - 7 + 1 =
    // 185 rows.
    EXPECT_EQ(bar.bottom(), 199 - 7 - 1);
    EXPECT_EQ(bar.right(), 40 + legend.labelWidth() - 1 - legend.labelWidth() - 1);
    // The colour map runs from -20 - 60 = -80 at the bottom to -20 at the top.
    EXPECT_NEAR(legend.mapping().valueToPixel(-80.0), bar.bottom(), 1e-9);
    EXPECT_NEAR(legend.mapping().valueToPixel(-20.0), bar.top(), 1e-9);

    ColorGradientModel gradient = Options::KalventGraphOptions::global().colorGradient();
    ColorGradientTable table(bar.height(), 0);
    gradient.fillTable(table, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
    // Table entries keep red in the lowest byte, unlike QRgb, so the channels are unpacked by
    // hand.
    const auto entryColor = [&](int i) {
        const uint32_t e = table.entries[size_t(i)];
        return QColor(e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF);
    };
    const QImage& image = legend.image(legend.nextIndex());
    const int x = bar.center().x();
    // Entry 0 is the lowest value and belongs to the bottom row, while image rows count downwards.
    EXPECT_EQ(image.pixelColor(x, bar.bottom()), entryColor(0));
    EXPECT_EQ(image.pixelColor(x, bar.top()), entryColor(bar.height() - 1));
    EXPECT_NE(image.pixelColor(x, bar.bottom()), image.pixelColor(x, bar.top()));
    EXPECT_EQ(image.pixelColor(1, 1), background());
    QColor frame = ColorTable::getQColor(ColorTable::ScaleTicks);
    frame.setAlpha(255);
    EXPECT_EQ(image.pixelColor(x, bar.top() - 1), frame.toRgb());
}

TEST_F(ColorLegendPaint, TooShortLegendPaintsOnlyItsBackground)
{
    ColorLegend legend(nullptr, nullptr, 7);
    // At height 10 the bar would end at row 9 - 7 - 1 = 1, above its top at row 7. The call
    // returns false but still fills the image.
    legend.setGeometry(QRect(0, 0, 30 + legend.labelWidth(), 10));
    EXPECT_FALSE(legend.paintBitmap());
    const QImage& image = legend.image(legend.nextIndex());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), background()) << x << "," << y;

    // Exactly 0 rows of bar still get the frame.
    ColorLegend flat(nullptr, nullptr, 8);
    // At height 15 the bar ends at row 14 - 7 - 1 = 6, just above its top at row 7, which gives
    // height 0.
    flat.setGeometry(QRect(0, 0, 30 + flat.labelWidth(), 15));
    EXPECT_TRUE(flat.paintBitmap());
    EXPECT_EQ(flat.barRect().height(), 0);
    const QImage& framed = flat.image(flat.nextIndex());
    EXPECT_NE(framed.pixelColor(flat.barRect().left() + 3, flat.barRect().top() - 1), background());
}

TEST_F(ColorLegendPaint, ZeroRangeGivesZeroScaleFactors)
{
    // Set after SetUp(), so the legend sees an empty range and must not divide by it.
    analyzer().colorMapRange = 0.0;
    ColorLegend legend(nullptr, nullptr, 7);
    legend.setGeometry(QRect(0, 0, 40 + legend.labelWidth(), 100));
    EXPECT_TRUE(legend.paintBitmap());
    EXPECT_EQ(legend.mapping().pixelsPerValue, 0.0);
    EXPECT_EQ(legend.mapping().valuesPerPixel, 0.0);
}

TEST(FillerPanel, FillsWithTheBackgroundUntilAPictureIsSetThenStretchesIt)
{
    FillerPanel panel(nullptr, nullptr, 3);
    panel.setGeometry(QRect(0, 0, 40, 20));
    quint32 argb = 0;
    EXPECT_TRUE(panel.backgroundColour(argb));
    // The colour comes back fully opaque, and while it is enough no bitmap is needed.
    EXPECT_EQ(argb, background().rgb() | 0xFF000000u);
    EXPECT_FALSE(panel.usesBitmapAtlas());
    EXPECT_FALSE(panel.paintBitmap());

    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::blue);
    panel.setImage(picture);
    EXPECT_FALSE(panel.backgroundColour(argb));
    EXPECT_TRUE(panel.usesBitmapAtlas());
    ASSERT_TRUE(panel.paintBitmap());
    const QImage& image = panel.image(panel.nextIndex());
    // Stretched from 2 to 40 pixels, the colours meet near x = 20, so both samples lie far from
    // any blending.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(37, 17), QColor(Qt::blue));
    EXPECT_FALSE(panel.paintBitmap());
}
