#include "Session/Document/PlainWindowTimeLine.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool PlainWindowTimeLine::setViewRange(const FrameRange& range)
{
    const FrameRange before = m_viewRange;
    if (range.start < 0) {
        const int64_t width = int64_t { range.end } - range.start;
        m_viewRange = FrameRange(0, static_cast<int32_t>(std::min<int64_t>(width, std::numeric_limits<int32_t>::max())));
    } else {
        m_viewRange = range;
    }
    return m_viewRange != before;
}
