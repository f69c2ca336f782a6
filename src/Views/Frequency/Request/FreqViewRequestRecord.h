#pragma once

#include "Analysis/Spectrum/FreqViewModelInput.h"
#include "Core/Frames/FrameRange.h"
#include "Settings/Analyzer/AnalyzerModelInput.h"
#include "Views/Frequency/Request/AxisMapping.h"

#include <cstdint>

class AnalyzerDisplayMode;

// What the frequency views of one document window show along the time axis and what must be
// recomputed: the column layout, the visible and data columns, the cursor, the scroll mode and the
// lowest update level asked for since the record was last marked clean. Column c covers frames
// [c H, (c + 1) H) with H = framesPerColumn; divisions by H truncate and give 0 when H is 0.
// How a range is laid out in columns is left to the strategy of the analyzer display mode, which
// calls back into the record; whether cursor moves may move the range, to the reticule sync state.
//
// A plain value: the live record belongs to the main thread; the spectrogram update thread gets
// copies (as its FreqViewModelInput), merged under its own mutex. The two pointers refer to
// process-wide immutable objects, not owned.
class FreqViewRequestRecord : public FreqViewModelInput {
public:
    using TimeRange = AnalyzerModelInput::TimeRange;

    // Decides whether cursor moves and playback may move the visible range. The objects are
    // stateless and shared (ReticuleSyncStates).
    class ReticuleSyncState {
    public:
        // Whether frame lies in the visible frames.
        virtual bool isFrameVisible(const FreqViewRequestRecord& record, int32_t frame) const;
        virtual void cursorMoved(FreqViewRequestRecord& record, int32_t frame) const = 0;
        virtual void rangeChanged(FreqViewRequestRecord& record, int32_t frame) const = 0;
        virtual bool follows() const { return true; }

    protected:
        constexpr ReticuleSyncState() = default;
        ~ReticuleSyncState() = default;
    };

    // Sources of the cursor frame: 3 the pointer placed it.
    static constexpr int32_t kPointerCursor = 3;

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

    // The spectrum display mode and the synchronising reticule state.
    FreqViewRequestRecord();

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
    // The long-term average spectrum spans seconds (0 when it is not shown); ltasColumns follows
    // through the display mode, also on every zoom change.
    void setLtasDuration(float seconds);
    void updateLtasColumns();
    // Switches to the strategy of an analyzer display mode (AnalyzerDisplayMode::forMode) and lets
    // it lay the columns out; returns whether the strategy changed.
    bool setDisplayMode(int mode, int32_t cursorFrame);
    // 0 synchronises the reticule (the range follows cursors), 1 freezes the range.
    void setReticuleSyncMode(int mode);
    static const ReticuleSyncState& reticuleSyncStateFor(int mode);
    void freezeFreqViewRange();
    void synchronizeReticule();

    void setDataLength(int32_t frames);
    // Whether the data still grow at their end (a take records into the document).
    void setDataEndOpen(bool open);
    void clearData();
    // The frame at which the data ends for scrolling.
    int32_t scrollEndFrame() const;
    // A recording has grown to frames: its columns go to pendingDataColumns (growingSource set)
    // while the committed data extent stays; returns the end frame + 1.
    int32_t extendData(int32_t frames);

    // timeRange = frames x secondsPerFrame (ends in order); the display mode is told.
    void setTimeRangeFrames(const FrameRange& frames);
    // As setTimeRangeFrames; the range is also kept as the requested one.
    void setRequestedTimeRange(const FrameRange& frames);
    // With columns and a non-empty range: makes it the time range and lets the display mode fit
    // the columns to it.
    void recomputeLayout(const FrameRange& frames);
    void refitTimeRange();
    // Shows frames keeping the zoom (the columns clamped to the data).
    void setFrameRange(const FrameRange& frames);
    // Shows frames choosing the zoom: whole columns over the view's width; returns the first
    // requested frame.
    int32_t fitFrameRange(const FrameRange& frames);
    // Requests columns [first, last) with the clamps to the data; returns whether they differ from
    // the visible ones.
    bool setColumnRange(const FrameRange& columns);
    FrameRange clampColumnRange(const FrameRange& columns) const;
    // The display mode's column layout from the start of the data.
    void resetColumnRange();
    // Requests the columns of frames as they stand (only a negative start is moved to 0).
    void showFrameRange(const FrameRange& frames);
    // Halves or doubles the visible width, or keeps it, centred on frame. Zooming out stops once
    // the view is wider than the data.
    void zoomIn(int32_t frame);
    void zoomOut(int32_t frame);
    void centreOn(int32_t frame);
    // Shows halfWidth frames either side of frame, at the zoom that fits them in the view.
    void zoomAround(int32_t frame, int32_t halfWidth);
    // Moves the view by k tenths of its width (at least one column per tenth) and commits.
    void scrollByTenths(double k);
    // The page of the visible width that holds frame, and the one after it.
    void pageAt(int32_t frame, FrameRange& page, FrameRange& next) const;
    FrameRange nextPageFrames() const;
    // The frames the display mode shows.
    int32_t visibleFrameCount() const;
    // The display mode's zoom for a span: framesPerColumn and the frames it covers.
    void fitFramesPerColumn(int32_t frames, int32_t& outFrames, int32_t& outFramesPerColumn) const;
    // frame rounded to the nearest column boundary.
    int32_t roundToColumn(int32_t frame) const;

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
    // The cursor the pointer placed, when it is shown and in view; else -1.
    int32_t pointerCursorFrame() const;
    // Hand a cursor that must stay visible, or the playback cursor, to the reticule sync state.
    void reticuleCursorMoved(int32_t frame);
    void reticuleRangeChanged(int32_t frame);
    // The playback cursor was placed at frame: following stops unless it is in the centre column.
    void noteCursorFrame(int32_t frame);

