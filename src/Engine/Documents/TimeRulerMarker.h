#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// What the time ruler draws as a movable band: its pixel rectangle on the ruler and
// the range it stands for. Main thread only.
class TimeRulerMarker {
public:
    virtual ~TimeRulerMarker() = default;

    // Stores the range (put in order first when asked); returns a value of the subclass.
    virtual int64_t setMarkerRange(const FrameRange& range, bool putInOrder) = 0;
    virtual void finishRangeChange() = 0;
    virtual FrameRange markerRange() const = 0;
    virtual FrameRange requestedRange() const = 0;
    virtual void zoom(int32_t frame, int32_t widthPixels) = 0;

    void setVerticalBand(int32_t newTop, int32_t newBottom)
    {
        top = newTop;
        bottom = newBottom;
    }

    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
