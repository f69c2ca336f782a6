#include "Audio/Fades/FadeController.h"
#include "Audio/Fades/CrossfadeCurve.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "SourceDoubles.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int sampleRate = 48000;
constexpr int bufferFrames = 256;

class RecordingListener : public PlaybackControllerListener {
public:
    void stopPlayback() override { ++stopRequests; }
    void onFadedOut() override { ++fadedOut; }
    void onPlaybackWrapped() override { ++wrapped; }
    void onPlaybackEnded(int reason) override
    {
        ++ended;
        lastReason = reason;
    }
    bool onSourceSwitch(const StreamFormat&) override
    {
        ++switches;
        return stopOnSwitch;
    }

    int stopRequests = 0;
    int fadedOut = 0;
    int wrapped = 0;
    int ended = 0;
    int lastReason = -1;
    int switches = 0;
    bool stopOnSwitch = false;
};

// Largest difference between neighbouring samples of one channel.
float largestStep(const std::vector<float>& samples)
{
    float step = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

} // namespace

class FadeControllerTest : public ::testing::Test {
protected:
    void useSource(std::vector<float> samples, int fadeLength)
    {
        source = std::make_unique<VectorSource>(std::move(samples), 1, sampleRate, Mono);
        controller.setSource(source.get());
        StreamFormat format;
        format.set(1, sampleRate, 32);
        controller.setFormat(format, 50, bufferFrames);
        controller.setFadeLength(fadeLength);
        controller.setStreamLength(source->getLength());
    }

    // Renders buffers as a player would (a stopped controller leaves silence), up to frames.
    std::vector<float> renderFrames(int frames, bool* more = nullptr)
    {
        std::vector<float> out;
        bool going = true;
        while (static_cast<int>(out.size()) < frames) {
            std::vector<float> buffer(bufferFrames, 0.0f);
            going = controller.render(buffer.data(), bufferFrames, bufferFrames) && going;
            out.insert(out.end(), buffer.begin(), buffer.end());
        }
        if (more)
            *more = going;
        return out;
    }

    RecordingListener listener;
    FadeController controller { &listener };
    std::unique_ptr<VectorSource> source;
};

TEST_F(FadeControllerTest, RestartRisesFromSilenceAlongTheSecondHalfOfTheCurve)
{
    useSource(std::vector<float>(10000, 1.0f), 64);
    controller.restart(true);
    const auto out = renderFrames(bufferFrames);
    const CrossfadeCurve curve(64);
    for (int i = 0; i < 64; ++i)
        ASSERT_FLOAT_EQ(out[static_cast<size_t>(i)], curve.values()[static_cast<size_t>(64 + i)]) << i;
    EXPECT_LT(out[0], 0.001f);
    EXPECT_FLOAT_EQ(out[200], 1.0f);
    EXPECT_FALSE(controller.isSilent());
    EXPECT_EQ(controller.reportedPosition(), bufferFrames);
}

