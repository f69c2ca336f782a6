#pragma once

#include "Analysis/Updates/TimeRulerState.h"
#include "AudioFiles/Store/DataManager.h"
#include "Core/Frames/FrameRange.h"
#include "Engine/Documents/TimeRulerMarker.h"
#include "Markers/Timeline/RulerWaveInput.h"
#include "Session/Document/WindowTimeLine.h"

#include <cstdint>
#include <memory>

class FreqViewTimeLineInput;
class WaveViewInput;

// The time-line state of one document window: the time ruler's view range, the selection, the
// playback cursor and the sampling interval. Every change lowers the update level of the request
// records that must recompute (the ruler's own, the frequency views' and the wave view's); the
// window's time-line event manager later reads the state and acknowledges it.
// A document window's view data owns one made unbound; the window binds its frequency views'
// record and its wave input once its views exist and unbinds them before they go. Unbound inputs
// take nothing and report nothing pending.
// Threads: main thread only. The frequency and wave inputs are not owned and stay bound only while
// they live; the frequency-view marker is owned. The block table is not owned.
class TimeRulerMarkers : public TimeRulerState, public WindowTimeLine {
public:
    // The band on the time ruler that shows and moves what the frequency views display.
    class FreqViewMarker : public TimeRulerMarker {
    public:
        explicit FreqViewMarker(FreqViewTimeLineInput& input)
            : m_input(&input)
        {
        }
        void bind(FreqViewTimeLineInput& input) { m_input = &input; }
        // With putInOrder fits the frequency view to the range and returns its frame count;
        // without, moves it keeping the zoom and returns the range's length.
        int64_t setMarkerRange(const FrameRange& range, bool putInOrder) override;
        void finishRangeChange() override;
        FrameRange markerRange() const override;
        FrameRange requestedRange() const override;
        void zoom(int32_t frame, int32_t widthPixels) override;
        bool isSettled() const;

    private:
        FreqViewTimeLineInput* m_input;
    };

    // The time-line values, copied and assigned as one value without the links and the marker.
    struct Values {
        RulerWaveInput rulerInput;
        FrameRange notifiedSelection;
        FrameRange selection;
        double secondsPerFrame = 0.1;
        // Whether the wave view's columns follow the frequency view.
        bool linkWaveToFreqView = true;
        bool rulerFlag = false;
        int32_t cursor = -1;
        // Set while the user drags the playback cursor (the scrubbing flag).
        bool cursorState = false;
        int32_t notifiedCursor = -1;
        // Set while the frequency views follow a running take; the time ruler then shows no
        // playback cursor.
        bool recordingFlag = false;
        const DataManager::BlockIndexTable* blockTable = nullptr;
        // While set the lane view models are not brought up to date.
        bool holdLaneSync = false;
        // In seconds; 1 or more pins the view range to [0, fixedDuration / secondsPerFrame].
        uint32_t fixedDuration = 0;
    };

    // Unbound: the views of the window are not made yet.
    TimeRulerMarkers();
    // A document window's time line, made unbound (the program's SessionEnvironment::makeTimeLine).
    static std::unique_ptr<WindowTimeLine> makeWindowTimeLine() { return std::make_unique<TimeRulerMarkers>(); }
    // Bound to both inputs, the frequency view fitted to the first 10000 frames.
    TimeRulerMarkers(FreqViewTimeLineInput& freqInput, WaveViewInput& waveInput);
    ~TimeRulerMarkers() override;
    TimeRulerMarkers(const TimeRulerMarkers&) = delete;
    // Takes the other's values only.
    TimeRulerMarkers& operator=(const TimeRulerMarkers& other);

    const Values& values() const { return m_values; }
    void setValues(const Values& values) { m_values = values; }

    // Null unbinds; a bound input changes only on later calls.
    void bindFrequencyInput(FreqViewTimeLineInput* input);
    void bindWaveInput(WaveViewInput* input);

    FrameRange viewRange() const override { return m_values.rulerInput.frameRange(); }
    const RulerWaveInput& rulerInput() const { return m_values.rulerInput; }
    RulerWaveInput& rulerInput() { return m_values.rulerInput; }
    FrameRange selection() const override { return m_values.selection; }
    int32_t cursor() const { return m_values.cursor; }
    const DataManager::BlockIndexTable* blockTable() const { return m_values.blockTable; }
    FreqViewMarker& freqViewMarker() { return *m_freqViewMarker; }

