/*
 * Holds a window's time values as plain fields; a new document end can only widen the view here.
 */
#include "Session/Document/PlainWindowTimeLine.h"

bool PlainWindowTimeLine::setViewRange(const FrameRange& range)
{
    const FrameRange before = m_viewRange;
    m_viewRange = viewRangeFor(range);
    return m_viewRange != before;
}

void PlainWindowTimeLine::setDocumentEnd(int32_t end, bool moveCursor, bool, int32_t cursor)
{
    if (end > m_viewRange.end)
        m_viewRange.end = end;
    // A cursor of 0 counts as not given, so the end is taken instead.
    if (moveCursor)
        m_playbackCursor = cursor != 0 ? cursor : end;
}
