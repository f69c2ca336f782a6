#include "Audio/Stretch/PlaybackRateProxy.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Engine/AppEngineStates/PlaybackFile.h"
#include "EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int rate = 48000;

struct Sample {
    double seconds;
    int32_t cursor;
    uint64_t delivered;
};

// Least-squares slope of value(sample) over along(sample) for the samples for which use(sample) holds.
template <typename Along, typename Value, typename Use>
double slopeAlong(const std::vector<Sample>& samples, Along along, Value value, Use use)
{
    double n = 0, t = 0, v = 0, tt = 0, tv = 0;
    for (const Sample& s : samples) {
        if (!use(s))
            continue;
        const double a = along(s);
        const double x = value(s);
        n += 1;
        t += a;
        v += x;
        tt += a * a;
        tv += a * x;
    }
    const double d = n * tt - t * t;
    return n < 3 || d == 0 ? 0.0 : (n * tv - t * v) / d;
}

// Least-squares slope of value(sample) over the seconds of the samples for which use(sample) holds.
template <typename Value, typename Use> double slope(const std::vector<Sample>& samples, Value value, Use use)
{
    return slopeAlong(samples, [](const Sample& s) { return s.seconds; }, value, use);
}

// The cursor's frames per frame the device took: the speed as heard, whatever a loaded machine
// does to the timing of the ticks and of the output.
template <typename Use> double heardSpeed(const std::vector<Sample>& samples, Use use)
{
    return slopeAlong(
        samples, [](const Sample& s) { return double(s.delivered); },
        [](const Sample& s) { return double(s.cursor); }, use);
}

} // namespace

TEST(PlaybackSpeed, SpeedsWithinATrillionthOfOneCountAsNormal)
{
    const struct {
        double speed;
        bool normal;
    } cases[] = { { 1.0, true }, { 1.000000000001, true }, { 0.999999999999, true }, { 1.00001, false },
        { 0.5, false }, { 2.0, false }, { 0.05, false } };
    for (const auto& c : cases)
        EXPECT_EQ(AppEngineStates::PlaybackFile::isNormalSpeed(c.speed), c.normal) << c.speed;
}

// Real output: the engine's PortAudio player plays a recorded tone to the null sink.
class SpeedPlaybackTest : public EngineTest {
protected:
    void SetUp() override
    {
        makeEngine(true);
        ASSERT_TRUE(selectPulseOutput(engine.getDeviceOptions(), rate));
        engine.getDeviceOptions().inputSamplingRate2 = rate;
        engine.getDeviceOptions().inputBitDepthType = Float32;
        engine.getOptions().loopSelection = false;
    }
    void TearDown() override { engine.shutdown(); }

    DocumentDouble* recordTone(int frames)
    {
        engine.startRecording();
        auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
        const std::vector<char> take = deviceToneBytes(Float32, 1, frames, rate);
        // Two seconds at a time with a tick between, as a recording would arrive.
        const size_t chunk = size_t(2 * rate) * sizeof(float);
        for (size_t at = 0; at < take.size(); at += chunk) {
            audio->recorder->pushFromAudioThread(
                std::vector<char>(take.begin() + std::ptrdiff_t(at),
                    take.begin() + std::ptrdiff_t(std::min(at + chunk, take.size()))),
                1920);
            engine.tick(1'000'000'000);
        }
        engine.stopRecordingAndPlayback(true);
        EXPECT_EQ(doc->endFrame(), frames);
        doc->cursor = 0;
        // A Play within 80 ms of the last stop is dropped as the same key press.
        QThread::msleep(100);
        return doc;
    }

    // Ticks until stop holds for a sample (returned) or limitMs have passed.
    template <typename Stop> Sample runUntil(int limitMs, Stop stop)
    {
        QElapsedTimer clock;
        clock.start();
        Sample last {};
        while (clock.elapsed() < limitMs) {
            const std::vector<Sample> samples = run(10, false);
            if (samples.empty() || engine.isIdle())
                break;
            last = samples.back();
            if (stop(last))
                break;
        }
        return last;
    }

    AppEngineStates::PlaybackFile& state() { return *impl().playbackState(); }

    // Ticks like the render window until the engine is idle or limitMs have passed, or for
    // exactly limitMs with untilIdle false.
    std::vector<Sample> run(int limitMs, bool untilIdle = true)
    {
        std::vector<Sample> samples;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < limitMs && !(untilIdle && engine.isIdle())) {
            engine.tick(engine.getElapsedNs());
            QCoreApplication::processEvents();
            if (engine.isIdle())
                break;
            const PlaybackRateProxy* proxy = state().rateProxy();
            samples.push_back({ clock.nsecsElapsed() * 1e-9, engine.getActiveSession()->playbackCursor(),
                proxy ? proxy->deliveredFrames() : 0 });
            QThread::msleep(10);
        }
        return samples;
    }
};

