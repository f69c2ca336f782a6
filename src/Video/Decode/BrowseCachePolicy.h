#pragma once

// The arithmetic of the browse frame cache: its window around the anchor with
// hysteresis, its byte budget and the choice of the next frame to fill.

#include <cstdint>
#include <map>
#include <set>

namespace BrowseCachePolicy {

struct Window {
    int lo = 0;
    int hi = 0;
    int centre = -1; // the centre the window was placed on
};

// Half-width W = max(round(frameRate x 10), 1) frames.
int halfWidth(double frameRate);
// The window around centre (or around reference when centre < 0), recentred on
// reference when reference leaves [lo + m, hi - m]; no margin applies at the
// start (lo 0) or at the known end (hi = lastFrameIndex).
Window window(double frameRate, int centre, int reference, int lastFrameIndex);

// 1 GiB when the available memory is unknown (0), the current size below
// 512 MiB available, otherwise 0.7 x (current + available).
int64_t budget(uint64_t availableBytes, int64_t currentBytes);

// Whether a frame at |distance| from the reference may enter a full cache: only
// when it is nearer than the farthest cached frame.
bool admits(int64_t bytes, int64_t budgetBytes, int distance, int farthestDistance, bool empty);

struct FillTarget {
    int index = -1; // -1: nothing to fill
    bool forward = true;
};
// The gap nearest to the anchor in [lo, hi] that is neither cached nor a hole;
// ties go forward.
template <typename Entry>
FillTarget nextFillTarget(
    const std::map<int, Entry>& cached, const std::set<int>& holes, int anchor, int lo, int hi)
{
    auto free = [&](int i) { return !cached.count(i) && !holes.count(i); };
    int forward = -1;
    for (int i = anchor; i <= hi; ++i) {
        if (free(i)) {
            forward = i;
            break;
        }
    }
    int backward = -1;
    for (int i = anchor - 1; i >= lo; --i) {
        if (free(i)) {
            backward = i;
            break;
        }
    }
    if (forward < 0 && backward < 0)
        return {};
    if (backward < 0 || (forward >= 0 && forward - anchor <= anchor - backward))
        return { forward, true };
    return { backward, false };
}

} // namespace BrowseCachePolicy