    void setRecordingFlag(bool on) { m_values.recordingFlag = on; }
    bool recordingFlag() const { return m_values.recordingFlag; }
    void setHoldLaneSync(bool on) { m_values.holdLaneSync = on; }
    bool holdLaneSync() const { return m_values.holdLaneSync; }
    void setFixedDuration(uint32_t seconds) { m_values.fixedDuration = seconds; }

    // Returns whether the ruler input's range changed.
    bool setViewRange(const FrameRange& range) override;
    // Brings the view range over the frequency view's requested range while the user drags; true
    // when the view range changed or the ruler input's update level is below 2.
    bool followFreqView();
    // How a ruler's range follows a range it shows (followFreqView): a range as long as view or
    // longer becomes the ruler's; a shorter one that left view takes it along, keeping its length.
    static FrameRange followingRange(const FrameRange& view, const FrameRange& followed);
    // A rate that is not positive and finite changes nothing.
    void setSamplingRate(double rate);
    void setSampleRate(int rate) override { setSamplingRate(rate); }
    // edgeMode 0 keeps the frequency view; 1 and 2 follow the selection's end, -1 and -2 its
    // start, margin frames inside the right (1, -1) or left (2, -2) edge.
    void setSelection(const FrameRange& range, int edgeMode, int32_t margin) override;
    void setPlaybackCursor(int32_t frame, bool state) override;
    // The frequency view input at level 6 (the cursor moved), the wave view input and the ruler
    // input at level 2 (their drawing parameters).
    void requestMarkerUpdate() override;
    // The frequency views scroll to the recorded end; once the end reaches the view range's end,
    // the range becomes [0, e), e the largest of the end, the old end plus a screen of columns and
    // the old end and a fifth, unless the frequency view's range is frozen (the user moved it
    // away); cursorFrame 0 means the recorded end.
    void setDocumentEnd(
        int32_t recordedFrames, bool updateCursor, bool moveReticule, int32_t cursorFrame) override;
    // The frequency views show the view range: a cursor at or before its end synchronises the
    // reticule, one beyond it freezes the frequency view's range.
    void followRecordingCursor() override;
    // The reticule takes the frame; the recording flag says whether the views follow it.
    void recordingCursorMoved(int32_t frame) override;
    void endRecording() override { m_values.recordingFlag = false; }
    bool reticuleSynchronized() const;
    void setBlockTable(const DataManager::BlockIndexTable* table);
    void setAnalyzerDisplayMode(int mode);
    void setRulerFlag(bool on);
    void freezeFreqViewRange();
    void synchronizeReticule() override;
    // After the listeners were told: the ruler input takes range and value with nothing pending.
    void acknowledge(const FrameRange& range, int32_t value, bool keepSelection);
    // The frames whose selection state differs between the notified and the current selection.
    void changedSelection(FrameRange& first, FrameRange& second) const;
    bool applySelectionToFreqView();

    // TimeRulerState
    WaveViewInput& rulerWaveInput() override { return m_values.rulerInput; }
    void setRulerGeometry(const WaveDisplayGeometry& geometry) override
    {
        m_values.rulerInput.setGeometry(geometry);
    }
    void selectionChangeRanges(FrameRange& first, FrameRange& second) const override
    {
        changedSelection(first, second);
    }
    double secondsPerFrame() const override { return m_values.secondsPerFrame; }
    bool linksWaveToFreqView() const override { return m_values.linkWaveToFreqView; }
    int32_t playbackCursorFrame() const override { return m_values.cursor; }
    bool playbackCursorFlag() const override { return m_values.cursorState; }
    bool isMarkerDragged() const override { return m_values.holdLaneSync; }
    void commitDrawnState(const FrameRange& range, int32_t columns, bool commitSelection) override
    {
        acknowledge(range, columns, commitSelection);
    }

private:
    FrameRange fixedRange() const;
    // The frequency view's columns in frames.
    FrameRange shownFrames() const;
    FrameRange requestedFrames() const;
    void storeCursor(int32_t frame);

    Values m_values;
    FreqViewTimeLineInput* m_freqInput;
    WaveViewInput* m_waveInput;
    std::unique_ptr<FreqViewMarker> m_freqViewMarker;
};
