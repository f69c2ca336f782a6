/*
 * Turns zooming, paging, following and cursor moves into a requested column range, a zoom in
 * frames per column and a pending update level. Changes gather in the request until commit makes
 * the requested columns visible and rebuilds frameToPixel; markClean separately clears the pending
 * level and flags. Layout choices go to the display mode, which sees the record through a
 * FreqViewDisplayModeInput and can call back into these methods. Reactions to the cursor go to the
 * reticule sync state.
 */
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Views/Frequency/Request/FreqViewDisplayModeInput.h"
#include "Views/Frequency/Request/FreqViewRangeFrozen.h"
#include "Views/Frequency/Request/SynchronizeReticule.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t nearInt(double x)
{
    // Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int32_t>(std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5));
}

// Twice a width in frames, kept within the frame type.
int32_t doubled(int32_t frames)
{
    // The product is formed in 64 bits, because doubling 1,500,000,000 in 32 bits would overflow
    // before the clamp could hold it at 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(2 * int64_t(frames), INT32_MIN, INT32_MAX));
}

} // namespace

bool FreqViewRequestRecord::ReticuleSyncState::isFrameVisible(
    const FreqViewRequestRecord& record, int32_t frame) const
{
    const FrameRange frames = record.visibleFrames();
    return frame >= frames.start && frame < frames.end;
}

FreqViewRequestRecord::FreqViewRequestRecord()
    : displayMode(&AnalyzerDisplayMode::forMode(1))
    , reticuleSyncState(&ReticuleSyncStates::SynchronizeReticule::instance())
{
}

void FreqViewRequestRecord::merge(const FreqViewRequestRecord& newer)
{
    if (&newer == this)
        return;
    // Saved because the assignment below replaces the whole record, while the mapping belongs to
    // the range last committed here.
    const AxisMapping keptMapping = frameToPixel;
    const int32_t keptPitchWindow = pitchWindowLength;
    // Flags are joined and the lower level wins, so work that the older request still waits for is
    // not lost when a newer one replaces it.
    const bool geometry = geometryChanged || newer.geometryChanged;
    const bool settings = settingsChanged || newer.settingsChanged;
    const int32_t level = std::min(updateLevel, newer.updateLevel);
    *this = newer;
    frameToPixel = keptMapping;
    pitchWindowLength = keptPitchWindow;
    geometryChanged = geometry;
    settingsChanged = settings;
    updateLevel = level;
}

std::unique_ptr<FreqViewModelInput> FreqViewRequestRecord::clone() const
{
    return std::make_unique<FreqViewRequestRecord>(*this);
}

void FreqViewRequestRecord::merge(const FreqViewModelInput& newer)
{
    // An input of another type is ignored and leaves this record unchanged.
    if (const auto* record = dynamic_cast<const FreqViewRequestRecord*>(&newer))
        merge(*record);
}

FrameRange FreqViewRequestRecord::changedFrames() const
{
    return FrameRange(changedColumns.start * framesPerColumn, changedColumns.end * framesPerColumn);
}

void FreqViewRequestRecord::requestUpdate(int32_t level)
{
    // A lower level outranks a higher one, so a request cannot weaken one that is already pending.
    // kNothingPending must stay above the levels in use, or requests would have no effect.
    updateLevel = std::min(updateLevel, level);
}

void FreqViewRequestRecord::markClean()
{
    updateLevel = kNothingPending;
    geometryChanged = false;
    settingsChanged = false;
}

void FreqViewRequestRecord::commit()
{
    visibleColumns = requestedColumns;
    committedFramesPerColumn = framesPerColumn;
    growingSource = false;
    // Converted before multiplying, so the product is not limited to 32 bits. Columns 10 to 110 at
    // 512 frames per column with a columnCount of 100 place frames 5120 to 56320 on pixels 0 to
    // 100.
    const double a = static_cast<double>(visibleColumns.start) * framesPerColumn;
    const double b = static_cast<double>(visibleColumns.end) * framesPerColumn;
    frameToPixel.setRanges(a, b, 0.0, columnCount);
}

