#pragma once

#include "Analysis/Pitch/SliceFrameCalculator.h"

#include <cstdint>

// The column grid of an analysis with windows centred on their column: column c's window covers
// [c * hop - window + half, c * hop + half), half = window / 2. The end-aligned grid shifted by half.
class SliceCalculatorCenterAligned {
public:
    SliceCalculatorCenterAligned() = default;
    SliceCalculatorCenterAligned(int32_t window, int32_t hop);

    FrameRange getEnclosingSliceRange(const FrameRange& frames, int32_t dataLength, bool openEnd) const;
    FrameRange getAffectedSliceRange(const FrameRange& changed) const;
    FrameRange coveredFrames(const FrameRange& columns) const;
    int32_t windowStart(int32_t column) const { return column * hop - window + window / 2; }

    int32_t window = 0;
    int32_t hop = 0;
    double inverseHop = 0.0; // 0 when hop < 1

private:
    SliceFrameCalculator endAligned() const;
};
