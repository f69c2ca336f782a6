#pragma once

// Hears the time ruler's changes. Main thread.
class TimeRulerListener {
public:
    virtual ~TimeRulerListener() = default;
    virtual void timeRulerChanged() = 0;
    virtual void timeRulerRedrawn() = 0;
    virtual void hoverCursorMoved(double seconds) = 0;
};
