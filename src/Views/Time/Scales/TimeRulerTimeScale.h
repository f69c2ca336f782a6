#pragma once

// The time axis under the time ruler: follows the ruler's range; dragging,
// auto-scroll and the wheel act on the ruler's view range.
//
// Threads: as ScaleWindow.

#include "Analysis/Updates/TimeRulerListener.h"
#include "Views/Time/Scales/TimeScaleBase.h"

class TimeRulerTimeScale : public TimeScaleBase, public TimeRulerListener {
public:
    TimeRulerTimeScale(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
        RangedViewBase* followedView, MultiRhiWindow* pane, int windowId);
    ~TimeRulerTimeScale() override;

    void paint(QPainter& painter) override;
    void dragTo(int modifiers, int position, double anchor) override;
    void autoScroll(int distance) override;
    // The main window's context menu of the time ruler's time scale.
    int contextMenuId() override { return 8; }

    void rangeChanged() override;

    // TimeRulerListener.
    void timeRulerChanged() override { rangeChanged(); }
    void timeRulerRedrawn() override { rangeChanged(); }
    void hoverCursorMoved(double seconds) override { setHoverTime(seconds); }

protected:
    bool wheelFlag(int modifiers) const override { return !TimeScaleBase::wheelFlag(modifiers); }

private:
    void shiftRulerRange(int32_t shift);
};
