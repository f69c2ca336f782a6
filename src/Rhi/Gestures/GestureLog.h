#pragma once

// The bookkeeping of the gesture log lines: shared by all windows, kept only
// while the gesture level is enabled, and read by the log alone.
//
// Threads: main thread only.

#include <QElapsedTimer>

struct GestureLogBook {
    // Point count of the last logged touch event.
    int lastPointCount = -1;
    // Restarted at every logged touch end or cancel.
    QElapsedTimer sinceSequenceEnd;
    // Native events since the last native end.
    int zoomEvents = 0;
    double zoomSum = 0.0;
    int rotateEvents = 0;
};

GestureLogBook& gestureLogBook();
// Level 7 of the log is enabled; every gesture line is built only then.
bool gestureLogEnabled();
