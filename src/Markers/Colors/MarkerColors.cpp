/*
 * Converts marker colours between a packed number and QColor, derives outline and series colours
 * in HSL, and draws the marker shapes with them. The overloads on packed numbers convert, call the
 * QColor version and convert back. In the packed form red is the lowest byte, then green, then
 * blue.
 */
#include "Markers/Colors/MarkerColors.h"

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace MarkerColors {

// 0xFF8000 gives red 0, green 128 and blue 255. This is the reverse of QRgb's order, so the two
// must not be mixed. The top byte is ignored.
QColor fromMarkerRgb(uint32_t rgb)
{
    return QColor(static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
        static_cast<int>((rgb >> 16) & 0xFFu));
}

// Alpha is dropped and the top byte stays 0.
uint32_t toMarkerRgb(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<uint32_t>(rgb.red()) | (static_cast<uint32_t>(rgb.green()) << 8)
        | (static_cast<uint32_t>(rgb.blue()) << 16);
}

QColor adjustMarkerColor(const QColor& color, bool light, double factor, double saturationFactor)
{
    const QColor hsl = color.toHsl();
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    float alpha = 1;
    hsl.getHslF(&hue, &saturation, &lightness, &alpha);
    if (light) {
        // Factor 2.5 takes a lightness of 0.3 to 0.75; 0.5 would give 1.25 and stops at 0.98, just
        // short of white.
        lightness = static_cast<float>(std::min(0.98, factor * lightness));
        saturation = static_cast<float>(std::min(1.0, saturationFactor * saturation));
    } else {
        // Both factors are ignored in this branch: a lightness of 0.5 becomes 0.4.
        lightness = 0.8f * lightness;
    }
    // Qt reports the hue of a grey as -1. It is replaced by 0, which does not show because a grey
    // has no saturation.
    return QColor::fromHslF(hue < 0 ? 0 : hue, saturation, lightness, alpha).toRgb();
}

uint32_t adjustMarkerColor(uint32_t rgb, bool light, double factor, double saturationFactor)
{
    return toMarkerRgb(adjustMarkerColor(fromMarkerRgb(rgb), light, factor, saturationFactor));
}

QColor goldenRatioColor(int index, int kind)
{
    double whole = 0;
    // Golden ratio steps keep neighbouring indices far apart in hue: 1 gives 0.618, 2 gives 0.236,
    // 3 gives 0.854. modf() keeps the sign, so -1 gives -0.618, which is raised to 0.382 below.
    const double hue = std::modf(index * 0.618033988749895, &whole);
    const double saturation = kind == 1 ? 0.25 : 0.5;
    const double lightness = kind == 1 ? 0.5 : (kind == 5 ? 0.85 : 0.6);
    return QColor::fromHslF(static_cast<float>(hue < 0 ? hue + 1.0 : hue), static_cast<float>(saturation),
        static_cast<float>(lightness), 1.0f)
        .toRgb();
}

uint32_t goldenRatioRgb(int index, int kind)
{
    return toMarkerRgb(goldenRatioColor(index, kind));
}

// The kinds left out, 0, 1 and 5, are the ones drawMarkerKindGlyph() has shapes for.
bool isFixedKind(int kind)
{
    return kind == 2 || kind == 3 || kind == 4 || kind > 5;
}

int fixedKindIcon(int kind)
{
    switch (kind) {
    case 2:
        return 6;
    case 3:
        return 1;
    case 4:
        return 2;
    default:
        // Kinds above 5 end here too, although isFixedKind() accepts them, so callers must expect
        // -1.
        return -1;
    }
}

// Draws in the largest square centred in the given box: 40 by 20 gives a side of 20, starting 10
// to the right of x. Kinds without a shape draw nothing.
void drawMarkerKindGlyph(uint32_t rgb, int kind, bool light, QPainter& painter, double x, double y, double width,
    double height)
{
    const double s = std::min(width, height);
    if (s < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor color = fromMarkerRgb(rgb);
    QPen pen(adjustMarkerColor(color, light, 2.5, 1.0));
    pen.setStyle(Qt::SolidLine);
    // At a side of 16 the outline is 1 wide, or 1.5 when light.
    pen.setWidthF(s * 0.0625 * (light ? 1.5 : 1.0));
    painter.setPen(pen);
    painter.setBrush(color);
    const double x0 = x + (width - s) / 2;
    const double y0 = y + (height - s) / 2;
    switch (kind) {
    case 0:
        painter.drawRect(QRectF(QPointF(x0 + 0.0625 * s, y0 + 0.25 * s), QPointF(x0 + 0.9375 * s, y0 + 0.75 * s)));
        break;
    case 1:
        painter.drawEllipse(QPointF(x0 + 0.5 * s, y0 + 0.5 * s), 0.375 * s, 0.375 * s);
        break;
    case 5: {
        // An equilateral triangle pointing down, with sides of 0.866 and a height of 0.75 of the
        // square.
        const QPolygonF triangle { QPointF(x0 + 0.0669873 * s, y0 + 0.125 * s),
            QPointF(x0 + 0.9330127 * s, y0 + 0.125 * s), QPointF(x0 + 0.5 * s, y0 + 0.875 * s) };
        painter.drawPolygon(triangle);
        break;
    }
    default:
        break;
    }
    // Gives the caller back its pen, brush and render hints; the early return above comes before
    // save(), so the two stay paired.
    painter.restore();
}

} // namespace MarkerColors
