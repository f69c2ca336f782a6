/*
 * Lets a test run a real TimeRulerEventManager on fixed, hand-set state. A test sets public fields
 * such as cursor, level or pitch to steer what the manager reads, then looks at counters and
 * recorded frames to see what it did. The numbers agree with each other: 50 columns of 100 frames
 * make the 5000 frames of the ruler's view, 5 s at 0.001 s per frame. StopCountingManager ties the
 * set together by handing its own Collaborators members to the manager base by reference.
 */
#pragma once

// Doubles of what a window's time-line event manager reads and drives: its request records, time
// line, lane and wave models, analysis models and options, each recording what it was asked.

#include "Analysis/Display/AnalysisViewOptions.h"
#include "Analysis/Display/LaneViewState.h"
#include "Analysis/Display/WaveViewInput.h"
#include "Analysis/Display/WaveViewOutput.h"
#include "Analysis/Spectrum/FreqViewModelSpectrogram.h"
#include "Analysis/Spectrum/FreqViewRequest.h"
#include "Analysis/Spectrum/SpectrogramData.h"
#include "Analysis/Spectrum/SpectrumViewModel.h"
#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Analysis/Updates/TimeRulerState.h"
#include "Core/Listeners/Analyzer.h"
#include "ModelInputDouble.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace EventManagerDoubles {

struct FreqInput : FreqViewRequest {
    const FreqViewModelInput& modelInput() const override { return input; }
    int32_t framesPerColumn() const override { return 100; }
    FrameRange visibleColumns() const override { return FrameRange(0, 50); }
    int32_t scrollFrame() const override { return scroll; }
    double secondsPerFrame() const override { return 0.001; }
    int32_t cursorFrame() const override { return cursor; }
    bool cursorEnabled() const override { return cursor >= 0; }
    int32_t analysisCursorFrame() const override { return tracking; }
    int updateLevel() const override { return level; }
    bool reticuleRangeChangePending() const override { return false; }
    bool showsSpectrogram() const override { return true; }
    void computeLayout() override { }
    void resetUpdateLevel() override { level = kNothingPending; }
    void reticuleRangeChanged(int32_t) override { }
    ModelInputDouble input;
    int32_t scroll = 1000000;
    // A negative frame means no cursor: cursorEnabled() is derived from this field, so setting it
    // to 0 or more also switches the cursor on.
    int32_t cursor = -1;
    int32_t tracking = -1;
    int level = kNothingPending;
};

struct WaveInput : WaveViewInput {
    int updateLevel() const override { return level; }
    void setUpdateLevel(int l) override { level = l; }
    // The lower level wins: with 3 pending, a request for 5 leaves 3 and a request for 1 makes it
    // 1. setUpdateLevel() overwrites instead, so it can also raise the level.
    void requestUpdate(int l) override { level = std::min(level, l); }
    FrameRange frameRange() const override { return range; }
    void setFrameRange(const FrameRange& r) override { range = r; }
    int32_t width() const override { return 50; }
    int32_t columns() const override { return 50; }
    // Ignored, so width() and columns() stay at 50 whatever the manager asks for.
    void setColumns(int32_t, bool, bool) override { }
    // Keeps the range and clears the pending level, so a test can tell a committed request from
    // one still waiting.
    void commit(const FrameRange& r, int32_t) override
    {
        range = r;
        level = kNothingPending;
    }
    WaveDisplayGeometry geometry() const override { return shape; }
    void setGeometry(const WaveDisplayGeometry& g) override { shape = g; }
    int level = kNothingPending;
    FrameRange range;
    WaveDisplayGeometry shape;
};

struct Ruler : TimeRulerState {
    WaveViewInput& rulerWaveInput() override { return wave; }
    FrameRange viewRange() const override { return view; }
    void setRulerGeometry(const WaveDisplayGeometry&) override { }
    // Overwrites both outputs with the default range, which stands for no change of selection.
    void selectionChangeRanges(FrameRange& a, FrameRange& b) const override { a = b = FrameRange(); }
    double secondsPerFrame() const override { return 0.001; }
    bool linksWaveToFreqView() const override { return true; }
    int32_t playbackCursorFrame() const override { return playback; }
    bool playbackCursorFlag() const override { return false; }
    bool isMarkerDragged() const override { return false; }
    void commitDrawnState(const FrameRange&, int32_t, bool) override { }
    // Separate from the wave member of Collaborators, which is the one passed to the manager
    // directly; a level set on one does not show in the other.
    WaveInput wave;
    int32_t playback = 5000;
    FrameRange view { 0, 5000 };
};