void FreqViewRequestRecord::setColumnCount(int32_t count)
{
    count = std::max(0, count);
    if (count == columnCount)
        return;
    columnCount = count;
    geometryChanged = true;
    requestUpdate(kRedrawParameters);
    // Must come before the input is made, which copies continuousScroll for the strategy.
    updateScrollMode();
    FreqViewDisplayModeInput input(*this);
    displayMode->columnsChanged(input);
}

void FreqViewRequestRecord::setWindowLength(int32_t windowSize, int32_t bins)
{
    // Limited to twice the bins: a size of 8192 with 2048 bins gives 4096.
    windowLength = std::min(2 * bins, windowSize);
    binCount = bins;
    geometryChanged = true;
    requestUpdate(kFullRecompute);
    updateScrollMode();
}

void FreqViewRequestRecord::setFramesPerColumn(int32_t frames)
{
    if (frames == framesPerColumn)
        return;
    framesPerColumn = frames;
    // The data's end in columns depends on the zoom and must follow it. requestedColumns keeps its
    // numbers, which now stand for other frames, so fitFrameRange and zoomAround set a range
    // afterwards.
    updateDataEnd();
    requestUpdate(kFullRecompute);
    geometryChanged = true;
    updateScrollMode();
    updateLtasColumns();
}

void FreqViewRequestRecord::setColorMapRange(double top, double range)
{
    if (top == colorMapTop && range == colorMapRange)
        return;
    colorMapTop = top;
    colorMapRange = range;
    geometryChanged = true;
    requestUpdate(kRedrawParameters);
}

void FreqViewRequestRecord::setScrollType(int32_t scrollType)
{
    continuousScrollPreferred = scrollType == 0;
    updateScrollMode();
}

int64_t FreqViewRequestRecord::windowsSpanned() const
{
    // Multiplied in 64 bits: 1000 columns of 512 frames with a window of 4096 span 125 windows. A
    // window length of 0 gives 0 instead of a division by zero.
    return windowLength != 0 ? static_cast<int64_t>(columnCount) * framesPerColumn / windowLength : 0;
}

void FreqViewRequestRecord::updateScrollMode()
{
    // A view that spans too few windows glides whatever the preference says, so this must run
    // again after a change of column count, window length or zoom.
    continuousScroll = windowsSpanned() >= kMinWindowsForPaging ? continuousScrollPreferred : true;
}

void FreqViewRequestRecord::setLtasDuration(float seconds)
{
    ltasDuration = seconds;
    updateLtasColumns();
}

void FreqViewRequestRecord::updateLtasColumns()
{
    FreqViewDisplayModeInput input(*this);
    displayMode->updateAnchorColumn(input);
}

bool FreqViewRequestRecord::setDisplayMode(int mode, int32_t cursor)
{
    const AnalyzerDisplayMode& next = AnalyzerDisplayMode::forMode(mode);
    // Modes are compared by address, which needs forMode to return the same object for the same
    // mode. Choosing the current mode again just refits the layout, and false reports that the
    // mode did not change.
    if (&next == displayMode) {
        FreqViewDisplayModeInput input(*this);
        next.prepareColumnCount(input);
        if (input.columnCount != 0 && input.visibleTimeRange.start < input.visibleTimeRange.end)
            next.layoutColumns(input);
        return false;
    }
    const AnalyzerDisplayMode& previous = *displayMode;
    displayMode = &next;
    requestUpdate(kRedrawParameters);
    settingsChanged = true;
    // Tested before enter, which may move the range that the answer depends on.
    const bool visible = reticuleSyncState->isFrameVisible(*this, cursor);
    {
        // The inner scope ends before visibleColumns is copied below, because the input's
        // destructor is what writes the strategy's requestedColumns to the record.
        FreqViewDisplayModeInput input(*this);
        next.enter(input, previous, visible, cursor);
    }
    visibleColumns = requestedColumns;
    return true;
}

const FreqViewRequestRecord::ReticuleSyncState& FreqViewRequestRecord::reticuleSyncStateFor(int mode)
{
    // Mode 1 freezes the range; other values synchronise.
    if (mode == 1)
        return ReticuleSyncStates::FreqViewRangeFrozen::instance();
    return ReticuleSyncStates::SynchronizeReticule::instance();
}

