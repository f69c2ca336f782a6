/*
 * Converts between frames and columns by scaling with the inverse hop and rounding each end to
 * suit the question. Column results are worked out in 64 bits and narrowed on return.
 */
#include "Analysis/Pitch/SliceFrameCalculator.h"

#include <algorithm>
#include <cmath>

SliceFrameCalculator::SliceFrameCalculator(int32_t window, int32_t hop)
    : window(window)
    , hop(hop)
    , inverseHop(hop >= 1 ? 1.0 / hop : 0.0)
{
}

FrameRange SliceFrameCalculator::getEnclosingSliceRange(
    const FrameRange& frames, int32_t dataLength, bool openEnd) const
{
    const int64_t lo = std::max<int64_t>(frames.start, static_cast<int64_t>(hop) - window);
    const int64_t hi = std::min(frames.end, dataLength);
    if (lo >= hi)
        return {};
    const auto last = static_cast<int64_t>(std::ceil(static_cast<double>(hi) * inverseHop));
    int64_t first = std::max<int64_t>(static_cast<int64_t>(std::floor((lo + window) * inverseHop)), 0);
    const double limitColumns = dataLength * inverseHop;
    // Window 1024, hop 256 and frames [0, 1000) of 1000 give first = 4 and last = 4. An open end
    // has limit 4 and yields column 4; a closed one has limit 3 and yields nothing.
    const auto limit = static_cast<int64_t>(openEnd ? std::ceil(limitColumns) : std::floor(limitColumns));
    first = std::min(first, last);
    const int64_t end = std::min(last, limit) + 1;
    if (first >= end)
        return {};
    return { static_cast<int32_t>(first), static_cast<int32_t>(end) };
}

FrameRange SliceFrameCalculator::getAffectedSliceRange(const FrameRange& changed) const
{
    auto first = static_cast<int64_t>(std::ceil(changed.start * inverseHop));
    // A window excludes the frame at its own column, so a column exactly on the changed start is
    // unaffected. With window 1024 and hop 256, a change of [512, 600) affects columns [3, 7). The
    // result is not cut to the data and can start below 0.
    if (static_cast<int64_t>(hop) * first == changed.start)
        ++first;
    const auto end
        = static_cast<int64_t>(std::ceil((static_cast<double>(changed.end) + window) * inverseHop));
    return { static_cast<int32_t>(first), static_cast<int32_t>(end) };
}

FrameRange SliceFrameCalculator::coveredFrames(const FrameRange& columns) const
{
    return { windowStart(columns.start), (columns.end - 1) * hop };
}
