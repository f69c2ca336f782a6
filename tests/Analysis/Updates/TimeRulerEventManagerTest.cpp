#include "Analysis/Display/AnalysisViewOptions.h"
#include "Analysis/Spectrum/FreqViewModelInput.h"
#include "Analysis/Spectrum/FreqViewModelSpectrogram.h"
#include "Analysis/Spectrum/FreqViewRequest.h"
#include "Analysis/Display/LaneViewState.h"
#include "Analysis/Pitch/PitchUpdater.h"
#include "Analysis/Spectrum/SpectrumViewModel.h"
#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Analysis/Updates/TimeRulerState.h"
#include "Analysis/Display/WaveViewInput.h"
#include "Analysis/Display/WaveViewOutput.h"
#include "ModelInputDouble.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

struct FreqInput : FreqViewRequest {
    const FreqViewModelInput& modelInput() const override { return input; }
    int32_t framesPerColumn() const override { return 100; }
    FrameRange visibleColumns() const override { return FrameRange(0, 50); }
    int32_t analysisWindowLength() const override { return 2048; }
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
    int32_t cursor = -1;
    int32_t tracking = -1;
    int level = kNothingPending;
};

struct WaveInput : WaveViewInput {
    int updateLevel() const override { return level; }
    void setUpdateLevel(int l) override { level = l; }
    void requestUpdate(int l) override { level = std::min(level, l); }
    FrameRange frameRange() const override { return range; }
    void setFrameRange(const FrameRange& r) override { range = r; }
    int32_t width() const override { return 50; }
    int32_t columns() const override { return 50; }
    void setColumns(int32_t, bool, bool) override { }
    void commit(const FrameRange& r, int32_t) override
    {
        range = r;
        level = kNothingPending;
    }
    WaveDisplayGeometry geometry() const override { return {}; }
    void setGeometry(const WaveDisplayGeometry&) override { }
    int level = kNothingPending;
    FrameRange range;
};

struct Ruler : TimeRulerState {
    WaveViewInput& rulerWaveInput() override { return wave; }
    void setRulerGeometry(const WaveDisplayGeometry&) override { }
    void selectionChangeRanges(FrameRange& a, FrameRange& b) const override { a = b = FrameRange(); }
    double secondsPerFrame() const override { return 0.001; }
    bool linksWaveToFreqView() const override { return true; }
    int32_t playbackCursorFrame() const override { return playback; }
    bool playbackCursorFlag() const override { return false; }
    bool isMarkerDragged() const override { return false; }
    void commitDrawnState(const FrameRange&, int32_t, bool) override { }
    WaveInput wave;
    int32_t playback = 5000;
};

struct Lanes : LaneViewState {
    double secondsPerFrame() const override { return 0.001; }
    int32_t playbackCursor() const override { return 5000; }
    int updateLevel() const override { return WaveViewInput::kNothingPending; }
    void lowerUpdateLevel(int) override { }
    WaveDisplayGeometry geometry() const override { return {}; }
    void syncWithTimeRuler(const TimeRulerState&, const FrameRange&, bool, const FrameRange&, const FrameRange&) override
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
    WaveDisplayGeometry geometry() const override { return {}; }
    void setGeometry(const WaveDisplayGeometry&) override { }
    void resetRangeModel() override { }
    int computed = 0;
};

struct SpectrogramModel : FreqViewModelSpectrogram {
    Analyzer& analyzer() override { std::abort(); }
    void commitChanges(FreqViewModelInput&, bool) override { }
    void setClean() override { }
    SpectrogramData& spectrogramData() override { std::abort(); }
};

