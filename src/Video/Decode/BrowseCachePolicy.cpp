/*
 * Pure arithmetic on plain numbers, with no state of its own. The caller passes the previous
 * centre back into window so that the range can hold still between calls, takes a byte limit from
 * budget, and asks admits before a frame goes in.
 */
#include "Video/Decode/BrowseCachePolicy.h"

#include <algorithm>
#include <cmath>

namespace BrowseCachePolicy {

int halfWidth(double frameRate)
{
    if (!(frameRate > 0))
        return 1;
    return std::max(static_cast<int>(std::lround(frameRate * 10.0)), 1);
}

namespace {
Window placed(int c, int w, int lastFrameIndex)
{
    Window out;
    out.centre = c;
    out.lo = std::max(c - w, 0);
    out.hi = c + w;
    if (lastFrameIndex >= 0)
        out.hi = std::min(out.hi, lastFrameIndex);
    return out;
}
} // namespace

Window window(double frameRate, int centre, int reference, int lastFrameIndex)
{
    // At 30 fps w is 300 and m is 60: a window centred on 1000 spans 700 to 1300 and stays for
    // references 760 to 1240, while 1241 moves it to 941 to 1541.
    const int w = halfWidth(frameRate);
    const int m = static_cast<int>(std::lround(0.2 * w));
    if (centre < 0)
        return placed(reference, w, lastFrameIndex);
    Window current = placed(centre, w, lastFrameIndex);
    const int lower = current.lo == 0 ? 0 : current.lo + m;
    const bool atEnd = lastFrameIndex >= 0 && current.hi == lastFrameIndex;
    const int upper = atEnd ? current.hi : current.hi - m;
    if (reference < lower || reference > upper)
        return placed(reference, w, lastFrameIndex);
    return current;
}

int64_t budget(uint64_t availableBytes, int64_t currentBytes)
{
    constexpr int64_t oneGiB = 1073741824;
    constexpr uint64_t floor = 536870912;
    if (availableBytes < 1)
        return oneGiB;
    if (availableBytes < floor)
        return currentBytes;
    // Bytes already cached no longer count as available, so they are added back before taking the
    // share.
    return static_cast<int64_t>(
        0.7 * (static_cast<double>(currentBytes) + static_cast<double>(availableBytes)));
}

bool admits(int64_t bytes, int64_t budgetBytes, int distance, int farthestDistance, bool empty)
{
    if (bytes < budgetBytes)
        return true;
    if (empty)
        return false;
    return distance < farthestDistance;
}

} // namespace BrowseCachePolicy
