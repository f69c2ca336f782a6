/*
 * Draws small filled symbols whose size, position and outline width all derive from the smaller
 * side of the given area.
 */
#include "Dialogs/Customize/Fonts/MarkerSymbol.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>

#include <algorithm>

// A lightness of 0.5 gives 0.4, or when highlighted 1.25 cut to 0.98. Black stays black either
// way, since scaling 0 gives 0. Hue, saturation and alpha carry over.
QColor markerOutlineColor(const QColor& color, bool highlighted)
{
    const QColor hsl = color.toHsl();
    const double lightness = highlighted ? std::min(hsl.lightnessF() * 2.5, 0.98) : hsl.lightnessF() * 0.8;
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
}

// For a 40 by 16 area at the origin, side is 16, left 12 and top 0: the circle is 12 wide from
// (14, 2), and the rectangle runs from (13, 4) to (27, 12). An empty area returns before save, so
// save and restore stay paired.
void drawMarkerSymbol(QPainter& painter, const QRect& area, const QColor& color, int shape, bool highlighted)
{
    const double side = std::min(area.width(), area.height());
    if (side < 1.0)
        return;
    // The square of the smaller side, centred in the area.
    const double left = area.x() + (area.width() - side) / 2.0;
    const double top = area.y() + (area.height() - side) / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(markerOutlineColor(color, highlighted), side / 16.0 * (highlighted ? 1.5 : 1.0)));
    painter.setBrush(color);
    switch (shape) {
    case MarkerCircle: {
        const double diameter = side * 3.0 / 4.0;
        painter.drawEllipse(QRectF(left + (side - diameter) / 2.0, top + (side - diameter) / 2.0, diameter, diameter));
        break;
    }
    case MarkerTriangle: {
        QPainterPath path;
        path.moveTo(left + side / 2.0, top + side / 8.0);
        path.lineTo(left + side * 7.0 / 8.0, top + side * 7.0 / 8.0);
        path.lineTo(left + side / 8.0, top + side * 7.0 / 8.0);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    default:
        painter.drawRect(QRectF(left + side / 16.0, top + side / 4.0, side * 7.0 / 8.0, side / 2.0));
        break;
    }
    painter.restore();
}
