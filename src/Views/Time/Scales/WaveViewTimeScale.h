#pragma once

// The time axis under the wave view: follows the wave view output's range
// and the hover cursor of the window's views.
//
// Threads: as ScaleWindow.

#include "Analysis/Updates/WaveViewRangeListener.h"
#include "Views/Time/Scales/TimeScaleBase.h"

class WaveViewTimeScale : public TimeScaleBase, public WaveViewRangeListener {
public:
    WaveViewTimeScale(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
        RangedViewBase* followedView, MultiRhiWindow* pane, int windowId);
    ~WaveViewTimeScale() override;

    void onResize(int width, int height) override;
    void paint(QPainter& painter) override;
    // The main window's context menu of the wave view's time scale.
    int contextMenuId() override { return 9; }

    void rangeChanged() override;
    // The wave output's range in seconds.
    void rangeSet(const WaveViewRange& range);

    // WaveViewRangeListener.
    void waveViewRangeChanged(const WaveViewRange& range) override { rangeSet(range); }
    void waveViewCursorChanged() override { rangeChanged(); }
    void hoverCursorMoved(int32_t frame, double seconds) override;
};
