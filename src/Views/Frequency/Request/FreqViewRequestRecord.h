#pragma once

#include "Core/Frames/FrameRange.h"
#include "Views/Frequency/Request/AxisMapping.h"

#include <cstdint>

// What the frequency views of one document window show along the time axis and what must be
// recomputed: the column layout, the visible and data columns, the cursor, the scroll mode and the
// lowest update level asked for since the record was last marked clean. Column c covers frames
// [c H, (c + 1) H) with H = framesPerColumn; divisions by H truncate and give 0 when H is 0.
//
// A plain value: the live record belongs to the main thread; the update threads get copies, merged
// under their own mutexes.
class FreqViewRequestRecord {
public:
    // Update levels: lower means more work.
    static constexpr int32_t kNewSettings = 0;
    static constexpr int32_t kFullRecompute = 1;
    static constexpr int32_t kRedrawParameters = 2;
    static constexpr int32_t kByRanges = 3;
    static constexpr int32_t kAskSpectrogram = 4;
    static constexpr int32_t kPlaybackCursor = 5;
    static constexpr int32_t kCursorMoved = 6;
    static constexpr int32_t kLtasReady = 7;
    static constexpr int32_t kNothingPending = 8;
    // A view that spans fewer analysis windows than this always glides.
    static constexpr int32_t kMinWindowsForPaging = 12;

    // Folds a newer request into this pending one: everything is taken over except that the change
    // flags are ORed, the lower level is kept and frameToPixel and pitchWindowLength stay.
    void merge(const FreqViewRequestRecord& newer);
    void requestUpdate(int32_t level);
    void markClean();
    // Before each update: the requested columns become the visible ones and frameToPixel is rebuilt.
    void commit();
    bool columnRangePending() const { return requestedColumns != visibleColumns; }

    void setColumnCount(int32_t count);
    // windowLength = min(2 binCount, windowSize).
    void setWindowLength(int32_t windowSize, int32_t bins);
    void setFramesPerColumn(int32_t frames);
    void setColorMapRange(double top, double range);
    // 0 asks for gliding with the playback cursor; paging otherwise, where the view is wide enough.
    void setScrollType(int32_t scrollType);
    void setCentred(bool on);

    void setDataLength(int32_t frames);
    void clearData();
    // The frame at which the data ends for scrolling.
    int32_t scrollEndFrame() const;
    // A recording has grown to frames: its columns go to pendingDataColumns (growingSource set)
    // while the committed data extent stays; returns the end frame + 1.
    int32_t extendData(int32_t frames);

    // Requests columns [first, last) with the clamps to the data; returns whether they differ from
    // the visible ones.
    bool setColumnRange(const FrameRange& columns);
    FrameRange clampColumnRange(const FrameRange& columns) const;
    // Moves the view by k tenths of its width (at least one column per tenth) and commits.
    void scrollByTenths(double k);
    // The page of the visible width that holds frame, and the one after it.
    void pageAt(int32_t frame, FrameRange& page, FrameRange& next) const;
    FrameRange nextPageFrames() const;

    // Moves requestedColumns so that the view keeps the playback cursor at frame in sight: pages
    // when paging or when the selection lies inside the view, else glides with the cursor in the
    // centre column (accelerating towards it first), bounded by a long selection being looped
    // and by the data. Asks for the new range (kByRanges) when it moved; the caller commits.
    void followPlaybackCursor(int32_t frame);

    void setCursorFrame(int32_t frame);
    void setCursorColumn(int32_t column);
    void setCursorShown(bool shown);
    // The view column of frame (at most columnCount), -1 for a negative frame or one left of the view.
    int32_t columnAtFrame(int32_t frame) const;
    // The frame of a view column, within [0, dataFrames].
    int32_t frameAtColumn(int32_t column) const;
    bool isColumnInData(int32_t column) const;
    FrameRange visibleFrames() const;

    int32_t columnCount = 0;
    int32_t layoutColumnCount = 500;
    int32_t windowLength = 512;
    int32_t framesPerColumn = 512;
    int32_t binCount = 0;
    FrameRange dataColumns;
    FrameRange pendingDataColumns;
    FrameRange visibleColumns;
    int32_t committedFramesPerColumn = 0;
    int32_t dataFrames = 0;
    // While gliding: the cursor's position inside its column, 0 to 1.
    double subColumnOffset = 0.0;
    double secondsPerFrame = 1.0;
    FrameRange requestedColumns;
    int32_t cursorColumn = -1;
    int32_t cursorFrame = -1;
    bool cursorShown = true;
    bool centred = false;
    bool geometryChanged = true;
    int32_t updateLevel = kFullRecompute;
    bool settingsChanged = true;
    bool continuousScroll = true;
    bool continuousScrollPreferred = true;
    int32_t lastCursorFrame = 0;
    // 0 not following; 1 gliding with the playback cursor in the centre column.
    int32_t followState = 0;
    // The time line's selection in frames; empty for none.
    FrameRange selection;
    // Set by extendData until the next commit: the model uses pendingDataColumns.
    bool growingSource = false;
    AxisMapping frameToPixel;
    double colorMapTop = 0.0;
    double colorMapRange = 0.0;
    int32_t pitchWindowLength = 0;

private:
    int32_t toColumn(int32_t frame) const { return framesPerColumn != 0 ? frame / framesPerColumn : 0; }
    void updateDataEnd();
    void updateScrollMode();
};
