#pragma once

// The trackpad touch monitor: an application-wide event filter that counts the
// fingers touching a touchpad at each of its touch events and hands the count
// to the window's callback, and, with gesture logging on, logs touch changes
// and pinch (magnify) sequences. Events pass on unchanged.
//
// Threads: main thread only, where Qt delivers the events. The pinch
// statistics are shared by all monitors, as on the platform they stand for.

#include "Rhi/Window/RhiNativeBridge.h"

#include <QObject>

class QNativeGestureEvent;
class QTouchEvent;

class TouchMonitorFilter : public QObject, public RhiNativeBridge::TouchMonitor {
public:
    // responders describes the window's focus and pointer for the log lines.
    TouchMonitorFilter(std::function<void(int)> touching, std::function<QString()> responders);
    ~TouchMonitorFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The number of touches in a touching phase (began, moved or still).
    static int touchingCount(const QTouchEvent& event);

private:
    void onTouch(const QTouchEvent& event);
    void onMagnify(const QNativeGestureEvent& event);

    std::function<void(int)> m_touching;
    std::function<QString()> m_responders;
};
