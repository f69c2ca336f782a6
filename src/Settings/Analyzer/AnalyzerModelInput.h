#pragma once

#include "Core/Frames/FrameRange.h"

// The part of the frequency view's model input that the analyzer display modes read
// and drive: its column grid, its time ranges and the steps the view takes when the
// layout changes. The frequency view implements it; the display modes keep no state
// of their own and work on it on the main thread.
class AnalyzerModelInput {
public:
    struct ColumnRange {
        int first = 0;
        int last = 0; // exclusive
        friend bool operator==(const ColumnRange&, const ColumnRange&) = default;
    };
    struct TimeRange {
        double start = 0.0; // seconds
        double end = 0.0;
        friend bool operator==(const TimeRange&, const TimeRange&) = default;
    };

    int columnCount = 0;
    int columnsToCompute = 0;
    int windowFrames = 0;
    int framesPerColumn = 1;
    ColumnRange visibleColumns;
    ColumnRange requestedColumns;
    TimeRange visibleTimeRange;
    TimeRange rememberedTimeRange;
    double secondsPerFrame = 0.0;
    int interactionState = 0;
    bool smallView = false;
    int followState = 0;
    float anchorTime = 0.0f;
    int anchorColumn = 0;
    double reticuleValue = 0.0;

    // Sets the zoom and the values that follow from it (the mode's updateAnchorColumn
    // among them).
    virtual void setFramesPerColumn(int frames) = 0;
    // Stores the requested columns; true when they differ from the visible ones.
    virtual bool setRequestedColumns(int first, int last) = 0;
    // Sets the visible time range from frames and lays the columns out again.
    virtual void setFrameRange(int start, int end) = 0;
    // Makes the frame range the visible one and lays the columns out for it.
    virtual void recomputeLayout(const FrameRange& frames) = 0;
    // Moves the visible range to the given page of frames.
    virtual void moveToPage(const FrameRange& page) = 0;
    // The model input's own step when the followed range changes.
    virtual void followRange(int frame) = 0;
    // Tells the reticule synchronisation of a range change.
    virtual void reticuleRangeChanged(double value) = 0;

protected:
    AnalyzerModelInput() = default;
    AnalyzerModelInput(const AnalyzerModelInput&) = default;
    AnalyzerModelInput& operator=(const AnalyzerModelInput&) = default;
    virtual ~AnalyzerModelInput() = default;
};