TEST_F(FadeControllerTest, StartStopSeekAndLoopMakeNoClicks)
{
    // A 200 Hz sine moves at most about 0.013 per sample; a jump without a fade moves up to 1.
    const auto sine = TestSupport::sine(200.0, sampleRate, 200000, 0.5);
    const float natural = largestStep(std::vector<float>(sine.begin(), sine.begin() + 1000));
    const float allowed = natural + 0.01f;
    struct Scenario {
        const char* name;
        void (*act)(FadeController&);
    };
    const Scenario scenarios[] = {
        { "stop", [](FadeController& c) { c.fadeOutAndStop(); } },
        { "seek", [](FadeController& c) { c.seek(12345 + 37, -1, 0); } },
        { "seek twice",
            [](FadeController& c) {
                c.seek(30001, -1, 0);
                c.seek(50011, -1, 0);
            } },
        { "loop",
            [](FadeController& c) {
                c.setLoop(true);
                c.setPlayRange(FrameRange(4000, 9011));
            } },
    };
    for (const Scenario& scenario : scenarios) {
        RecordingListener events;
        FadeController fresh(&events);
        VectorSource data(sine, 1, sampleRate, Mono);
        fresh.setSource(&data);
        StreamFormat format;
        format.set(1, sampleRate, 32);
        fresh.setFormat(format, 50, bufferFrames);
        fresh.setFadeLength(480);
        fresh.setStreamLength(data.getLength());
        fresh.seek(1111, -1, 0);
        fresh.restart(false);
        std::vector<float> out;
        for (int buffer = 0; buffer < 120; ++buffer) {
            if (buffer == 20)
                scenario.act(fresh);
            std::vector<float> block(bufferFrames, 0.0f);
            fresh.render(block.data(), bufferFrames, bufferFrames);
            out.insert(out.end(), block.begin(), block.end());
        }
        EXPECT_LT(std::fabs(out.front()), 0.001f) << scenario.name;
        EXPECT_LE(largestStep(out), allowed) << scenario.name;
        EXPECT_GT(TestSupport::rms(std::vector<float>(out.begin(), out.begin() + 5000)), 0.3)
            << scenario.name;
    }
}

TEST_F(FadeControllerTest, LoopFadesOutJumpsToTheRangeStartAndTellsTheListener)
{
    useSource(std::vector<float>(20000, 1.0f), 100);
    controller.setLoop(true);
    controller.setPlayRange(FrameRange(1000, 3000));
    controller.seek(1000, -1, 0);
    controller.restart(false);
    int lowest = 1 << 30;
    int highest = 0;
    for (int i = 0; i < 40; ++i) {
        renderFrames(bufferFrames);
        lowest = std::min(lowest, controller.reportedPosition());
        highest = std::max(highest, controller.reportedPosition());
    }
    EXPECT_GE(listener.wrapped, 3);
    EXPECT_GE(listener.fadedOut, 3);
    EXPECT_GE(lowest, 1000);
    EXPECT_LE(highest, 3000);
    EXPECT_TRUE(controller.isPlaying());
}

TEST_F(FadeControllerTest, PlayRangeShorterThanTwoFadesStillSoundsAndStopsAtItsEnd)
{
    useSource(std::vector<float>(20000, 1.0f), 256);
    controller.setPlayRange(FrameRange(1000, 1200));
    EXPECT_EQ(controller.rangeFadeZone(), FrameRange(1100, 1200));
    controller.seek(1000, -1, 0);
    controller.restart(false);
    bool more = true;
    const auto out = renderFrames(4 * bufferFrames, &more);
    EXPECT_FALSE(more);
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_EQ(listener.ended, 1);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.99f);
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](float v) { return v > 0.0f; }), 200);
    EXPECT_EQ(controller.reportedPosition(), 1000);
}

TEST_F(FadeControllerTest, SeekDuringARunningFadeOutMovesItsTargetInsteadOfFadingTwice)
{
    useSource(std::vector<float>(40000, 1.0f), 100);
    controller.restart(true);
    renderFrames(bufferFrames);
    controller.seek(5000, -1, 0);
    std::vector<float> ten(10);
    controller.render(ten.data(), 10, 10);
    controller.seek(9000, -1, 0);
    EXPECT_EQ(controller.reportedPosition(), 9000);
    const int remaining = controller.fadeOutAndStop();
    EXPECT_EQ(remaining, 90);
    const auto out = renderFrames(bufferFrames);
    EXPECT_EQ(listener.fadedOut, 1);
    EXPECT_EQ(listener.ended, 1);
    EXPECT_EQ(controller.readPosition(), 9000);
    EXPECT_LT(out[89], 0.001f);
}

