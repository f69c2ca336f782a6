#include "Session/Document/PlainWindowTimeLine.h"

bool PlainWindowTimeLine::setViewRange(const FrameRange& range)
{
    const FrameRange before = m_viewRange;
    m_viewRange = viewRangeFor(range);
    return m_viewRange != before;
}
