/*
 * Checks how marker colours are derived, packed and drawn. An index gives the hue and a kind the
 * saturation and lightness; other tests cover the lightness shift, the fixed kinds and the glyphs.
 * Glyphs are painted onto a transparent image and probed at single pixels.
 */
#include "Markers/Colors/MarkerColors.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace MarkerColors;

TEST(MarkerColorsTest, GoldenRatioHuesAndKindLightness)
{
    struct Case {
        int index;
        int kind;
        double hue;
        double saturation;
        double lightness;
    };
    // The hue is the fractional part of index x 0.618..., which keeps neighbouring indexes far
    // apart: 2 gives 1.236 and so 0.236, 3 gives 1.854 and so 0.854.
    const Case cases[] = {
        { 0, 0, 0.0, 0.5, 0.6 },
        { 1, 0, 0.618033988749895, 0.5, 0.6 },
        { 2, 1, 0.23606797749979, 0.25, 0.5 },
        { 3, 5, 0.854101966249685, 0.5, 0.85 },
    };
    for (const Case& c : cases) {
        const QColor color = goldenRatioColor(c.index, c.kind).toHsl();
        // Qt reports a negative hue for a colour without one; max maps that to 0.
        EXPECT_NEAR(std::max(0.0f, color.hslHueF()), c.hue, 0.005) << c.index;
        EXPECT_NEAR(color.hslSaturationF(), c.saturation, 0.01) << c.index;
        EXPECT_NEAR(color.lightnessF(), c.lightness, 0.01) << c.index;
        EXPECT_EQ(color.alpha(), 255);
    }
    EXPECT_EQ(goldenRatioColor(0, 0).rgb(), QColor(204, 102, 102).rgb()); // hue 0 is red
    EXPECT_EQ(fromMarkerRgb(goldenRatioRgb(1, 0)).rgb(), goldenRatioColor(1, 0).rgb());
}

TEST(MarkerColorsTest, AdjustsLightnessWithCaps)
{
    // White cannot get lighter, and the cap even brings it down to 0.98.
    const QColor white = adjustMarkerColor(QColor(255, 255, 255), true, 2.5, 1.0).toHsl();
    EXPECT_NEAR(white.lightnessF(), 0.98, 0.005);
    EXPECT_LT(white.lightness(), 255);
    // Dividing 0.5 by 2.5 would give 0.2; the expected 0.4 shows that darkening stops earlier.
    const QColor darker = adjustMarkerColor(QColor::fromHslF(0.3f, 0.5f, 0.5f), false, 2.5, 1.0).toHsl();
    EXPECT_NEAR(darker.lightnessF(), 0.4, 0.005);
    const QColor lighter = adjustMarkerColor(QColor::fromHslF(0.3f, 0.5f, 0.2f), true, 2.5, 1.0).toHsl();
    EXPECT_NEAR(lighter.lightnessF(), 0.5, 0.005);
    // Red sits in the lowest byte and blue in the third, the reverse of QRgb.
    EXPECT_EQ(toMarkerRgb(QColor(1, 2, 3)), 0x030201u);
    EXPECT_EQ(fromMarkerRgb(0x030201u), QColor(1, 2, 3));
}

TEST(MarkerColorsTest, FixedKindsAndTheirIcons)
{
    for (int kind : { 2, 3, 4, 6, 9 })
        EXPECT_TRUE(isFixedKind(kind)) << kind;
    for (int kind : { 0, 1, 5 })
        EXPECT_FALSE(isFixedKind(kind)) << kind;
    EXPECT_EQ(fixedKindIcon(2), 6);
    EXPECT_EQ(fixedKindIcon(3), 1);
    EXPECT_EQ(fixedKindIcon(4), 2);
    EXPECT_EQ(fixedKindIcon(0), -1);
}

// Draws one glyph into a box at the origin. The image is 40 x 40 whatever the box, so a smaller
// box leaves the rest transparent and images can be compared whole.
QImage glyph(int kind, double width, double height)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawMarkerKindGlyph(0x0000FFu, kind, false, painter, 0, 0, width, height);
    return image;
}

bool painted(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

TEST(MarkerColorsTest, GlyphsSitInTheCentredSquare)
{
    // 40 × 20: a square of 20 starting 10 to the right.
    const QImage bar = glyph(0, 40, 20);
    // The square spans x 10 to 30, so 8 and 32 fall outside it. The bar spans y 5 to 15, so y = 2
    // stays blank.
    EXPECT_TRUE(painted(bar, 20, 10));
    EXPECT_EQ(QColor(bar.pixel(20, 10)), QColor(255, 0, 0)); // red lowest
    EXPECT_FALSE(painted(bar, 8, 10));
    EXPECT_FALSE(painted(bar, 32, 10));
    EXPECT_FALSE(painted(bar, 20, 2)); // the bar covers the middle half
    EXPECT_TRUE(painted(bar, 12, 10));

    const QImage circle = glyph(1, 40, 40);
    EXPECT_TRUE(painted(circle, 20, 20));
    // Inside the square but outside the circle, which tells the two shapes apart.
    EXPECT_FALSE(painted(circle, 3, 3));
    EXPECT_TRUE(painted(circle, 20, 6));

    const QImage triangle = glyph(5, 40, 40);
    EXPECT_TRUE(painted(triangle, 20, 8));
    EXPECT_TRUE(painted(triangle, 20, 32));
    EXPECT_FALSE(painted(triangle, 6, 30)); // narrow at the bottom point

    EXPECT_TRUE(glyph(2, 40, 40) == glyph(0, 10, 0)); // nothing drawn either way
    // The comparison above would also pass if both calls drew the same thing; a blank image rules
    // that out.
    QImage empty(40, 40, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_TRUE(glyph(0, 10, 0) == empty);
}

} // namespace