void FreqViewRequestRecord::setReticuleSyncMode(int mode)
{
    reticuleSyncState = &reticuleSyncStateFor(mode);
}

void FreqViewRequestRecord::freezeFreqViewRange()
{
    reticuleSyncState = &ReticuleSyncStates::FreqViewRangeFrozen::instance();
}

void FreqViewRequestRecord::synchronizeReticule()
{
    reticuleSyncState = &ReticuleSyncStates::SynchronizeReticule::instance();
}

void FreqViewRequestRecord::setCentred(bool on)
{
    if (on == centred)
        return;
    centred = on;
    requestUpdate(kByRanges);
    updateDataEnd();
}

int32_t FreqViewRequestRecord::scrollEndFrame() const
{
    if (!centred)
        return dataFrames;
    // With 10000 data frames and a window of 4096, a zoom of 8192 ends at 10000 + 2048 = 12048.
    if (framesPerColumn >= windowLength)
        return dataFrames + windowLength / 2;
    // With the same data and window, a zoom of 512 ends at 10000 + 512 - 4096 + 2048 = 8464. Data
    // of 1000 frames would give -536, which the lower limit turns into 0.
    return std::max(dataFrames + framesPerColumn - windowLength + windowLength / 2, 0);
}

void FreqViewRequestRecord::updateDataEnd()
{
    dataColumns.end = toColumn(scrollEndFrame());
}

void FreqViewRequestRecord::setDataLength(int32_t frames)
{
    if (frames == dataFrames)
        return;
    dataFrames = frames;
    dataColumns.start = 0;
    updateDataEnd();
    requestUpdate(kByRanges);
}

void FreqViewRequestRecord::setDataEndOpen(bool open)
{
    if (open == dataEndOpen)
        return;
    dataEndOpen = open;
    requestUpdate(kByRanges);
}

void FreqViewRequestRecord::clearData()
{
    dataFrames = 0;
    dataColumns.start = 0;
    requestUpdate(kFullRecompute);
    settingsChanged = true;
}

int32_t FreqViewRequestRecord::extendData(int32_t frames)
{
    growingSource = true;
    // The new length is put in place just long enough to work out the scroll end and to let the
    // sync state react to it. The result goes to pendingDataColumns, and then the old length and
    // columns return.
    const int32_t savedFrames = dataFrames;
    const FrameRange savedColumns = dataColumns;
    if (frames != dataFrames) {
        dataFrames = frames;
        dataColumns = FrameRange(0, 0);
        updateDataEnd();
        requestUpdate(kByRanges);
    }
    const int32_t end = scrollEndFrame();
    lastCursorFrame = end + 1;
    // A synchronised view keeps the growing end in sight.
    reticuleCursorMoved(end + 1);
    pendingDataColumns = dataColumns;
    // Must follow the call to the sync state, which would otherwise see the old end of the data.
    dataColumns = savedColumns;
    dataFrames = savedFrames;
    requestUpdate(kAskSpectrogram);
    return end + 1;
}

FrameRange FreqViewRequestRecord::clampColumnRange(const FrameRange& columns) const
{
    const int32_t width = columns.end - columns.start;
    // The range is shifted, not cut, so the zoom survives: -5 to 95 becomes 0 to 100.
    if (columns.start < 0)
        return FrameRange(0, width);
    // Just the start is limited; the range may reach past the end of the data. The product is
    // formed in 64 bits, as a far column could overflow.
    if (static_cast<int64_t>(columns.start) * framesPerColumn > dataFrames) {
        const int32_t first = toColumn(dataFrames);
        return FrameRange(first, first + width);
    }
    return columns;
}

void FreqViewRequestRecord::setTimeRangeFrames(const FrameRange& frames)
{
    const double a = static_cast<double>(frames.start) * secondsPerFrame;
    const double b = static_cast<double>(frames.end) * secondsPerFrame;
    timeRange = { std::min(a, b), std::max(a, b) };
    // Made after timeRange is set, so that the strategy remembers the new range.
    FreqViewDisplayModeInput input(*this);
    displayMode->rememberTimeRange(input);
}