    // FreqViewModelInput: the spectrogram update thread's copies. A request of another kind merges
    // nothing.
    std::unique_ptr<FreqViewModelInput> clone() const override;
    void merge(const FreqViewModelInput& newer) override;
    int32_t pendingLevel() const override { return updateLevel; }
    void setClean() override { markClean(); }
    FrameRange changedFrames() const override;

    int32_t columnCount = 0;
    int32_t layoutColumnCount = 500;
    int32_t windowLength = 512;
    int32_t framesPerColumn = 512;
    int32_t binCount = 0;
    // The strategy of the analyzer display mode.
    const AnalyzerDisplayMode* displayMode;
    FrameRange dataColumns;
    FrameRange pendingDataColumns;
    FrameRange visibleColumns;
    int32_t committedFramesPerColumn = 0;
    int32_t dataFrames = 0;
    // The audio after dataFrames is still to come: a column whose window reaches past it is not
    // computed yet, so that no column is drawn from a part of its audio.
    bool dataEndOpen = false;
    // While gliding: the cursor's position inside its column, 0 to 1.
    double subColumnOffset = 0.0;
    // Seconds, start not after end.
    TimeRange timeRange;
    double secondsPerFrame = 1.0;
    FrameRange requestedColumns;
    // The time range last set by setRequestedTimeRange or remembered by the display mode.
    TimeRange requestedTimeRange;
    int32_t cursorColumn = -1;
    int32_t cursorFrame = -1;
    bool cursorShown = true;
    bool centred = false;
    bool geometryChanged = true;
    int32_t updateLevel = kFullRecompute;
    bool settingsChanged = true;
    // Who placed the cursor: kPointerCursor for the pointer.
    int32_t cursorSource = 0;
    // Whether cursor moves may move the range (SynchronizeReticule or FreqViewRangeFrozen).
    const ReticuleSyncState* reticuleSyncState;
    bool continuousScroll = true;
    bool continuousScrollPreferred = true;
    int32_t lastCursorFrame = 0;
    // 0 not following; 1 gliding with the playback cursor in the centre column; 2 shifted to show a
    // cursor at the right edge.
    int32_t followState = 0;
    // The time line's selection in frames; empty for none.
    FrameRange selection;
    // Set by extendData until the next commit: the model uses pendingDataColumns.
    bool growingSource = false;
    AxisMapping frameToPixel;
    double colorMapTop = 0.0;
    double colorMapRange = 0.0;
    // The long-term average spectrum's duration in seconds (0 when not shown) and in columns.
    float ltasDuration = 0.0f;
    int32_t ltasColumns = 1;
    int32_t pitchWindowLength = 0;
    // The columns the spectrogram model's last step computed, written into the update thread's
    // working copy.
    FrameRange changedColumns;

private:
    int32_t toColumn(int32_t frame) const { return framesPerColumn != 0 ? frame / framesPerColumn : 0; }
    // The analysis windows the view spans: columnCount x framesPerColumn / windowLength.
    int64_t windowsSpanned() const;
    // The visible width in frames.
    int32_t visibleWidth() const;
    // [frame - F / 2, frame + F / 2] fitted, F being the display mode's span for frames.
    void fitAround(int32_t frame, int32_t frames);
    void updateDataEnd();
    void updateScrollMode();
};
