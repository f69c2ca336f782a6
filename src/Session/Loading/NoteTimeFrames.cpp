#include "Session/Loading/NoteTimeFrames.h"

#include <cmath>
#include <limits>

std::optional<int32_t> noteTimeToFrame(double seconds, double secondsPerFrame)
{
    if (!std::isfinite(seconds) || !std::isfinite(secondsPerFrame) || secondsPerFrame <= 0.0)
        return std::nullopt;
    // A finite time over a tiny frame length may overflow to infinity: the clamp takes it.
    const double frames = std::round(seconds / secondsPerFrame);
    constexpr double top = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (frames >= top)
        return std::numeric_limits<int32_t>::max();
    if (!(frames > 0.0))
        return 0;
    return static_cast<int32_t>(frames);
}
