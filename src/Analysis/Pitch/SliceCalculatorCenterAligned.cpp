/*
 * Answers column questions for centred windows by moving frame ranges back by half a window and
 * asking the end-aligned grid, which keeps the rounding rules in one place.
 */
#include "Analysis/Pitch/SliceCalculatorCenterAligned.h"

SliceCalculatorCenterAligned::SliceCalculatorCenterAligned(int32_t window, int32_t hop)
    : window(window)
    , hop(hop)
    , inverseHop(hop >= 1 ? 1.0 / hop : 0.0)
{
}

SliceFrameCalculator SliceCalculatorCenterAligned::endAligned() const
{
    SliceFrameCalculator grid;
    grid.window = window;
    grid.hop = hop;
    grid.inverseHop = inverseHop;
    return grid;
}

FrameRange SliceCalculatorCenterAligned::getEnclosingSliceRange(
    const FrameRange& frames, int32_t dataLength, bool openEnd) const
{
    const int32_t half = window / 2;
    // The data length moves back with the frames; otherwise the limit on the last column would be
    // half a window too late.
    return endAligned().getEnclosingSliceRange(
        FrameRange(frames.start - half, frames.end - half), dataLength - half, openEnd);
}

FrameRange SliceCalculatorCenterAligned::getAffectedSliceRange(const FrameRange& changed) const
{
    const int32_t half = window / 2;
    return endAligned().getAffectedSliceRange(FrameRange(changed.start - half, changed.end - half));
}

FrameRange SliceCalculatorCenterAligned::coveredFrames(const FrameRange& columns) const
{
    // With window 1024 and hop 256, columns [0, 3) cover frames -512 to 2 * 256 + 512 = 1024.
    return { windowStart(columns.start), (columns.end - 1) * hop + window / 2 };
}
