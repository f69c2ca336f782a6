#pragma once

#include "Analysis/Updates/TimeRange.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>

// Hears the frequency view's visible range and the hover cursor. Main thread.
class FreqViewRangeListener {
public:
    virtual ~FreqViewRangeListener() = default;
    virtual void freqViewRangeChanged(const FrameRange& frames, const TimeRange& times) = 0;
    virtual void freqViewRangeRefreshed() { }
    // frame -1 and seconds -1.0 when there is no cursor.
    virtual void hoverCursorMoved(int32_t frame, double seconds) = 0;
    virtual void freqViewRedrawn() { }
};
