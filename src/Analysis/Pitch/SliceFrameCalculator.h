#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// The column grid of an analysis with windows that end at their column: column c sits at frame
// c * hop and its window covers [c * hop - window, c * hop). A plain value.
class SliceFrameCalculator {
public:
    SliceFrameCalculator() = default;
    SliceFrameCalculator(int32_t window, int32_t hop);

    // The columns whose windows lie in frames and within data of the given length; with an open end
    // the last column may reach past the data.
    FrameRange getEnclosingSliceRange(const FrameRange& frames, int32_t dataLength, bool openEnd) const;
    // The columns whose windows contain any frame of changed.
    FrameRange getAffectedSliceRange(const FrameRange& changed) const;
    // The frames from the start of the first column's window to the end of the last one's.
    FrameRange coveredFrames(const FrameRange& columns) const;
    int32_t windowStart(int32_t column) const { return column * hop - window; }

    int32_t window = 0;
    int32_t hop = 0;
    double inverseHop = 0.0; // 0 when hop < 1
};
