#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Engine/Facade/MainApp.h"
#include "EngineFixture.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kRate = 48000;

std::vector<char> monoBytes(float amplitude, int frames)
{
    std::vector<char> bytes(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(amplitude * 32767.0f * std::sin(0.05 * i));
        std::memcpy(bytes.data() + 2 * i, &v, 2);
    }
    return bytes;
}

// The waiting state's notifications carry the meter's held peak (the largest of the last 60
// updates) and its level (the mean of the last 6 peaks), not the newest buffer's peak.
TEST_F(EngineTest, WaitingStateLevelsHoldThePeakForSixtyUpdates)
{
    makeEngine();
    useOneInputDevice(kRate);
    engine.getOptions().enableLevelMeter = true;
    engine.startLevelMeter();
    ASSERT_EQ(audio->recorder->starts, 1);

    audio->recorder->pushFromAudioThread(monoBytes(0.5f, 480), 960);
    engine.tick(1);
    events->levels.clear();

    for (int tick = 0; tick < 60; ++tick) {
        audio->recorder->pushFromAudioThread(monoBytes(0.0f, 480), 960);
        engine.tick(2 + tick);
    }
    ASSERT_EQ(events->levels.size(), 60u);
    EXPECT_NEAR(events->levels[0].peak, 0.5f, 0.01f) << "the loud buffer's peak holds";
    EXPECT_NEAR(events->levels[0].level, 0.25f, 0.01f) << "the mean of the loud and the silent peak";
    EXPECT_NEAR(events->levels[4].level, 0.5f / 6, 0.01f);
    EXPECT_EQ(events->levels[5].level, 0.0f);
    EXPECT_NEAR(events->levels[58].peak, 0.5f, 0.01f);
    EXPECT_EQ(events->levels[59].peak, 0.0f) << "pushed out by 60 new updates";
    EXPECT_EQ(events->levels[59].level, 0.0f);
}

// A meter whose input stream ends by itself closes it on the next tick, says nothing to the
// user, and starts again when asked.
TEST_F(EngineTest, WaitingStateClosesAMeterStreamThatFailed)
{
    makeEngine();
    useOneInputDevice(kRate);
    engine.getOptions().enableLevelMeter = true;
    engine.startLevelMeter();
    ASSERT_TRUE(audio->recorder->running);
    audio->recorder->pushFromAudioThread(monoBytes(0.5f, 480), 960);
    engine.tick(1);
    events->levels.clear();

    // The double leaves its stream running, as an RtAudio stream that only stopped its callbacks.
    audio->recorder->failFromAudioThread();
    audio->recorder->running = true;
    engine.tick(2);
    EXPECT_FALSE(audio->recorder->running) << "the failed stream is closed";
    EXPECT_TRUE(engine.isIdle());

    engine.startLevelMeter();
    EXPECT_EQ(audio->recorder->starts, 2);
    audio->recorder->pushFromAudioThread(monoBytes(0.5f, 480), 960);
    engine.tick(3);
    ASSERT_FALSE(events->levels.empty());
    EXPECT_NEAR(events->levels.back().peak, 0.5f, 0.01f);
}

} // namespace

