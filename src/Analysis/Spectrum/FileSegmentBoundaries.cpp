/*
 * Collects segment starts in any order, sorts a copy of them and searches it for the boundary
 * nearest a window's centre. Points added after the last rebuildAllBoundaries are not found.
 */
#include "Analysis/Spectrum/FileSegmentBoundaries.h"

#include <algorithm>
#include <cmath>

void FileSegmentBoundaries::clear()
{
    m_startPoints.clear();
    m_allBoundaries.clear();
}

void FileSegmentBoundaries::addStartPoint(int32_t frame)
{
    m_startPoints.push_back(frame);
}

void FileSegmentBoundaries::rebuildAllBoundaries()
{
    m_allBoundaries = m_startPoints;
    std::sort(m_allBoundaries.begin(), m_allBoundaries.end());
}

bool FileSegmentBoundaries::findRangeToDelete(const FrameRange& window, FrameRange& result) const
{
    if (m_allBoundaries.empty())
        return false;
    const int64_t s = window.start;
    const int64_t e = window.end;
    const int64_t centre = static_cast<int64_t>(std::round(static_cast<double>(s) + (e - s) * 0.5));

    const auto begin = m_allBoundaries.begin();
    auto it = std::lower_bound(begin, m_allBoundaries.end(), centre);
    if (it == m_allBoundaries.end()) {
        --it;
    } else if (it != begin) {
        const auto before = it - 1;
        // On a tie the later boundary is kept.
        if (centre - *before < *it - centre)
            it = before;
    }
    const int64_t p = *it;
    if (p <= s || p >= e)
        return false;

    result = FrameRange(-1, -1);
    // A boundary at or before the centre begins the part to keep, a later one ends it. Window 100
    // to 200 with boundaries 130 and 180 has centre 150, picks 130 and yields offsets 30 and 80.
    if (p <= centre) {
        result.start = static_cast<int32_t>(p - s);
        const auto next = it + 1;
        if (next != m_allBoundaries.end() && *next < e)
            result.end = static_cast<int32_t>(*next - s);
    } else {
        result.end = static_cast<int32_t>(p - s);
        if (it != begin && *(it - 1) > s)
            result.start = static_cast<int32_t>(*(it - 1) - s);
    }
    return true;
}
