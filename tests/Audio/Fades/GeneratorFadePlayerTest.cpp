/*
 * Plays a tone through GeneratorFadePlayer and PortAudio into a private null sink, so rendering
 * happens on a real output thread. start loops the tone through the fade controller, while stop
 * hands what is left of the fade, with or without a tail of silence, to the fade buffer, which
 * becomes the player's source until the next start. Because the output thread moves on by itself,
 * the tests sleep or poll before they judge, and take the player mutex where a position must not
 * change under them.
 */
#include "Audio/Fades/GeneratorFadePlayer.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Audio/Playback/PlayerBase.h"
#include "SourceDoubles.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/PulseOutput.h"
#include "TestSupport/SignalGenerators.h"

#include <QMutexLocker>

#include <gtest/gtest.h>
#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class QuietListener : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    void onPlaybackEnded(int) override { }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
};

// Counts the loop's wraps, which the output thread reports.
class WrapCounter : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { ++count; }
    void onPlaybackEnded(int) override { }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
    // Atomic, since the test thread polls it while the output thread counts.
    std::atomic<int> count { 0 };
};

// Checks every 10 ms and once more after the last sleep, so a condition that comes true at the
// very end still counts. Only the sleeps are added up; slow conditions make the real wait longer
// than ms.
template <typename Condition> bool waitFor(Condition done, int ms)
{
    for (int waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

} // namespace

class GeneratorFadePlayerTest : public ::testing::Test {
protected:
    // PortAudio lists the devices while it initialises, so the sink, a member built before SetUp
    // runs, has to exist by then.
    void SetUp() override
    {
        ASSERT_TRUE(sink.ok());
        ASSERT_EQ(Pa_Initialize(), paNoError);
        TestSupport::usePulseOutput(options, 48000);
        options.waveGeneratorSamplingRate2 = 48000;
    }
    // Runs after the test body's locals are gone, so the generator is destroyed before PortAudio
    // shuts down.
    void TearDown() override { Pa_Terminate(); }

    TestSupport::PrivateNullSink sink { "tsv_gen_" };
    DeviceOptionsManager options;
    VectorSource tone { TestSupport::sine(440.0, 48000, 48000), 1, 48000 };
    QuietListener listener;
};

TEST_F(GeneratorFadePlayerTest, StopWithTailQueuesTenSecondsOfSilenceAfterTheFade)
{
    GeneratorFadePlayer generator(&options, &tone, PlayerBase::SoundGeneratorPlayer, &listener);
    // A 20 ms fade at 48000 Hz is 960 frames, the most that stop can have left to play.
    generator.start(20, 4800);
    ASSERT_TRUE(generator.player()->isPlaying(true));
    EXPECT_EQ(generator.sampleRate(), 48000);
    EXPECT_EQ(generator.controller().fadeLength(), 960);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Returns the frames of fade still to play. The tail is counted apart from them: 10 s * 48000
    // = 480000 frames.
    const int frames = generator.stop(true);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 960);
    EXPECT_EQ(generator.fadeBuffer().tail(), 480000);
    EXPECT_EQ(generator.fadeBuffer().remaining(), frames);
    EXPECT_TRUE(generator.player()->isPlaying(true));
}

TEST_F(GeneratorFadePlayerTest, StopWithoutTailPlaysTheFadeAndEnds)
{
    GeneratorFadePlayer generator(&options, &tone, PlayerBase::SoundGeneratorPlayer, &listener);
    generator.start(10, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    generator.stop(false);
    EXPECT_EQ(generator.fadeBuffer().tail(), 0);
    EXPECT_TRUE(waitFor([&] { return !generator.player()->isPlaying(true); }, 5000));

    // A new start plays through the controller again.
    generator.start(10, 0);
    // The stop before left the fade buffer as the source, so start has to put the controller back.
    EXPECT_TRUE(generator.player()->isPlaying(true));
    EXPECT_TRUE(generator.controller().isPlaying());
}

TEST_F(GeneratorFadePlayerTest, SampleRateChangeStopsOnlyWhenTheRateDiffers)
{
    GeneratorFadePlayer generator(&options, &tone, PlayerBase::SoundGeneratorPlayer, &listener);
    generator.start(10, 0);
    ASSERT_TRUE(generator.player()->isPlaying(true));
    generator.setSampleRate(48000);
    EXPECT_TRUE(generator.player()->isPlaying(true));
    generator.setSampleRate(44100);
    // Checked without polling: playback must have ended by the time setSampleRate returns.
    EXPECT_FALSE(generator.player()->isPlaying(true));
    EXPECT_EQ(generator.controller().getFormat()->sampleRate(), 44100);
    EXPECT_EQ(generator.controller().getLatencyMs(), options.outputLatency);
    EXPECT_EQ(generator.controller().getFramesPerBuffer(), 512);
}

// A source that started over where the player reads next takes its loop region along.
TEST_F(GeneratorFadePlayerTest, ALoopRestartedHereEndsOnePassLater)
{
    GeneratorFadePlayer generator(&options, &tone, PlayerBase::SoundGeneratorPlayer, &listener);
    generator.start(10, 4800);
    EXPECT_TRUE(waitFor(
        [&] {
            QMutexLocker locker(&generator.playerMutex());
            return generator.controller().readPosition() > 2400;
        },
        5000));
    // Held to the end of the test, so the output thread cannot move the position between reading
    // it and restarting the loop there.
    QMutexLocker locker(&generator.playerMutex());
    const int here = generator.controller().readPosition();
    // The loop ends one full length after the current position: read at 3000, it would end at
    // 12600. A length of 0 removes the region.
    generator.restartLoopHere(9600);
    EXPECT_EQ(generator.controller().rangeFadeZone().end, here + 9600);
    generator.restartLoopHere(0);
    EXPECT_TRUE(generator.controller().rangeFadeZone().isEmpty());
}

// Start again while the controller plays, stop with a tail, and start again while the tail plays:
// every change of the controller and of the player's source happens under the player mutex
// (ThreadSanitizer saw races here). The waits let the output thread render in between.
TEST_F(GeneratorFadePlayerTest, StartDuringATailPlaysTheControllerAgain)
{
    WrapCounter wraps;
    GeneratorFadePlayer generator(&options, &tone, PlayerBase::SoundGeneratorPlayer, &wraps);
    // From the second round on, the first start comes about 50 ms into a ten-second tail, and the
    // second start meets a playing controller.
    for (int i = 0; i < 4; ++i) {
        generator.start(10, 2400);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        generator.start(10, 2400);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        generator.stop(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        {
            QMutexLocker locker(&generator.playerMutex());
            generator.restartLoopHere(2400);
        }
        generator.setGain(0.5f);
    }
    generator.start(10, 2400);
    // The controller is the source again: its loop goes round.
    const int before = wraps.count.load();
    // A pass of 2400 frames takes 50 ms, so three more wraps need about 150 ms of sound. They can
    // only come from the controller, since the fade buffer does not loop.
    EXPECT_TRUE(waitFor([&] { return wraps.count.load() > before + 2; }, 5000));
    EXPECT_TRUE(generator.player()->isPlaying(true));
    generator.stop(false);
    EXPECT_TRUE(waitFor([&] { return !generator.player()->isPlaying(true); }, 5000));
}