TEST_F(FadeControllerTest, StopWhileSilentEndsAtOnceWithoutAFade)
{
    useSource(std::vector<float>(1000, 1.0f), 100);
    controller.restart(true);
    EXPECT_EQ(controller.fadeOutAndStop(), 0);
    bool more = true;
    const auto out = renderFrames(bufferFrames, &more);
    EXPECT_FALSE(more);
    EXPECT_EQ(listener.stopRequests, 1);
    EXPECT_EQ(listener.ended, 1);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(FadeControllerTest, StreamEndFadesOutAndEnds)
{
    useSource(std::vector<float>(1000, 1.0f), 100);
    controller.restart(true);
    bool more = true;
    const auto out = renderFrames(1200, &more);
    EXPECT_FALSE(more);
    EXPECT_EQ(listener.ended, 1);
    EXPECT_LT(out[999], 0.001f);
    EXPECT_GT(out[899], 0.99f);
    EXPECT_EQ(out[1000], 0.0f);
}

TEST_F(FadeControllerTest, GainScalesAfterTheFades)
{
    useSource(std::vector<float>(10000, 0.8f), 64);
    controller.restart(true);
    renderFrames(bufferFrames);
    controller.setGain(0.5f);
    auto out = renderFrames(bufferFrames);
    EXPECT_FLOAT_EQ(out[10], 0.4f);
    controller.setGain(1.0f);
    out = renderFrames(bufferFrames);
    EXPECT_FLOAT_EQ(out[10], 0.8f);
}

TEST_F(FadeControllerTest, SourceSwitchAnsweredWithStopEndsPlayback)
{
    useSource(std::vector<float>(10000, 1.0f), 64);
    listener.stopOnSwitch = true;
    controller.restart(true);
    renderFrames(bufferFrames);
    controller.seek(2000, 3, 0);
    bool more = true;
    renderFrames(bufferFrames, &more);
    EXPECT_EQ(listener.switches, 1);
    EXPECT_FALSE(more);
    EXPECT_FALSE(controller.isPlaying());
}

TEST_F(FadeControllerTest, ASwitchedSourceFadesInWhereTheOldOneFadedOutWithoutAClick)
{
    // The same stream read through another source: 200 Hz, then 330 Hz from the switch on.
    const auto low = TestSupport::sine(200.0, sampleRate, 100000, 0.5);
    const auto high = TestSupport::sine(330.0, sampleRate, 100000, 0.5);
    useSource(low, 480);
    VectorSource other(high, 1, sampleRate, Mono);
    controller.restart(true);
    renderFrames(20 * bufferFrames);
    const int before = controller.readPosition();
    controller.switchSource(&other);
    EXPECT_EQ(controller.source(), &other);
    const auto out = renderFrames(20 * bufferFrames);

    // No jump in time: the fade-out and the fade-in read on from where playback was.
    EXPECT_EQ(controller.readPosition(), before + 20 * bufferFrames);
    EXPECT_EQ(controller.reportedPosition(), controller.readPosition());
    // A dip through silence instead of a click.
    const float natural = largestStep(std::vector<float>(high.begin(), high.begin() + 1000));
    EXPECT_LE(largestStep(out), natural + 0.01f);
    EXPECT_LT(std::fabs(out[480]), 0.01f) << "no fade-out before the new source";
    // After both fades the new source plays as it is, at the frames of the stream.
    for (size_t i = 960; i < out.size(); ++i)
        ASSERT_FLOAT_EQ(out[i], high[static_cast<size_t>(before) + i]) << i;
}

TEST_F(FadeControllerTest, ASwitchWhileSilentOrFadingAddsNoFade)
{
    const std::vector<float> ones(50000, 1.0f);
    VectorSource halves(std::vector<float>(50000, 0.5f), 1, sampleRate, Mono);
    useSource(ones, 100);
    // Not started: the source is taken for the start.
    controller.switchSource(&halves);
    EXPECT_FALSE(controller.hasJobs());
    controller.restart(true);
    renderFrames(4 * bufferFrames);
    // During a seek's fades the new source joins them.
    controller.seek(20000, -1, 0);
    controller.switchSource(source.get());
    const auto out = renderFrames(4 * bufferFrames);
    EXPECT_EQ(controller.reportedPosition(), 20000 + 4 * bufferFrames - 100);
    EXPECT_FLOAT_EQ(out.back(), 1.0f);
}
