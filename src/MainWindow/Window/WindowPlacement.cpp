/*
 * Settles the window's size first and its position second.
 */
#include "MainWindow/Window/WindowPlacement.h"

#include <algorithm>

QRect WindowPlacement::fitted(const QRect& window, const QRect& available)
{
    if (available.isEmpty())
        return window;
    const QSize size = window.size().expandedTo(usableSize).boundedTo(available.size());
    // The size is already within the area, so the upper bound is never below the lower, as
    // std::clamp requires. In a 1920-wide area at 0, an 800-wide window at 1500 moves to 1120.
    const int x = std::clamp(window.x(), available.x(), available.x() + available.width() - size.width());
    const int y = std::clamp(window.y(), available.y(), available.y() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}
