#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t nearInt(double x)
{
    return static_cast<int32_t>(std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5));
}

} // namespace

void FreqViewRequestRecord::merge(const FreqViewRequestRecord& newer)
{
    if (&newer == this)
        return;
    const AxisMapping keptMapping = frameToPixel;
    const int32_t keptPitchWindow = pitchWindowLength;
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

void FreqViewRequestRecord::requestUpdate(int32_t level)
{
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
    layoutColumnCount = count;
    geometryChanged = true;
    requestUpdate(kRedrawParameters);
    updateScrollMode();
}

void FreqViewRequestRecord::setWindowLength(int32_t windowSize, int32_t bins)
{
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
    updateDataEnd();
    requestUpdate(kFullRecompute);
    geometryChanged = true;
    updateScrollMode();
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

void FreqViewRequestRecord::updateScrollMode()
{
    const int64_t ratio
        = windowLength != 0 ? static_cast<int64_t>(columnCount) * framesPerColumn / windowLength : 0;
    continuousScroll = ratio >= kMinWindowsForPaging ? continuousScrollPreferred : true;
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
    if (framesPerColumn >= windowLength)
        return dataFrames + windowLength / 2;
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
    pendingDataColumns = dataColumns;
    dataColumns = savedColumns;
    dataFrames = savedFrames;
    requestUpdate(kAskSpectrogram);
    return end + 1;
}

FrameRange FreqViewRequestRecord::clampColumnRange(const FrameRange& columns) const
{
    const int32_t width = columns.end - columns.start;
    if (columns.start < 0)
        return FrameRange(0, width);
    if (static_cast<int64_t>(columns.start) * framesPerColumn > dataFrames) {
        const int32_t first = toColumn(dataFrames);
        return FrameRange(first, first + width);
    }
    return columns;
}

bool FreqViewRequestRecord::setColumnRange(const FrameRange& columns)
{
    requestedColumns = clampColumnRange(columns);
    const bool pending = columnRangePending();
    if (pending)
        requestUpdate(kByRanges);
    return pending;
}

void FreqViewRequestRecord::scrollByTenths(double k)
{
    const int32_t step = std::max(nearInt(0.1 * (visibleColumns.end - visibleColumns.start)), 1);
    const auto shift = static_cast<int32_t>(std::trunc(k * step));
    requestedColumns = clampColumnRange(FrameRange(visibleColumns.start + shift, visibleColumns.end + shift));
    requestUpdate(kByRanges);
    commit();
}

FrameRange FreqViewRequestRecord::visibleFrames() const
{
    return FrameRange(visibleColumns.start * framesPerColumn, visibleColumns.end * framesPerColumn);
}

void FreqViewRequestRecord::pageAt(int32_t frame, FrameRange& page, FrameRange& next) const
{
    const int32_t width = visibleFrames().length();
    if (width <= 0) {
        page = next = FrameRange();
        return;
    }
    const auto k = static_cast<int32_t>(std::floor(static_cast<double>(frame) / width));
    page = FrameRange(k * width, (k + 1) * width);
    next = FrameRange(page.end, page.end + width);
}

FrameRange FreqViewRequestRecord::nextPageFrames() const
{
    return FrameRange(visibleColumns.end * framesPerColumn,
        (2 * visibleColumns.end - visibleColumns.start) * framesPerColumn);
}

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
            const int64_t k = f / page;
            const int32_t first = int32_t(k * page / columns);
            p0 = first;
            p1 = int32_t((k + 1) * page / columns);
            if (p0 < 0)
                keepWidthFrom(0);
        }
    } else if (visibleColumns.end >= dataColumns.end && f >= shownFirst) {
        // The end of the data is in view.
        followState = 0;
    } else {
        // Columns throughout: the cursor passed the centre since the previous step.
        const int32_t lastColumn = lastCursorFrame / columns;
        const bool passedCentre = c > t && lastColumn < t;
        if (c == t || passedCentre || followState != 0 || c < p0 || c >= p1) {
            centre();
        } else if (c > t) {
            const int32_t d = c - t;
            const int32_t advanced = std::max(c - lastColumn, 0);
            const int32_t n = nearInt((d * 3.0 / h + 1.1) * advanced);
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
            if (p0 < first && p0 < visibleColumns.start) {
                keepWidthFrom(first);
                followState = 0;
            } else if (p1 > last) {
                keepWidthFrom(last - w);
                followState = 0;
            }
        }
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
    if (columnRangePending())
        requestUpdate(kByRanges);
}

void FreqViewRequestRecord::setCursorFrame(int32_t frame)
{
    cursorFrame = frame;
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
    const int32_t column = std::min(nearInt(frameToPixel.valueToPixel(frame)), columnCount);
    return column < 0 ? -1 : column;
}

int32_t FreqViewRequestRecord::frameAtColumn(int32_t column) const
{
    return std::clamp(nearInt(frameToPixel.pixelToValue(column)), 0, std::max(0, dataFrames));
}

bool FreqViewRequestRecord::isColumnInData(int32_t column) const
{
    return column >= 0 && visibleColumns.start + column < dataColumns.end && column < columnCount;
}