namespace {

// The main window's side of the level meter: its timer, and its status bar's read-outs.
struct MeterWindow : MainApp {
    void setContinuousUpdates(bool) override { }
    void invalidateViewLayout(const char*, const char*, int) override { }
    void newDocumentWindow() override { }
    double refreshRate() const override { return 60.0; }
    void startLevelMeterTimer() override { ++timerStarts; }
    void stopLevelMeterTimer() override { ++timerStops; }
    void clearStatusReadouts(bool all) override { cleared.push_back(all); }
    int timerStarts = 0;
    int timerStops = 0;
    std::vector<bool> cleared;
};

// A changed input setting leaves the start of the meter to the main window's timer, which goes
// on trying until it runs; recording stops the timer and empties the status bar, and the stop
// starts the timer again.
TEST_F(EngineTest, InputSettingsStartTheWindowsMeterTimerWhichRecordingStops)
{
    makeEngine();
    useOneInputDevice(kRate);
    MeterWindow window;
    engine.setMainApp(&window);

    engine.getOptions().enableLevelMeter = false;
    engine.onInputSettingsChanged();
    EXPECT_EQ(window.timerStarts, 0) << "no meter wanted";
    engine.getOptions().enableLevelMeter = true;
    engine.onInputSettingsChanged();
    EXPECT_EQ(window.timerStarts, 1);
    EXPECT_EQ(audio->recorder->starts, 0) << "the timer's expiry starts the recorder";

    newDocument();
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    EXPECT_EQ(window.timerStops, 1);
    EXPECT_EQ(window.cleared, std::vector<bool> { true });
    engine.onInputSettingsChanged();
    EXPECT_EQ(window.timerStarts, 1) << "no metering while recording";
    engine.stopRecordingAndPlayback(true);
    EXPECT_EQ(window.timerStarts, 2) << "the meter does not start again after the take";
    engine.setMainApp(nullptr);
}

// While nothing is drawn no tick comes: each expiry of the meter timer brings the levels of the
// running meter, also after a stop given while idle (as opening a file gives one).
TEST_F(EngineTest, TheMeterTimerBringsTheLevelsWithoutTicks)
{
    makeEngine();
    useOneInputDevice(kRate);
    engine.getOptions().enableLevelMeter = true;
    engine.startLevelMeter();
    ASSERT_TRUE(audio->recorder->running);
    for (const bool stopWhileIdle : { false, true }) {
        SCOPED_TRACE(stopWhileIdle ? "after a stop while idle" : "running");
        if (stopWhileIdle)
            engine.stopRecordingAndPlayback(true);
        events->levels.clear();
        audio->recorder->pushFromAudioThread(monoBytes(0.5f, 480), 960);
        engine.startLevelMeter();
        ASSERT_EQ(events->levels.size(), 1u);
        EXPECT_NEAR(events->levels.back().peak, 0.5f, 0.01f);
        EXPECT_EQ(audio->recorder->starts, 1) << "the running meter is not started again";
    }
}

} // namespace

namespace {

// Buffers that arrive between two ticks count one update each: the peak of a loud buffer holds
// for 60 buffers, however many of them one tick takes.
TEST_F(EngineTest, WaitingStateUpdatesOncePerBufferAlsoWhenATickTakesSeveral)
{
    makeEngine();
    useOneInputDevice(kRate);
    engine.getOptions().enableLevelMeter = true;
    engine.startLevelMeter();
    ASSERT_EQ(audio->recorder->starts, 1);

    audio->recorder->pushFromAudioThread(monoBytes(0.5f, 480), 960);
    for (int buffer = 0; buffer < 59; ++buffer)
        audio->recorder->pushFromAudioThread(monoBytes(0.0f, 480), 960);
    engine.tick(1);
    ASSERT_EQ(events->levels.size(), 60u);
    EXPECT_NEAR(events->levels[0].peak, 0.5f, 0.01f);
    EXPECT_NEAR(events->levels[0].level, 0.5f, 0.01f);
    EXPECT_NEAR(events->levels[1].level, 0.25f, 0.01f) << "the mean of the loud and the first silent buffer";
    EXPECT_EQ(events->levels[6].level, 0.0f) << "six silent buffers";
    EXPECT_NEAR(events->levels[59].peak, 0.5f, 0.01f) << "held for 60 buffers";

    audio->recorder->pushFromAudioThread(monoBytes(0.0f, 480), 960);
    engine.tick(2);
    ASSERT_EQ(events->levels.size(), 61u);
    EXPECT_EQ(events->levels[60].peak, 0.0f) << "pushed out by the 61st buffer";
}

} // namespace
