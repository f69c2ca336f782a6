#pragma once

#include "Analysis/Display/WaveDisplayGeometry.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>

class TimeRulerState;

// A window's per-lane wave outputs that follow the time ruler, as the time-line event manager
// drives them (the lane view models implement it). Levels as WaveViewInput.
// Threads: main thread only.
class LaneViewState {
public:
    virtual ~LaneViewState() = default;
    virtual double secondsPerFrame() const = 0;
    // Its copy of the playback cursor.
    virtual int32_t playbackCursor() const = 0;
    virtual int updateLevel() const = 0;
    virtual void lowerUpdateLevel(int level) = 0;
    virtual WaveDisplayGeometry geometry() const = 0;
    virtual void syncWithTimeRuler(const TimeRulerState& ruler, const FrameRange& frames, bool flag,
        const FrameRange& firstChange, const FrameRange& secondChange)
        = 0;
    virtual void resetUpdateLevel() = 0;
};
