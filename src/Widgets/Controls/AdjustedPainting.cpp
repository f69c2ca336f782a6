/*
 * Computes where an adjusted control is drawn and supplies the pixmap it is drawn into, reusing
 * that pixmap between paints while size and scale stay the same.
 */
#include "Widgets/Controls/AdjustedPainting.h"

#include <QPixmap>
#include <QWidget>

QRectF adjustedPaintRect(const QWidget& widget, const QMarginsF& atTwo, const QMarginsF& otherwise)
{
    const QMarginsF& m = widget.devicePixelRatioF() == 2.0 ? atTwo : otherwise;
    // A positive margin moves its edge outwards, a negative one inwards: left -1 starts the
    // rectangle at x = 1.
    return QRectF(
        -m.left(), -m.top(), widget.width() + m.left() + m.right(), widget.height() + m.top() + m.bottom());
}

QPixmap* prepareOffscreenPixmap(QPixmap*& cache, int scale, double width, double height)
{
    const QSize pixels(static_cast<int>(width * scale), static_cast<int>(height * scale));
    if (!cache || cache->size() != pixels || cache->devicePixelRatio() != scale) {
        delete cache;
        cache = new QPixmap(pixels);
        cache->setDevicePixelRatio(scale);
    }
    // A reused pixmap still holds the previous frame, which would show through translucent parts.
    cache->fill(Qt::transparent);
    return cache;
}
