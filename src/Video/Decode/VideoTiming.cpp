/*
 * Converts between times and frame indexes, rounding to the nearest, next or last frame, with
 * results clamped into int range.
 */
#include "Video/Decode/VideoTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VideoTiming {

namespace {
int clampToInt(double value)
{
    // Casting an out-of-range double to int is undefined. Positive infinity gives the largest int;
    // NaN and negative infinity give 0.
    if (!std::isfinite(value))
        return value > 0 ? std::numeric_limits<int>::max() : 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
        static_cast<double>(std::numeric_limits<int>::max())));
}
} // namespace

int frameIndexAt(double seconds, double frameRate)
{
    return clampToInt(std::round(seconds * frameRate));
}

int firstFrameIndexAtOrAfter(double seconds, double frameRate)
{
    if (!(frameRate > 0))
        return 0;
    // The slack absorbs rounding noise: a product of 3.0000000001 gives frame 3, not 4.
    return std::max(clampToInt(std::ceil(seconds * frameRate - 1e-6)), 0);
}

int lastFrameIndex(double duration, double frameRate)
{
    if (!(duration > 0) || !(frameRate > 0))
        return -1;
    // 10 s at 30 fps gives 299; a partial frame counts as one, so 10.01 s gives 300.
    return std::max(clampToInt(std::ceil(duration * frameRate)), 1) - 1;
}

double presentationTime(int64_t bestEffort, int64_t pts, double timeBase)
{
    constexpr int64_t unset = std::numeric_limits<int64_t>::min();
    const int64_t stamp = bestEffort != unset ? bestEffort : pts;
    if (stamp == unset)
        return 0.0;
    return static_cast<double>(stamp) * timeBase;
}

} // namespace VideoTiming
