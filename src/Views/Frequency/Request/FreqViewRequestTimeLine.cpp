/*
 * Passes the window's time-line calls to the request record, so the update level, the zoom and the
 * requested columns have one home there. The operations that do more combine that record with the
 * scroll frame held here. setScrollFrame stores the frame and asks the record for an update,
 * setBlockTable derives a cursor frame from it, and liveFrame runs the record's end rule on it.
 */
#include "Views/Frequency/Request/FreqViewRequestTimeLine.h"

#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <algorithm>

int32_t FreqViewRequestTimeLine::columnCount() const
{
    return m_record.columnCount;
}

int32_t FreqViewRequestTimeLine::framesPerColumn() const
{
    return m_record.framesPerColumn;
}

FrameRange FreqViewRequestTimeLine::shownColumns() const
{
    return m_record.visibleColumns;
}

FrameRange FreqViewRequestTimeLine::requestedColumns() const
{
    return m_record.requestedColumns;
}

int FreqViewRequestTimeLine::updateLevel() const
{
    return m_record.updateLevel;
}

void FreqViewRequestTimeLine::requestUpdate(int level)
{
    m_record.requestUpdate(level);
}

void FreqViewRequestTimeLine::setSecondsPerFrame(double seconds)
{
    m_record.secondsPerFrame = seconds;
}

void FreqViewRequestTimeLine::setSelection(const FrameRange& selection)
{
    m_record.selection = selection;
}

int64_t FreqViewRequestTimeLine::fitFrameRange(const FrameRange& frames)
{
    m_record.fitFrameRange(frames);
    // Widened before multiplying, since the product can pass the 32-bit range: 500 columns of
    // 5,000,000 frames make 2,500,000,000.
    return int64_t { m_record.requestedColumns.length() } * m_record.framesPerColumn;
}

void FreqViewRequestTimeLine::setFrameRange(const FrameRange& frames)
{
    m_record.setFrameRange(frames);
}

void FreqViewRequestTimeLine::zoomAt(int32_t frame, int32_t width)
{
    if (width < 1)
        return;
    // The half width truncates, so a width of 1001 shows 500 frames either side and a width of 1
    // passes 0.
    m_record.zoomAround(frame, width / 2);
}

int32_t FreqViewRequestTimeLine::setBlockTable(const DataManager::BlockIndexTable* table)
{
    m_blockTable = table;
    // Only the returned frame is clamped; m_scrollFrame keeps its value. With a scroll frame of
    // 1000, a table ending at 800 gives 800 and no table gives 1000.
    const int32_t frame = std::max(m_scrollFrame, 0);
    return table ? std::min(frame, std::max(table->endFrame, 0)) : frame;
}

bool FreqViewRequestTimeLine::setDisplayMode(int mode, int32_t cursorFrame)
{
    return m_record.setDisplayMode(mode, cursorFrame);
}

void FreqViewRequestTimeLine::recomputeLayout(const FrameRange& frames)
{
    m_record.recomputeLayout(frames);
}

void FreqViewRequestTimeLine::setReticuleSyncMode(int mode)
{
    m_record.setReticuleSyncMode(mode);
}

bool FreqViewRequestTimeLine::reticuleSynchronized() const
{
    return m_record.reticuleSyncState->follows();
}

void FreqViewRequestTimeLine::setScrollFrame(int32_t frame)
{
    m_scrollFrame = frame;
    m_record.requestUpdate(FreqViewRequestRecord::kByRanges);
}

int32_t FreqViewRequestTimeLine::liveFrame() const
{
    // The record's own rule for its data end, applied to the scroll frame.
    FreqViewRequestRecord probe = m_record;
    // Only the copy gets the scroll frame as its data length, so the live record's data extent
    // stays as it is.
    probe.dataFrames = m_scrollFrame;
    return probe.scrollEndFrame();
}

void FreqViewRequestTimeLine::reticuleCursorMoved(int32_t frame)
{
    m_record.reticuleCursorMoved(frame);
}