struct SpeedCase {
    double speed;
    bool keepPitch;
    bool rateStage;
};

class SpeedTable : public SpeedPlaybackTest, public ::testing::WithParamInterface<SpeedCase> { };

TEST_P(SpeedTable, ToneOfTwoSecondsPlaysInTwoSecondsOverTheSpeedWithTheCursorAtTheSpeed)
{
    const SpeedCase c = GetParam();
    const int frames = 2 * rate;
    recordTone(frames);
    engine.getOptions().playbackSpeed = c.speed;
    engine.getOptions().useTimeStretchPlayback = c.keepPitch;

    QElapsedTimer clock;
    clock.start();
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    EXPECT_EQ(state().rateMode(), c.rateStage);
    ASSERT_EQ(state().rateProxy() != nullptr, c.rateStage);
    const std::vector<Sample> samples = run(10000);
    const double played = clock.nsecsElapsed() * 1e-9;
    ASSERT_TRUE(engine.isIdle());
    EXPECT_EQ(state().rateProxy(), nullptr) << "the rate stage goes with the playback";

    ASSERT_FALSE(samples.empty());
    // Counted from the first movement of the cursor. Only a lower bound: the end waits for the
    // output's own buffer, which a loaded machine makes long (the cursor slope shows the speed).
    const auto moving
        = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.cursor > 0; });
    ASSERT_NE(moving, samples.end());
    const double expected = 2.0 / (c.rateStage ? c.speed : 1.0);
    EXPECT_GT(played - moving->seconds, expected * 0.8);

    const auto furthest = std::max_element(
        samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.cursor < b.cursor; });
    // Ticks come late on a loaded machine: the last one before the end may be some way from it.
    EXPECT_GT(furthest->cursor, frames * 3 / 4);
    EXPECT_TRUE(std::is_sorted(samples.begin(), furthest + 1, [](const Sample& a, const Sample& b) {
        return a.cursor < b.cursor;
    })) << "the cursor never runs back";

    // The middle of the tone, clear of the start-up latency and of the end.
    const auto middle = [&](const Sample& s) { return s.cursor > frames / 5 && s.cursor < frames * 4 / 5; };
    const double cursorRate = slope(
        samples, [](const Sample& s) { return double(s.cursor); }, middle);
    EXPECT_NEAR(cursorRate / rate, c.rateStage ? c.speed : 1.0, 0.15 * c.speed);
    if (c.rateStage) {
        // The device takes frames at its own rate whatever the speed.
        const double consumed = slope(
            samples, [](const Sample& s) { return double(s.delivered); }, middle);
        EXPECT_NEAR(consumed / rate, 1.0, 0.15);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTable,
    ::testing::Values(SpeedCase { 0.5, false, true }, SpeedCase { 2.0, false, true },
        SpeedCase { 0.5, true, true }, SpeedCase { 1.0, true, false },
        SpeedCase { 1.000000000001, false, false }));