// Records each spectrum request; a valid result is always present.
struct SpectrumModel : SpectrumViewModel {
    SpectrumModel() { buffer.values = { 1.0f }, buffer.firstRange = FrameRange(0, 1), buffer.secondRange = FrameRange(0, 1); }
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

struct Options : AnalysisViewOptions {
    int snapMode() const override { return 0; }
    bool enableHoverSpectrum() const override { return hoverSpectrum; }
    bool trackPitchNoteDispatch() const override { return false; }
    bool hoverSpectrum = true;
};

struct Listener : PlaybackCursorListener, FreqViewRangeListener, FreqViewRangeThreadListener, SpectrumUpdateUIListener {
    void playbackCursorChanged() override { ++playbackChanges; }
    void analysisCursorChanged(int32_t frame) override { analysisCursors.push_back(frame); }
    void freqViewRangeChanged(const FrameRange&, const TimeRange& t) override { times = t; }
    void hoverCursorMoved(int32_t frame, double seconds) override { hovers.push_back({ frame, seconds }); }
    void spectrogramColumnsUpdated(const FrameRange& frames) override
    {
        columns.push_back(frames);
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    void spectrumUpdated() override { ++spectra; }
    int playbackChanges = 0;
    std::vector<int32_t> analysisCursors;
    std::vector<std::pair<int32_t, double>> hovers;
    std::vector<FrameRange> columns;
    bool onMainThread = false;
    int spectra = 0;
    TimeRange times { -1.0, -1.0 };
};

struct Window {
    explicit Window(bool withSession)
        : manager(withSession ? reinterpret_cast<const FileSession*>(this) : nullptr, ruler, lanes, freq,
            spectrogram, spectrum, wave, waveOutput, options)
    {
        manager.addPlaybackCursorListener(&listener);
        manager.addFreqViewRangeListener(&listener);
        manager.addFreqViewRangeThreadListener(&listener);
        manager.addSpectrumUpdateUIListener(&listener);
        manager.setSynchronousUpdates(true);
        manager.setSpectrumViewPresent(true);
        manager.setEnabled(true);
    }
    FreqInput freq;
    Ruler ruler;
    Lanes lanes;
    WaveInput wave;
    WaveOutput waveOutput;
    SpectrogramModel spectrogram;
    SpectrumModel spectrum;
    Options options;
    Listener listener;
    TimeRulerEventManager manager;
};

} // namespace

TEST(TimeRulerEventManager, ThreadResultsReachTheMainThreadQueued)
{
    Window w(true);
    std::thread worker([&] {
        w.manager.callUpdateSpectrogramRangeThreaded(FrameRange(100, 200));
        w.manager.callUpdateSpectrumThreaded();
    });
    worker.join();
    EXPECT_TRUE(w.listener.columns.empty());
    EXPECT_EQ(w.listener.spectra, 0);
    w.spectrum.pitch = 440.0;
    QCoreApplication::processEvents();
    ASSERT_EQ(w.listener.columns.size(), 1u);
    EXPECT_EQ(w.listener.columns[0], FrameRange(100, 200));
    EXPECT_TRUE(w.listener.onMainThread);
    EXPECT_EQ(w.spectrum.acquired, 1);
    EXPECT_EQ(w.listener.spectra, 1);
    // The pitch updater runs first and takes the newest spectrum's pitch.
    ASSERT_NE(w.manager.pitchUpdater(), nullptr);
    EXPECT_EQ(w.manager.spectrumManager().listeners().items().front(),
        static_cast<const SpectrumUpdateUIListener*>(w.manager.pitchUpdater()));
    EXPECT_EQ(w.manager.currentPitch(), 440.0);
}

TEST(TimeRulerEventManager, DisabledManagerNotifiesNobody)
{
    Window w(true);
    w.manager.setEnabled(false);
    w.freq.level = 2;
    w.ruler.playback = 7000;
    EXPECT_FALSE(w.manager.update(true));
    EXPECT_EQ(w.listener.playbackChanges, 0);
    EXPECT_EQ(w.lanes.syncs, 0);
    EXPECT_TRUE(w.spectrum.frames.empty());
}

TEST(TimeRulerEventManager, SpectrumRequestFrames)
{
    struct Case {
        const char* name;
        int level;
        bool recording;
        int32_t scroll;
        int32_t expected;
    };
    // Playback cursor 5000, half window 1024.
    const Case cases[] = {
        { "recompute", 2, false, 1000000, 6024 },
        { "recompute while recording: no half window, at most the scroll frame", 2, true, 1000000, 5000 },
        { "recompute while recording behind the cursor", 2, true, 4000, 4000 },
        { "playback cursor moved while recording", 5, true, 5500, 5500 },
        { "playback cursor moved", 5, false, 5500, 6024 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w(true);
        w.manager.setRecording(c.recording);
        w.freq.scroll = c.scroll;
        w.freq.level = c.level;
        w.manager.update(false);
        // Synchronous: computed and delivered before update returned.
        ASSERT_EQ(w.spectrum.frames.size(), 1u);
        EXPECT_EQ(w.spectrum.frames[0], c.expected);
        EXPECT_EQ(w.listener.spectra, 1);
    }
}

TEST(TimeRulerEventManager, HoverWithoutCursorAndCursorAnnouncements)
{
    Window w(true);
    w.freq.tracking = 300;
    w.freq.level = FreqViewRequest::kPlaybackCursorMoved;
    w.manager.update(false);
    EXPECT_EQ(w.listener.analysisCursors, std::vector<int32_t> { 300 });
    EXPECT_EQ(w.listener.playbackChanges, 1);

    w.freq.tracking = -1;
    w.freq.level = FreqViewRequest::kHoverCursorMoved;
    w.manager.update(false);
    ASSERT_EQ(w.listener.hovers.size(), 1u);
    EXPECT_EQ(w.listener.hovers[0].first, -1);
    EXPECT_EQ(w.listener.hovers[0].second, -1.0);
    EXPECT_EQ(w.listener.analysisCursors, (std::vector<int32_t> { 300, -1 }));

    // Nothing moved: nobody hears of it again.
    w.freq.level = FreqViewRequest::kNothingPending;
    w.manager.update(false);
    EXPECT_EQ(w.listener.playbackChanges, 1);
    EXPECT_EQ(w.listener.analysisCursors.size(), 2u);
    w.ruler.playback = 6000;
    w.manager.update(false);
    EXPECT_EQ(w.listener.playbackChanges, 2);
}

TEST(TimeRulerEventManager, WindowWithoutSessionAsksForThePlaybackSpectrumOnHover)
{
    Window w(false);
    w.options.hoverSpectrum = false;
    EXPECT_EQ(w.manager.pitchUpdater(), nullptr);
    w.freq.level = FreqViewRequest::kHoverCursorMoved;
    w.manager.update(false);
    ASSERT_EQ(w.spectrum.frames.size(), 1u);
    EXPECT_EQ(w.spectrum.frames[0], 5000 + 1024);
    // A hover move touches neither the wave view nor the spectrogram.
    EXPECT_EQ(w.waveOutput.computed, 0);

    w.manager.notifyFreqViewRangeChanged(FrameRange());
    EXPECT_EQ(w.listener.times.start, 0.0);
    EXPECT_EQ(w.listener.times.end, 0.0);
}
