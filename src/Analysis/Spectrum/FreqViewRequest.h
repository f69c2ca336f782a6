#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

class FreqViewModelInput;

// The frequency views' request record as the time-line event manager reads it (the window's
// frequency views' side implements it over their record). Update levels: 0 to 4 recompute, 5 the
// playback cursor moved, 6 the hover cursor moved, 7 redraw only, 8 nothing pending.
// Threads: main thread only.
class FreqViewRequest {
public:
    static constexpr int kPlaybackCursorMoved = 5;
    static constexpr int kHoverCursorMoved = 6;
    static constexpr int kRedrawOnly = 7;
    static constexpr int kNothingPending = 8;

    virtual ~FreqViewRequest() = default;
    // The request handed to the spectrogram update thread.
    virtual const FreqViewModelInput& modelInput() const = 0;
    virtual int32_t framesPerColumn() const = 0;
    virtual FrameRange visibleColumns() const = 0;
    // The newest frame while recording.
    virtual int32_t scrollFrame() const = 0;
    virtual double secondsPerFrame() const = 0;
    // Hover cursor frame, -1 for none.
    virtual int32_t cursorFrame() const = 0;
    virtual bool cursorEnabled() const = 0;
    // The cursor frame when it is tracking, enabled and in view, else -1.
    virtual int32_t analysisCursorFrame() const = 0;
    virtual int updateLevel() const = 0;
    virtual bool reticuleRangeChangePending() const = 0;
    // Whether the analyzer's display mode shows a spectrogram.
    virtual bool showsSpectrogram() const = 0;
    // The requested column range becomes the visible one; derived sizes are recomputed.
    virtual void computeLayout() = 0;
    // Nothing pending, dirty flags cleared.
    virtual void resetUpdateLevel() = 0;
    virtual void reticuleRangeChanged(int32_t frame) = 0;
};
