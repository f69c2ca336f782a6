/*
 * Finds the slices that a stretch of frames touches by rounding both scaled ends up.
 */
#include "Analysis/Pitch/SliceRanges.h"

#include <cmath>

FrameRange slicesForFrames(int32_t windowSize, int32_t hop, double slicesPerFrame, const FrameRange& frames)
{
    auto first = static_cast<int32_t>(std::ceil(frames.start * slicesPerFrame));
    // The window of a slice stops just before frame hop * slice, so a slice exactly on start sees
    // none of the frames.
    if (static_cast<int64_t>(hop) * first == frames.start)
        ++first;
    const auto last = static_cast<int32_t>(std::ceil((static_cast<double>(windowSize) + frames.end) * slicesPerFrame));
    return FrameRange(first, last);
}
