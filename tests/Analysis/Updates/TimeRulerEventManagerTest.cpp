/*
 * Drives a TimeRulerEventManager over doubles of its collaborators and checks who is told what. A
 * test sets pending levels, cursors or ranges on the doubles, calls update, and reads what the
 * recording listeners and the doubles collected. Updates are synchronous here, so results are
 * complete when update returns. Results handed in from another thread are the exception: they wait
 * until the main thread processes its events.
 */
#include "EventManagerDoubles.h"
#include "Analysis/Pitch/PitchUpdater.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using namespace EventManagerDoubles;

// One object takes four listener roles and records the calls, so a test can check values as well
// as counts.
struct Listener : PlaybackCursorListener, FreqViewRangeListener, FreqViewRangeThreadListener, SpectrumUpdateUIListener {
    void playbackCursorChanged() override { ++playbackChanges; }
    void analysisCursorChanged(int32_t frame) override { analysisCursors.push_back(frame); }
    void freqViewRangeChanged(const FrameRange&, const TimeRange& t) override { times = t; }
    void hoverCursorMoved(int32_t frame, double seconds) override { hovers.push_back({ frame, seconds }); }
    void spectrogramColumnsUpdated(const FrameRange& frames) override
    {
        columns.push_back(frames);
        // Recorded during the call, as the delivering thread cannot be told afterwards.
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    void spectrumUpdated() override { ++spectra; }
    int playbackChanges = 0;
    std::vector<int32_t> analysisCursors;
    std::vector<std::pair<int32_t, double>> hovers;
    std::vector<FrameRange> columns;
    bool onMainThread = false;
    int spectra = 0;
    // Starts at -1, so that a notified range of 0 to 0 can be told apart from no notification.
    TimeRange times { -1.0, -1.0 };
};

// Ruler changes and ruler redraws are counted apart, because a wave view update must cause the
// second without the first. Hover moves are ignored here; Listener records them.
struct WaveListener : WaveViewRangeListener, TimeRulerListener {
    void waveViewRangeChanged(const WaveViewRange& range) override { ranges.push_back(range); }
    void hoverCursorMoved(int32_t, double) override { }
    void timeRulerChanged() override { ++rulerChanges; }
    void timeRulerRedrawn() override { ++rulerRedraws; }
    void hoverCursorMoved(double) override { }
    std::vector<WaveViewRange> ranges;
    int rulerChanges = 0;
    int rulerRedraws = 0;
};

// The collaborators are a base class, so they are constructed before the manager that is given
// them and destroyed after it.
struct Window : Collaborators {
    // With a session, the manager gets this object's own address as a non-null pointer. No
    // FileSession lives there, so the tests can use it only as a sign that a session is present.
    explicit Window(bool withSession)
        : manager(withSession ? reinterpret_cast<const FileSession*>(this) : nullptr, ruler, lanes, freq,
            spectrogram, spectrum, wave, waveOutput, options)
    {
        manager.addPlaybackCursorListener(&listener);
        manager.addFreqViewRangeListener(&listener);
        manager.addFreqViewRangeThreadListener(&listener);
        manager.addSpectrumUpdateUIListener(&listener);
        manager.addWaveViewRangeListener(&waves);
        manager.addTimeRulerListener(&waves);
        manager.setSynchronousUpdates(true);
        manager.setSpectrumViewPresent(true);
        manager.setEnabled(true);
    }
    // Both listeners are declared before the manager and so outlive it.
    Listener listener;
    WaveListener waves;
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
    // Joined before the checks: both calls have returned by then, and the empty lists show that
    // their results are waiting in the main thread's queue.
    worker.join();
    EXPECT_TRUE(w.listener.columns.empty());
    EXPECT_EQ(w.listener.spectra, 0);
    // Set after the worker's calls but before delivery. The 440.0 read back at the end shows that
    // the pitch is taken when the result is delivered, not when it is announced.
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
    // A pending level and a moved playback cursor are both in place, so the silence below comes
    // from the manager being disabled and not from a lack of work.
    w.freq.level = 2;
    w.ruler.playback = 7000;
    EXPECT_FALSE(w.manager.update(true));
    EXPECT_EQ(w.listener.playbackChanges, 0);
    EXPECT_EQ(w.lanes.syncs, 0);
    EXPECT_TRUE(w.spectrum.frames.empty());
}

TEST(TimeRulerEventManager, SpectrumRequestFrames)
{
    // The scroll frame limits the request only while recording. With the cursor at 5000, a scroll
    // frame of 4000 gives 4000 and one of 1000000 gives 5000; without recording, a scroll frame of
    // 4500 still gives 5000.
    struct Case {
        const char* name;
        int level;
        bool recording;
        int32_t scroll;
        int32_t expected;
    };
    // Playback cursor 5000: the spectrum is that of the window ending at the frame asked for.
    const Case cases[] = {
        { "recompute", 2, false, 1000000, 5000 },
        { "recompute while recording", 2, true, 1000000, 5000 },
        { "recompute while recording behind the cursor: at most the scroll frame", 2, true, 4000, 4000 },
        { "playback cursor moved while recording behind the cursor", 5, true, 4500, 4500 },
        { "playback cursor moved", 5, false, 4500, 5000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that no frame or count carries over from the case before.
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

    // A tracking frame of -1 means there is no hover cursor. Listeners get -1 as the frame and
    // -1.0 as the seconds, not a time worked out from the frame, and the analysis cursor is
    // announced as -1 too.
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
    // A changed playback position is enough to notify listeners, even though the view reports
    // nothing pending.
    w.ruler.playback = 6000;
    w.manager.update(false);
    EXPECT_EQ(w.listener.playbackChanges, 2);
}

TEST(TimeRulerEventManager, WindowWithoutSessionAsksForThePlaybackSpectrumOnHover)
{
    Window w(false);
    // Hover spectra are off, so the one frame requested below is the playback cursor's, 5000.
    w.options.hoverSpectrum = false;
    EXPECT_EQ(w.manager.pitchUpdater(), nullptr);
    w.freq.level = FreqViewRequest::kHoverCursorMoved;
    w.manager.update(false);
    ASSERT_EQ(w.spectrum.frames.size(), 1u);
    EXPECT_EQ(w.spectrum.frames[0], 5000);
    // A hover move touches neither the wave view nor the spectrogram.
    EXPECT_EQ(w.waveOutput.computed, 0);

    // An empty frame range arrives as the times 0 to 0, which replace the listener's initial -1.
    w.manager.notifyFreqViewRangeChanged(FrameRange());
    EXPECT_EQ(w.listener.times.start, 0.0);
    EXPECT_EQ(w.listener.times.end, 0.0);
}

TEST(TimeRulerEventManager, ViewsAreCountedSoThatAViewMadeBeforeTheOldOneGoesKeepsItsColumnsComing)
{
    Window w(true);
    // A layout pass makes the new spectrogram view before the old one goes.
    w.manager.setSpectrogramViewPresent(true);
    // The count goes 1, 2, 1 here, so one view is still present at the update. A plain flag would
    // already read false.
    w.manager.setSpectrogramViewPresent(true);
    w.manager.setSpectrogramViewPresent(false);
    w.freq.level = 2;
    w.manager.update(false);
    EXPECT_EQ(w.spectrogram.commits, 1);
    ASSERT_EQ(w.listener.columns.size(), 1u) << "synchronous: the columns reached the listeners";

    // This takes the count to 0. The same pending level then commits no columns, and the total
    // stays at 1.
    w.manager.setSpectrogramViewPresent(false);
    w.freq.level = 2;
    w.manager.update(false);
    EXPECT_EQ(w.spectrogram.commits, 1) << "no spectrogram view: no columns";
}

TEST(TimeRulerEventManager, TheWaveViewShowsTheViewRangeAndDrawsWithTheMappingItsOutputComputed)
{
    Window w(true);
    w.ruler.view = FrameRange(1000, 3000);
    w.wave.level = 1;
    w.manager.update(false);

    EXPECT_EQ(w.waveOutput.computed, 1);
    EXPECT_EQ(w.wave.range, FrameRange(1000, 3000));
    EXPECT_EQ(w.wave.shape, w.waveOutput.shape);
    // The update marks the input clean once it is handled, which is why the second update below
    // has nothing to compute.
    EXPECT_EQ(w.wave.level, WaveViewInput::kNothingPending);
    // Columns [0, 50) of 100 frames at 1 ms a frame.
    ASSERT_EQ(w.waves.ranges.size(), 1u);
    EXPECT_DOUBLE_EQ(w.waves.ranges[0].startSeconds, 0.0);
    EXPECT_DOUBLE_EQ(w.waves.ranges[0].endSeconds, 5.0);
    EXPECT_EQ(w.waves.ranges[0].geometry, w.waveOutput.shape);
    // The ruler is drawn again over its new box, not computed.
    EXPECT_EQ(w.waves.rulerRedraws, 1);
    EXPECT_EQ(w.waves.rulerChanges, 0);

    // Nothing pending: nothing computed, nobody told.
    w.manager.update(false);
    EXPECT_EQ(w.waveOutput.computed, 1);
    EXPECT_EQ(w.waves.ranges.size(), 1u);
}