void FreqViewRequestRecord::setRequestedTimeRange(const FrameRange& frames)
{
    setTimeRangeFrames(frames);
    // Comes last because the strategy's remembered range is written to requestedTimeRange during
    // the call above; this assignment overrides it.
    requestedTimeRange = timeRange;
}

void FreqViewRequestRecord::recomputeLayout(const FrameRange& frames)
{
    if (columnCount == 0 || frames.start >= frames.end)
        return;
    setTimeRangeFrames(frames);
    FreqViewDisplayModeInput input(*this);
    displayMode->layoutColumns(input);
}

void FreqViewRequestRecord::refitTimeRange()
{
    // Written as a negation so that a range with a NaN bound is refused as well.
    if (columnCount == 0 || !(timeRange.start < timeRange.end))
        return;
    FreqViewDisplayModeInput input(*this);
    displayMode->layoutColumns(input);
}

void FreqViewRequestRecord::setFrameRange(const FrameRange& frames)
{
    const FrameRange columns(toColumn(frames.start), toColumn(frames.end));
    // Set before the early return, since two different frame ranges can fall on the same columns
    // and the exact times would be lost.
    setTimeRangeFrames(frames);
    // Both ranges must match: if another request is still pending, going back to the visible
    // columns has to replace it.
    if (columns == visibleColumns && columns == requestedColumns)
        return;
    setColumnRange(columns);
}

int32_t FreqViewRequestRecord::fitFrameRange(const FrameRange& frames)
{
    setTimeRangeFrames(frames);
    int32_t span = 0;
    int32_t zoom = framesPerColumn;
    fitFramesPerColumn(frames.end - frames.start, span, zoom);
    // The zoom must be in place before the range is set, because the range is turned into columns
    // with it.
    setFramesPerColumn(zoom);
    // A span below 1 leaves the requested columns alone, although the zoom has been set.
    if (span >= 1) {
        // The start moves to the nearest column boundary: frame 1000 at a zoom of 512 becomes
        // 1024, and a span of 51200 then ends at 52224.
        const int32_t start = zoom * nearInt(static_cast<double>(frames.start) / zoom);
        setFrameRange(FrameRange(start, start + span));
    }
    return requestedColumns.start * framesPerColumn;
}

void FreqViewRequestRecord::resetColumnRange()
{
    {
        // The scope closes before layoutColumnCount is read, because the input writes it back in
        // its destructor.
        FreqViewDisplayModeInput input(*this);
        displayMode->prepareColumnCount(input);
    }
    setColumnRange(FrameRange(0, layoutColumnCount));
}

void FreqViewRequestRecord::showFrameRange(const FrameRange& frames)
{
    setTimeRangeFrames(frames);
    FrameRange columns(toColumn(frames.start), toColumn(frames.end));
    if (columns.start < 0)
        columns = FrameRange(0, columns.length());
    // Assigned directly, without clampColumnRange, so a page may start beyond the end of the data.
    requestedColumns = columns;
    requestUpdate(kByRanges);
}

int32_t FreqViewRequestRecord::visibleWidth() const
{
    return (visibleColumns.end - visibleColumns.start) * framesPerColumn;
}

void FreqViewRequestRecord::fitAround(int32_t frame, int32_t frames)
{
    int32_t span = 0;
    int32_t zoom = framesPerColumn;
    // A first fit finds the span that the display mode really gives for this width; the second, in
    // fitFrameRange, is laid around the frame with it. A span of 1000 around frame 5000 asks for
    // 4500 to 5500.
    fitFramesPerColumn(frames, span, zoom);
    fitFrameRange(FrameRange(frame - span / 2, frame + span / 2));
}

void FreqViewRequestRecord::zoomIn(int32_t frame)
{
    fitAround(frame, nearInt(visibleWidth() / 2.0));
}

void FreqViewRequestRecord::zoomOut(int32_t frame)
{
    const int32_t width = visibleWidth();
    // Zooming out stops once the view is wider than the data; a view exactly as wide can still
    // double.
    if (width > dataFrames)
        return;
    fitAround(frame, doubled(width));
}

void FreqViewRequestRecord::centreOn(int32_t frame)
{
    fitAround(frame, visibleWidth());
}

