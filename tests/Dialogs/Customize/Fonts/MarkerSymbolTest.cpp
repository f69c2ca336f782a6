/*
 * Paints marker symbols onto a small white image and reads single pixels back, so each shape is
 * judged by where it leaves colour. The tests draw through one helper with a fixed pure red and
 * tell fill, outline and background apart by exact colour or by lightness. The outline colour
 * function is also checked on its own, without painting.
 */
#include "Dialogs/Customize/Fonts/MarkerSymbol.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QImage draw(int shape, bool highlighted, const QRect& area = QRect(0, 0, 64, 64))
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawMarkerSymbol(painter, area, QColor(255, 0, 0), shape, highlighted);
    return image;
}

// Only exact red counts, so an outline pixel or a blended edge pixel is not filled; the sample
// points must lie well inside a shape.
bool filled(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)) == QColor(255, 0, 0);
}

TEST(MarkerSymbol, EachShapeCoversItsOwnArea)
{
    using Points = std::vector<std::pair<int, int>>;
    // For the circle, (32, 12) is 20 pixels from the centre and must be red, while (4, 32) is 28
    // away and must stay white.
    const struct {
        int shape;
        Points inside;
        Points outside;
    } cases[] = {
        { MarkerRectangle, { { 32, 32 }, { 8, 32 }, { 56, 20 } }, { { 32, 12 }, { 32, 52 }, { 1, 32 } } },
        { MarkerCircle, { { 32, 32 }, { 32, 12 }, { 12, 32 } }, { { 4, 32 }, { 12, 12 }, { 32, 60 } } },
        { MarkerTriangle, { { 32, 40 }, { 32, 20 }, { 14, 52 } }, { { 12, 20 }, { 6, 32 }, { 50, 10 } } },
        { 3, { { 8, 32 } }, { { 32, 12 } } }, // an unknown shape draws the rectangle
    };
    for (const auto& c : cases) {
        const QImage image = draw(c.shape, false);
        for (const auto& [x, y] : c.inside)
            EXPECT_TRUE(filled(image, x, y)) << "shape " << c.shape << " at " << x << "," << y;
        for (const auto& [x, y] : c.outside)
            EXPECT_EQ(QColor(image.pixel(x, y)), QColor(Qt::white)) << "shape " << c.shape << " at " << x << "," << y;
    }
}

TEST(MarkerSymbol, AHighlightedOutlineIsLighterAndWider)
{
    // The rectangle's left edge is at x = 4; its pen is 4 pixels wide, 6 when highlighted.
    const QImage plain = draw(MarkerRectangle, false);
    const QImage lit = draw(MarkerRectangle, true);
    EXPECT_LT(QColor(plain.pixel(4, 32)).lightnessF(), 0.5);
    EXPECT_GT(QColor(lit.pixel(4, 32)).lightnessF(), 0.9);
    // A pen centred on x = 4 covers 2 to 6 when 4 wide, but 1 to 7 when 6 wide, so only the
    // highlighted one reaches pixel 1.
    EXPECT_EQ(QColor(plain.pixel(1, 32)), QColor(Qt::white));
    EXPECT_NE(QColor(lit.pixel(1, 32)), QColor(Qt::white));
}

TEST(MarkerSymbol, OutlineLightness)
{
    const struct {
        QColor color;
        bool highlighted;
        double lightness;
    } cases[] = {
        { QColor::fromHslF(0.0, 1.0, 0.5), false, 0.4 },
        { QColor::fromHslF(0.0, 1.0, 0.5), true, 0.98 },
        { QColor::fromHslF(0.6, 0.5, 0.2), true, 0.5 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(markerOutlineColor(c.color, c.highlighted).lightnessF(), c.lightness, 0.01) << c.highlighted;
}

TEST(MarkerSymbol, AnAreaUnderOnePixelDrawsNothing)
{
    const QImage image = draw(MarkerCircle, false, QRect(10, 10, 0, 40));
    QImage blank(64, 64, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(image, blank);
}

} // namespace
