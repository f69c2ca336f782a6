/*
 * Moves fields between a request record and the strategy that works on them. Every override first
 * writes the strategy's fields back, then lets the record act, then reads the fields again, so a
 * strategy must go on with the fields as they are after the call, not with copies it took earlier.
 * The destructor writes back once more, so a change made directly to a stored field of the record
 * during this object's life is lost unless a load follows.
 */
#include "Views/Frequency/Request/FreqViewDisplayModeInput.h"

#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <cmath>

namespace {

AnalyzerModelInput::ColumnRange columnsOf(const FrameRange& range)
{
    return { range.start, range.end };
}

FrameRange rangeOf(const AnalyzerModelInput::ColumnRange& columns)
{
    return FrameRange(columns.first, columns.last);
}

} // namespace

FreqViewDisplayModeInput::FreqViewDisplayModeInput(FreqViewRequestRecord& record)
    : m_record(record)
{
    load();
}

FreqViewDisplayModeInput::~FreqViewDisplayModeInput()
{
    // Results reach the record here at the latest; code that reads them from the record must end
    // this object's scope first.
    store();
}

void FreqViewDisplayModeInput::load()
{
    const FreqViewRequestRecord& r = m_record;
    columnCount = r.columnCount;
    columnsToCompute = r.layoutColumnCount;
    windowFrames = r.windowLength;
    framesPerColumn = r.framesPerColumn;
    visibleColumns = columnsOf(r.visibleColumns);
    requestedColumns = columnsOf(r.requestedColumns);
    visibleTimeRange = r.timeRange;
    rememberedTimeRange = r.requestedTimeRange;
    secondsPerFrame = r.secondsPerFrame;
    smallView = r.continuousScroll;
    followState = r.followState;
    anchorTime = r.ltasDuration;
    anchorColumn = r.ltasColumns;
    reticuleValue = r.lastCursorFrame;
}

void FreqViewDisplayModeInput::store() const
{
    // secondsPerFrame, smallView, anchorTime and reticuleValue are not written back: for the
    // strategy they are input, and the next load replaces a change to them.
    FreqViewRequestRecord& r = m_record;
    r.columnCount = columnCount;
    r.layoutColumnCount = columnsToCompute;
    r.windowLength = windowFrames;
    r.framesPerColumn = framesPerColumn;
    r.visibleColumns = rangeOf(visibleColumns);
    r.requestedColumns = rangeOf(requestedColumns);
    r.timeRange = visibleTimeRange;
    r.requestedTimeRange = rememberedTimeRange;
    r.followState = followState;
    r.ltasColumns = anchorColumn;
}

void FreqViewDisplayModeInput::setFramesPerColumn(int frames)
{
    store();
    m_record.setFramesPerColumn(frames);
    load();
}

bool FreqViewDisplayModeInput::setRequestedColumns(int first, int last)
{
    store();
    const bool pending = m_record.setColumnRange(FrameRange(first, last));
    load();
    return pending;
}

void FreqViewDisplayModeInput::setFrameRange(int start, int end)
{
    store();
    m_record.setFrameRange(FrameRange(start, end));
    load();
}

void FreqViewDisplayModeInput::recomputeLayout(const FrameRange& frames)
{
    store();
    m_record.recomputeLayout(frames);
    load();
}

void FreqViewDisplayModeInput::moveToPage(const FrameRange& page)
{
    store();
    // Unlike setFrameRange, this path asks for an update even when the columns stay the same, and
    // does not limit the start at the data's end.
    m_record.showFrameRange(page);
    load();
}

void FreqViewDisplayModeInput::followRange(int frame)
{
    store();
    m_record.followPlaybackCursor(frame);
    load();
}

void FreqViewDisplayModeInput::reticuleRangeChanged(double value)
{
    store();
    // Halves round away from zero: 12.5 becomes frame 13.
    m_record.reticuleRangeChanged(static_cast<int32_t>(std::lround(value)));
    load();
}
