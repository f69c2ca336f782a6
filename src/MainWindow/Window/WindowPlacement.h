#pragma once

#include <QRect>
#include <QSize>

// Where a restored main window goes on its screen, in logical pixels: the rectangle's position is
// the frame's, its size the client area's.
class WindowPlacement {
public:
    // The smallest size a window is restored at (where the area allows): the menus, toolbars and
    // status bar leave the views room in it.
    static constexpr QSize usableSize { 640, 480 };

    // The window at its size where that fits the available area, at least usableSize and at
    // most the area's size, moved only as far as it must to lie wholly on the area. An empty
    // area leaves the window as it is.
    static QRect fitted(const QRect& window, const QRect& available);
};