void FreqViewRequestRecord::zoomAround(int32_t frame, int32_t halfWidth)
{
    int32_t span = 0;
    int32_t zoom = framesPerColumn;
    // The zoom is fitted once and applied directly, unlike in fitAround, which fits a second time
    // for the centred range.
    fitFramesPerColumn(doubled(halfWidth), span, zoom);
    setFramesPerColumn(zoom);
    const int32_t start = zoom * nearInt(static_cast<double>(frame - span / 2) / zoom);
    setFrameRange(FrameRange(start, start + span));
}

int32_t FreqViewRequestRecord::visibleFrameCount() const
{
    // The strategies only read the record here.
    FreqViewRequestRecord copy = *this;
    // The input writes to its record when it is destroyed, so it gets the copy and this record
    // stays as it was.
    const FreqViewDisplayModeInput input(copy);
    return displayMode->framesInView(input);
}

void FreqViewRequestRecord::fitFramesPerColumn(int32_t frames, int32_t& outFrames, int32_t& outFramesPerColumn) const
{
    FreqViewRequestRecord copy = *this;
    const FreqViewDisplayModeInput input(copy);
    // The current zoom is the starting value for the strategy. outFrames gets none here, which is
    // why callers set it to 0 beforehand.
    outFramesPerColumn = framesPerColumn;
    displayMode->fitFramesPerColumn(input, frames, outFrames, outFramesPerColumn);
}

int32_t FreqViewRequestRecord::roundToColumn(int32_t frame) const
{
    if (framesPerColumn == 0)
        return 0;
    return framesPerColumn * nearInt(static_cast<double>(frame) / framesPerColumn);
}

bool FreqViewRequestRecord::setColumnRange(const FrameRange& columns)
{
    // Clamped before the pending test, so a request that the clamp brings back to the present
    // range need not cause an update.
    requestedColumns = clampColumnRange(columns);
    const bool pending = columnRangePending();
    if (pending)
        requestUpdate(kByRanges);
    return pending;
}

void FreqViewRequestRecord::scrollByTenths(double k)
{
    // A tenth of the view, but at least one column, so narrow views can scroll too. With 100
    // columns the step is 10, and k = -2.5 moves by -25 columns.
    const int32_t step = std::max(nearInt(0.1 * (visibleColumns.end - visibleColumns.start)), 1);
    const auto shift = static_cast<int32_t>(std::trunc(k * step));
    requestedColumns = clampColumnRange(FrameRange(visibleColumns.start + shift, visibleColumns.end + shift));
    requestUpdate(kByRanges);
    // Committed at once, so the next scroll starts from the moved range.
    commit();
}

FrameRange FreqViewRequestRecord::visibleFrames() const
{
    // Uses the visible columns with the current zoom; between a zoom change and commit the result
    // differs from the range frameToPixel maps, so read it before changing the zoom if the old
    // range is needed.
    return FrameRange(visibleColumns.start * framesPerColumn, visibleColumns.end * framesPerColumn);
}

void FreqViewRequestRecord::pageAt(int32_t frame, FrameRange& page, FrameRange& next) const
{
    const int32_t width = visibleFrames().length();
    if (width <= 0) {
        page = next = FrameRange();
        return;
    }
    // Pages are counted from frame 0, not from the view's start: with a width of 51200, frame
    // 60000 lies in page 51200 to 102400. Rounding down puts frame -1 in the page before 0, where
    // integer division would give page 0.
    const auto k = static_cast<int32_t>(std::floor(static_cast<double>(frame) / width));
    page = FrameRange(k * width, (k + 1) * width);
    next = FrameRange(page.end, page.end + width);
}

FrameRange FreqViewRequestRecord::nextPageFrames() const
{
    // The same width again, directly after the view: columns 10 to 110 are followed by 110 to 210.
    return FrameRange(visibleColumns.end * framesPerColumn,
        (2 * visibleColumns.end - visibleColumns.start) * framesPerColumn);
}

