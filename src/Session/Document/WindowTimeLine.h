#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// A window's time-line state: what it shows, what is selected, where the playback cursor stands.
// A plain value of the window's view data; main thread only.
struct WindowTimeLine {
    FrameRange viewRange;
    // Empty when start is not below end.
    FrameRange selection;
    // -1 when none.
    int32_t playbackCursor = 0;
    double secondsPerFrame = 0.0;

    void setSampleRate(int rate) { secondsPerFrame = rate > 0 ? 1.0 / rate : 0.0; }
    // A negative start keeps only the width, from frame 0.
    void setViewRange(const FrameRange& range)
    {
        viewRange = range.start < 0 ? FrameRange(0, range.length()) : range;
    }
};
