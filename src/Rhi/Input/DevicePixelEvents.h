#pragma once

// Copies of the graph window's pointer events with their window positions
// in device pixels, for the views.
//
// Threads: main thread.

#include <memory>

class QEvent;

class DevicePixelEvents {
public:
    // A copy of a mouse press, release, double-click or move, context menu or
    // wheel event with the position multiplied by ratio (a context menu's
    // rounded to whole pixels); null for other events.
    static std::unique_ptr<QEvent> convert(const QEvent* event, double ratio);
};
