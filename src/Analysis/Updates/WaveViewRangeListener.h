#pragma once

#include "Analysis/Updates/WaveViewRange.h"

#include <cstdint>

// Hears the wave view's range, its cursor and the hover cursor. Main thread.
class WaveViewRangeListener {
public:
    virtual ~WaveViewRangeListener() = default;
    virtual void waveViewRangeChanged(const WaveViewRange& range) = 0;
    virtual void waveViewCursorChanged() { }
    virtual void hoverCursorMoved(int32_t frame, double seconds) = 0;
};
