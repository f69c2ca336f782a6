#include "Dialogs/Customize/Fonts/MarkerSymbol.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

void drawMarkerSymbol(QPainter& painter, const QRect& area, const QColor& color)
{
    const double side = std::min(area.width(), area.height());
    const double width = side * 7.0 / 8.0;
    const double height = side / 2.0;
    const QRectF symbol(area.center().x() + 0.5 - width / 2.0, area.center().y() + 0.5 - height / 2.0, width, height);
    const QColor hsl = color.toHsl();
    const QColor outline = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), hsl.lightnessF() * 0.8);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(outline, side / 16.0));
    painter.setBrush(color);
    painter.drawRect(symbol);
    painter.restore();
}