// One follow step. It moves a working range p0 to p1 and turns pages when the view does not glide
// or shows the whole selection, stands still when the data's end is in view, and glides otherwise.
// Each way out records lastCursorFrame, from which the next step measures how far the cursor went.
void FreqViewRequestRecord::followPlaybackCursor(int32_t f)
{
    subColumnOffset = 0.0;
    const int32_t w = requestedColumns.end - requestedColumns.start;
    if (framesPerColumn <= 0 || w <= 0 || f < 0) {
        lastCursorFrame = f;
        return;
    }
    const int32_t columns = framesPerColumn;
    int32_t p0 = requestedColumns.start;
    int32_t p1 = requestedColumns.end;
    // At least 1, because the catch-up formula below divides by it.
    const int32_t h = std::max(w / 2, 1);
    const int64_t shownFirst = int64_t(p0) * columns;
    const int64_t shownEnd = int64_t(p1) * columns;
    const int32_t c = f / columns;
    const int32_t t = p0 + h;
    const bool cursorShown = f >= shownFirst && f < shownEnd;
    const bool selectionShown
        = !selection.isEmpty() && selection.start >= shownFirst && selection.end <= shownEnd;
    const auto keepWidthFrom = [&](int32_t first) {
        p0 = std::max(first, 0);
        p1 = p0 + w;
    };
    const auto centre = [&] {
        // Puts the cursor's column in the middle and keeps the rest as a fraction: frame 60000 at
        // 512 frames per column is column 117 plus 0.1875, so a width of 100 gives columns 67 to
        // 167. followState 1 makes later gliding steps centre again; at the left edge it is not
        // set, as the cursor cannot be in the middle there.
        p0 = c - h;
        p1 = p0 + w;
        subColumnOffset = static_cast<double>(f) / columns - c;
        if (p0 < 0)
            keepWidthFrom(0);
        else
            followState = 1;
    };

    if (!continuousScroll || selectionShown) {
        followState = 0;
        const int64_t page = int64_t(visibleColumns.end - visibleColumns.start) * columns;
        if (!cursorShown && page > 0) {
            // The page is turned when the cursor has left the view. With 100 visible columns of
            // 512 frames, frame 60000 is on page 1, columns 100 to 200.
            const int64_t k = f / page;
            setTimeRangeFrames(FrameRange(int32_t(k * page), int32_t((k + 1) * page)));
            const int32_t first = int32_t(k * page / columns);
            p0 = first;
            p1 = int32_t((k + 1) * page / columns);
            if (p0 < 0)
                keepWidthFrom(0);
            requestUpdate(kByRanges);
        }
    } else if (visibleColumns.end >= dataColumns.end && f >= shownFirst) {
        // The end of the data is in view.
        followState = 0;
    } else {
        // Columns throughout: the cursor passed the centre since the previous step.
        const int32_t lastColumn = lastCursorFrame / columns;
        // A step can jump over the centre, so a test for equality is not enough: with the centre
        // at 50, a move from 48 to 53 counts as passing it.
        const bool passedCentre = c > t && lastColumn < t;
        if (c == t || passedCentre || followState != 0 || c < p0 || c >= p1) {
            centre();
        } else if (c > t) {
            const int32_t d = c - t;
            const int32_t advanced = std::max(c - lastColumn, 0);
            // Right of the centre the view moves faster than the cursor to catch up, and faster
            // the larger the distance. For h = 50, d = 30 and an advance of 2 this is 2.9 * 2 =
            // 5.8, rounded to 6, which cuts the distance to 24.
            const int32_t n = nearInt((d * 3.0 / h + 1.1) * advanced);
            // The shift exceeds the cursor's advance by at least one column; otherwise the
            // distance might never close. It is 1 even when the cursor stands still.
            const int32_t shift = n <= advanced ? n + 1 : n;
            p0 += shift;
            p1 += shift;
            if (c <= p0 + h)
                centre();
        }
        // Looping inside a selection wider than the view: the view stays inside the selection.
        if (!selection.isEmpty() && f >= selection.start && f < selection.end
            && selection.length() > shownEnd - shownFirst) {
            const int32_t first = selection.start / columns;
            const int32_t last = selection.end / columns;
            // The left limit acts just when the view would move left of what is visible, so a view
            // already standing before the selection is not pulled to its start.
            if (p0 < first && p0 < visibleColumns.start) {
                keepWidthFrom(first);
                followState = 0;
            } else if (p1 > last) {
                keepWidthFrom(last - w);
                followState = 0;
            }
        }
        // Data narrower than the view has no position that fills it, so the limits are skipped.
        // Otherwise a width of 100 with data ending at column 1000 stops at 900 to 1000, and
        // following by centring ends there.
        if (dataColumns.end - dataColumns.start >= w) {
            if (p1 > dataColumns.end) {
                keepWidthFrom(dataColumns.end - w);
                followState = 0;
            } else if (p0 < 0) {
                keepWidthFrom(0);
                followState = 0;
            }
        }
    }
    requestedColumns = FrameRange(p0, p1);
    lastCursorFrame = f;
    // The pending test reads requestedColumns, so it must come after the assignment; a step that
    // changes no column then costs no update.
    if (columnRangePending()) {
        requestUpdate(kByRanges);
        setTimeRangeFrames(FrameRange(p0 * columns, p1 * columns));
    }
}

