#pragma once

// Grab helpers of the overlay tests: where a scene item lies in the window, and how much of a
// window area two grabs differ in.
#include <QImage>
#include <QQuickItem>
#include <QRect>

#include <cstdlib>

namespace OverlayGrab {

inline QRect sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// Pixels of rect that differ between two grabs by more than a faint change of colour.
inline double changedShare(const QImage& before, const QImage& after, const QRect& rect)
{
    const QRect r = rect.intersected(before.rect()).intersected(after.rect());
    if (r.isEmpty())
        return 0.0;
    int changed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
            changed += d > 24 ? 1 : 0;
        }
    return double(changed) / double(r.width() * r.height());
}

} // namespace OverlayGrab
