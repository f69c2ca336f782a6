#pragma once

// The time axis beside the spectrogram: takes its range from the frame range
// the spectrogram publishes, shows the hover line at the spectrogram's cursor
// column and shifts the playback cursor line by its leading inset.
//
// Threads: paintBitmap (with its range refresh) runs in the render thread's
// synchronisation step while the main thread is blocked; the rest on the
// main thread.

#include "Analysis/Updates/FreqViewRangeListener.h"
#include "Views/Time/Scales/TimeScaleBase.h"

class FreqViewTimeScale : public TimeScaleBase, public FreqViewRangeListener {
public:
    FreqViewTimeScale(TimeScaleSession* session, const LinLogConverter* frequencyConverter,
        RangedViewBase* followedView, MultiRhiWindow* pane, int windowId);
    ~FreqViewTimeScale() override;

    bool paintBitmap() override;
    bool offsetsByLeadingInset(int modifiers, QPoint position) override;
    // The main window's context menu of the spectrogram's time scale.
    int contextMenuId() override { return 7; }

    void rangeChanged() override { update(); }
    void rangeInvalidated() { invalidateBitmap(); }

    // FreqViewRangeListener.
    void freqViewRangeChanged(const FrameRange& frames, const TimeRange& times) override;
    void freqViewRangeRefreshed() override { rangeInvalidated(); }
    void hoverCursorMoved(int32_t frame, double seconds) override;

private:
    FrameRange publishedRange;
};
