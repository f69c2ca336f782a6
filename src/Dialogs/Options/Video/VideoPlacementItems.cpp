/*
 * Supplies the name and the icon for each placement of the video view. An icon is a small sketch
 * of the window: layoutOf gives the rectangles for an index, and videoPlacementIcon paints the
 * analysis views first and the video area over them. Names and layouts are matched by index alone,
 * so both have to keep the same order.
 */
#include "Dialogs/Options/Video/VideoPlacementItems.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>

#include <vector>

namespace VideoPlacementItems {

namespace {

// A rectangle from its first to its last pixel, both inclusive.
QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// One sketch in logical icon pixels: the highlighted video area and the other views, which may be
// none.
struct Layout {
    QRect video;
    std::vector<QRect> views;
};

const QRect kTimeline = span(3, 53, 100, 60);

Layout layoutOf(int index)
{
    switch (index) {
    case 0:
        return { span(64, 7, 94, 26), { span(3, 3, 100, 52), kTimeline } };
    case 2:
        return { span(3, 3, 100, 19), { span(3, 23, 75, 53), span(77, 23, 100, 53), kTimeline } };
    case 3:
        return { span(54, 3, 86, 22),
            { span(3, 3, 51, 22), span(89, 3, 100, 52), span(3, 25, 86, 52), kTimeline } };
    case 4:
        return { span(70, 53, 100, 60), { span(3, 3, 100, 51), span(3, 53, 67, 60) } };
    case 5:
        return { span(3, 3, 100, 60), {} };
    // Serves index 1 and also any index without a case of its own, matching the fallback in
    // videoPlacementName.
    default:
        return { span(76, 3, 100, 30), { span(3, 3, 73, 52), span(76, 33, 100, 52), kTimeline } };
    }
}

// The border pixels of area, one logical pixel wide.
void outline(QPainter& painter, const QRect& area, const QColor& colour)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), colour);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), colour);
}

void paintArea(QPainter& painter, const QRect& area, const QColor& fill, const QColor& border)
{
    painter.fillRect(area, fill);
    outline(painter, area, border);
}

} // namespace

QString videoPlacementName(int index)
{
    static const char* const names[kCount] = {
        QT_TRANSLATE_NOOP("VideoPlacement", "Floating overlay (top-right)"),
        QT_TRANSLATE_NOOP("VideoPlacement", "Right column"),
        QT_TRANSLATE_NOOP("VideoPlacement", "Full-width band on top"),
        QT_TRANSLATE_NOOP("VideoPlacement", "Above spectrum, right of waveform"),
        QT_TRANSLATE_NOOP("VideoPlacement", "Right of the timeline"),
        QT_TRANSLATE_NOOP("VideoPlacement", "Maximized (video only)"),
    };
    // Keeps the array access in range: -1 or 6 gives entry 1.
    const int chosen = index >= 0 && index < kCount ? index : 1;
    return QCoreApplication::translate("VideoPlacement", names[chosen]);
}

QIcon videoPlacementIcon(int index, const QPalette& palette)
{
    // 208 x 128 device pixels at ratio 2 make 104 x 64 logical pixels, the space in which the
    // layouts are given.
    QPixmap pixmap(208, 128);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon.
        QPainter painter(&pixmap);
        const QColor border = palette.color(QPalette::WindowText);
        const Layout layout = layoutOf(index);
        for (const QRect& view : layout.views)
            paintArea(painter, view, palette.color(QPalette::Mid), border);
        // Painted after the views because in layout 0 the video lies on top of one of them.
        paintArea(painter, layout.video, palette.color(QPalette::Highlight), border);
        outline(painter, span(3, 3, 100, 60), border);
    }
    return QIcon(pixmap);
}

} // namespace VideoPlacementItems