void FreqViewRequestRecord::setCursorFrame(int32_t frame)
{
    cursorFrame = frame;
    // Frame and column are kept as a pair through the last committed mapping, with -1 for none;
    // setCursorColumn does the same from the other side.
    cursorColumn = frame < 0 ? -1 : columnAtFrame(frame);
    requestUpdate(kCursorMoved);
}

void FreqViewRequestRecord::setCursorColumn(int32_t column)
{
    cursorColumn = column;
    cursorFrame = column < 0 ? -1 : frameAtColumn(column);
    requestUpdate(kCursorMoved);
}

void FreqViewRequestRecord::setCursorShown(bool shown)
{
    cursorShown = shown;
    if (!shown) {
        cursorColumn = -1;
        cursorFrame = -1;
        requestUpdate(kCursorMoved);
    }
}

int32_t FreqViewRequestRecord::columnAtFrame(int32_t frame) const
{
    if (frame < 0)
        return -1;
    // Frames right of the view give columnCount, one past the last column, while frames left of it
    // give -1. isColumnInData refuses both.
    const int32_t column = std::min(nearInt(frameToPixel.valueToPixel(frame)), columnCount);
    return column < 0 ? -1 : column;
}

int32_t FreqViewRequestRecord::frameAtColumn(int32_t column) const
{
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    return std::clamp(nearInt(frameToPixel.pixelToValue(column)), 0, std::max(0, dataFrames));
}

bool FreqViewRequestRecord::isColumnInData(int32_t column) const
{
    // The column counts from the left edge of the view, so the view's start is added before
    // comparing with the data's end.
    return column >= 0 && visibleColumns.start + column < dataColumns.end && column < columnCount;
}

int32_t FreqViewRequestRecord::pointerCursorFrame() const
{
    // The pointer's frame counts while the pointer is the source, is shown and lies inside the
    // visible frames; otherwise the answer is -1.
    if (cursorSource != kPointerCursor || !cursorShown || cursorFrame < 0)
        return -1;
    const FrameRange frames = visibleFrames();
    return cursorFrame >= frames.start && cursorFrame < frames.end ? cursorFrame : -1;
}

void FreqViewRequestRecord::reticuleCursorMoved(int32_t frame)
{
    reticuleSyncState->cursorMoved(*this, frame);
}

void FreqViewRequestRecord::reticuleRangeChanged(int32_t frame)
{
    reticuleSyncState->rangeChanged(*this, frame);
}

void FreqViewRequestRecord::noteCursorFrame(int32_t frame)
{
    const int32_t column = columnCount % 2 != 0 || framesPerColumn == 0
        ? toColumn(frame)
        : nearInt(static_cast<double>(frame) / framesPerColumn);
    // Following ends when the cursor is off the middle column. With a start of 67 and 100 columns
    // the middle is 117: at 512 frames per column, frame 60000 rounds to 117 and following goes
    // on, while frame 60200 rounds to 118 and ends it. lastCursorFrame is then set so that the
    // next follow step measures from here.
    if (column != requestedColumns.start + columnCount / 2) {
        followState = 0;
        lastCursorFrame = frame;
    }
}