TEST_F(SpeedPlaybackTest, SpeedChangedWhilePlayingThenSeekAndGracefulStop)
{
    DocumentDouble* doc = recordTone(12 * rate);
    engine.getOptions().playbackSpeed = 1.0;
    engine.getOptions().useTimeStretchPlayback = false;
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    ASSERT_EQ(state().rateProxy(), nullptr);
    run(300, false);

    engine.getOptions().playbackSpeed = 2.0;
    engine.onPlaybackSettingsChanged();
    ASSERT_NE(state().rateProxy(), nullptr);
    EXPECT_TRUE(state().rateMode());
    // The output may still hold what it took at speed 1; wait until the stage is heard.
    const uint64_t delivered
        = runUntil(3000, [](const Sample& s) { return s.delivered >= rate / 4; }).delivered;
    ASSERT_GE(delivered, uint64_t(rate / 4));
    // A loaded machine's output takes frames in bursts and changes its buffer as it goes: the
    // windows are long, the bounds tell the speeds apart rather than measure them.
    std::vector<Sample> samples = run(1500, false);
    ASSERT_FALSE(engine.isIdle());
    const auto all = [](const Sample&) { return true; };
    const double doubled = heardSpeed(samples, all);
    EXPECT_NEAR(doubled, 2.0, 0.6);

    // A seek back to 0.5 s: the cursor follows from there at the same speed.
    const int32_t before = doc->cursor;
    ASSERT_GT(before, rate);
    engine.setCursorPosition(rate / 2, false, true, false);
    samples = run(1500, false);
    ASSERT_FALSE(samples.empty());
    // The stage drops what it held: the next tick is already back there.
    EXPECT_LT(samples.front().cursor, before);
    EXPECT_GE(samples.front().cursor, rate / 2);
    EXPECT_LE(samples.front().cursor, rate / 2 + rate / 4);
    EXPECT_GT(samples.back().cursor, samples.front().cursor);
    EXPECT_NEAR(heardSpeed(samples, all), 2.0, 0.6);

    // Back to speed 1 while playing: the stage stays, at rate 1. What it holds at speed 2 (up to
    // about a second) is heard first.
    engine.getOptions().playbackSpeed = 1.0;
    engine.onPlaybackSettingsChanged();
    ASSERT_NE(state().rateProxy(), nullptr);
    EXPECT_DOUBLE_EQ(state().rateProxy()->getRate(), 1.0);
    samples = run(2200, false);
    ASSERT_FALSE(engine.isIdle());
    const double normal = heardSpeed(samples, [](const Sample& s) { return s.seconds > 1.4; });
    EXPECT_NEAR(normal, 1.0, 0.35);
    EXPECT_GT(doubled, 1.25 * normal) << "the speed went up and came back";

    QElapsedTimer clock;
    clock.start();
    engine.onPlayCommand(true); // Play while playing stops, fading out through the stage
    EXPECT_TRUE(engine.isIdle());
    // Not after what the stage holds (about a second at speed 2) has played out.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_FALSE(impl().filePlayer()->isPlaying(true));
    EXPECT_EQ(state().rateProxy(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(engine.isIdle());
}

TEST_F(SpeedPlaybackTest, LoopAtDoubleSpeedWrapsToTheRangeStartAndOtherwiseRunsForwards)
{
    DocumentDouble* doc = recordTone(4 * rate);
    const FrameRange range(rate / 2, 3 * rate / 2);
    doc->selected = range;
    doc->cursor = range.start;
    engine.getOptions().loopSelection = true;
    engine.getOptions().playbackSpeed = 2.0;
    engine.getOptions().useTimeStretchPlayback = false;
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    ASSERT_TRUE(state().rateMode());
    // One pass of the range takes the device half a second of frames at this speed; play until it
    // has taken three passes, however long a loaded machine makes that.
    std::vector<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        const std::vector<Sample> more = run(100, false);
        samples.insert(samples.end(), more.begin(), more.end());
        if (engine.isIdle() || (!samples.empty() && samples.back().delivered >= samples.front().delivered + 3 * rate / 2))
            break;
    }
    ASSERT_FALSE(engine.isIdle()) << "a loop plays on";
    ASSERT_FALSE(samples.empty());

    int wraps = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        EXPECT_GE(samples[i].cursor, range.start);
        // The pass that crosses the end plays up to one block past it before the wrap.
        EXPECT_LT(samples[i].cursor, range.end + rate / 10);
        if (samples[i].cursor < samples[i - 1].cursor) {
            ++wraps;
            // Back to the start, not merely a small step backwards. Where in the pass the wrap
            // shows is blurred by the converter's read-ahead, and a late tick sees the cursor as
            // far into the new pass as the device's frames since the last tick took it.
            const int32_t since = int32_t(2 * (samples[i].delivered - samples[i - 1].delivered));
            std::string near;
            for (size_t j = i >= 3 ? i - 3 : 0; j < std::min(samples.size(), i + 3); ++j)
                near += " " + std::to_string(samples[j].cursor) + "@" + std::to_string(samples[j].delivered);
            EXPECT_LT(samples[i].cursor, range.start + rate / 4 + since) << "at sample " << i << ":" << near;
            EXPECT_GT(samples[i - 1].cursor - samples[i].cursor, rate / 4 - since) << "at sample " << i << ":" << near;
        }
    }
    const double passes = 2.0 * double(samples.back().delivered - samples.front().delivered) / rate;
    EXPECT_GE(wraps, 2);
    EXPECT_LE(wraps, int(passes) + 1);
    engine.onPlayCommand(true);
    EXPECT_TRUE(engine.isIdle());
}