// Reports nothing pending at all times and drops requests to lower the level, so the sync count is
// the one trace the manager leaves here.
struct Lanes : LaneViewState {
    double secondsPerFrame() const override { return 0.001; }
    int32_t playbackCursor() const override { return 5000; }
    int updateLevel() const override { return WaveViewInput::kNothingPending; }
    void lowerUpdateLevel(int) override { }
    WaveDisplayGeometry geometry() const override { return {}; }
    void syncWithTimeRuler(
        const TimeRulerState&, const FrameRange&, bool, const FrameRange&, const FrameRange&) override
    {
        ++syncs;
    }
    void resetUpdateLevel() override { }
    int syncs = 0;
};

struct WaveOutput : WaveViewOutput {
    void compute(const WaveViewInput&, const TimeRulerState&) override { ++computed; }
    FrameRange columnRange() const override { return FrameRange(0, 50); }
    double framesPerColumn() const override { return 100.0; }
    WaveDisplayGeometry geometry() const override { return shape; }
    void setGeometry(const WaveDisplayGeometry& g) override { shape = g; }
    void resetRangeModel() override { }
    int computed = 0;
    // Not the defaults, so that a copy of it can be told from them.
    WaveDisplayGeometry shape { { 7.0, 6.0, 5.0, 4.0, 3.0 } };
};

// Counts the columns it is asked to compute; they are always taken at once.
struct SpectrogramModel : FreqViewModelSpectrogram {
    struct Data : SpectrogramData {
        void changeFrequencyRange(const LinLogConverter&) override { }
        // False means that no columns are left to hand over, so a caller has no reason to try
        // again.
        bool commitWriteBuffer() override { return false; }
    };
    Analyzer& analyzer() override { return columnAnalyzer; }
    void commitChanges(FreqViewModelInput&, bool) override { ++commits; }
    void setClean() override { }
    SpectrogramData& spectrogramData() override { return data; }
    Analyzer columnAnalyzer;
    Data data;
    int commits = 0;
};

// Records each spectrum request; a valid result is always present.
struct SpectrumModel : SpectrumViewModel {
    // One value and two ranges from 0 to 1 are enough for a filled read buffer. It stays the same
    // through acquireNewestSpectrum(), which just counts.
    SpectrumModel()
    {
        buffer.values = { 1.0f }, buffer.firstRange = FrameRange(0, 1), buffer.secondRange = FrameRange(0, 1);
    }
    // Keeps the frames in the order of the requests, repeats included; the other two arguments are
    // dropped.
    void commitSpectrum(int32_t frame, int32_t, bool) override { frames.push_back(frame); }
    bool isWriteBufferReady() const override { return false; }
    void commitWriteBuffer() override { }
    const ReadBuffer& getCurrentReadBufferFromUI() const override { return buffer; }
    int32_t setupCount() const override { return 1; }
    void acquireNewestSpectrum() override { ++acquired; }
    double currentPitchFrequency() const override { return pitch; }
    ReadBuffer buffer;
    std::vector<int32_t> frames;
    int acquired = 0;
    double pitch = 0.0;
};

struct OptionsDouble : AnalysisViewOptions {
    int snapMode() const override { return 0; }
    bool enableHoverSpectrum() const override { return hoverSpectrum; }
    bool trackPitchNoteDispatch() const override { return false; }
    bool hoverSpectrum = true;
};

// One of each, for a manager over them (the manager comes after, in a class deriving from this).
struct Collaborators {
    FreqInput freq;
    Ruler ruler;
    Lanes lanes;
    WaveInput wave;
    WaveOutput waveOutput;
    SpectrogramModel spectrogram;
    SpectrumModel spectrum;
    OptionsDouble options;
};

// A manager over doubles that counts the stops of its update threads.
struct StopCountingManager : Collaborators, TimeRulerEventManager {
    // Bases are built in the order listed, so the collaborators exist before the manager receives
    // references to them, and they are destroyed after it. Swapping the two bases would break
    // both.
    StopCountingManager()
        : TimeRulerEventManager(nullptr, ruler, lanes, freq, spectrogram, spectrum, wave, waveOutput, options)
    {
    }
    // Counts and runs the hook before the real stop, so onStop sees the state from before the
    // threads are told to end. The base call has to stay, or they would not be stopped. A call
    // made from the base's own destructor would not arrive here and would not be counted.
    void stopUpdateThreads() override
    {
        ++stops;
        if (onStop)
            onStop();
        TimeRulerEventManager::stopUpdateThreads();
    }
    int stops = 0;
    // May stay empty; it is tested before use because calling an empty std::function throws.
    std::function<void()> onStop;
};

} // namespace EventManagerDoubles
