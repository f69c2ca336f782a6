/*
 * Drives FadeController by calling render by hand, one buffer after another, so the outcome
 * depends on frame counts alone and not on an audio device or a clock. Sources of constant samples
 * turn the output into a plot of the fade gain, while sine sources make a missing fade show up as
 * a step between neighbouring samples. A typical test sets source, format, fade length and stream
 * length, then calls restart, renders, and gives a seek, stop, loop or switch between two renders.
 * RecordingListener counts the callbacks, so a test can tell one fade from two where the samples
 * alone may not.
 */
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
    // True asks the controller to stop at the switch, false lets it go on; the test chooses
    // through stopOnSwitch.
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
    // Starting at 0 and comparing from index 1 gives 0 for an empty or one-sample vector.
    float step = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

// A source that reads through another one, which the test may replace: a source that changes in
// place.
class ForwardingSource : public PlaybackDataSource {
public:
    explicit ForwardingSource(PlaybackDataSource* to)
        : source(to)
    {
    }
    int32_t getLength() const override { return source->getLength(); }
    int getSampleRate() const override { return source->getSampleRate(); }
    bool readNext(float* destination, int floatCount, int32_t& position) override
    {
        return source->readNext(destination, floatCount, position);
    }

    // Not owned. Length, rate and samples all come from whatever it points to now, so a new target
    // takes effect at the next call while the controller keeps the same source pointer.
    PlaybackDataSource* source;
};

} // namespace

class FadeControllerTest : public ::testing::Test {
protected:
    // Readies the controller but does not start it, so the test picks its own restart. The samples
    // are mono, which makes sample index and frame number the same.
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
        // Renders whole buffers, so the result may be longer than asked: 1200 frames give 5
        // buffers, or 1280 samples.
        std::vector<float> out;
        bool going = true;
        while (static_cast<int>(out.size()) < frames) {
            std::vector<float> buffer(bufferFrames, 0.0f);
            // render stands left of &&, so it still runs after an earlier call returned false;
            // `more` ends up false if a single call did.
            going = controller.render(buffer.data(), bufferFrames, bufferFrames) && going;
            out.insert(out.end(), buffer.begin(), buffer.end());
        }
        if (more)
            *more = going;
        return out;
    }

    RecordingListener listener;
    // Takes the listener's address, so the listener has to be declared above it and is destroyed
    // after it.
    FadeController controller { &listener };
    std::unique_ptr<VectorSource> source;
};

TEST_F(FadeControllerTest, RestartRisesFromSilenceAlongTheSecondHalfOfTheCurve)
{
    useSource(std::vector<float>(10000, 1.0f), 64);
    controller.restart(true);
    const auto out = renderFrames(bufferFrames);
    // The rise sits in the curve's values from index 64 on, so frame 0 is compared with value 64
    // and frame 63 with value 127.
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
    // The targets are out of phase with the places they are left from. A period is 48000 / 200 =
    // 240 frames; playback stands at 1111 + 5120 = 6231, which is 231 frames into a period, and
    // the single seek goes to 12382, which is 142 frames in. A jump without a fade would therefore
    // show as a step.
    const Scenario scenarios[] = {
        { "stop", [](FadeController& c) { c.fadeOutAndStop(); } },
        { "seek", [](FadeController& c) { c.seek(12345 + 37, -1, 0); } },
        { "seek twice",
            [](FadeController& c) {
                // No render comes between the two seeks, so the second one meets the first with
                // its fade-out still to play.
                c.seek(30001, -1, 0);
                c.seek(50011, -1, 0);
            } },
        { "loop",
            [](FadeController& c) {
                // Position 6231 lies inside the range, 2780 frames before its end, so the 25600
                // frames still to come cross the seam several times.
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
            // Buffer 20 starts at frame 5120, long after the 480-frame fade-in, so the action hits
            // the sine at full level.
            if (buffer == 20)
                scenario.act(fresh);
            std::vector<float> block(bufferFrames, 0.0f);
            fresh.render(block.data(), bufferFrames, bufferFrames);
            out.insert(out.end(), block.begin(), block.end());
        }
        EXPECT_LT(std::fabs(out.front()), 0.001f) << scenario.name;
        EXPECT_LE(largestStep(out), allowed) << scenario.name;
        // The first 5000 frames end before the action at 5120. Their level keeps a controller that
        // renders only silence from passing the step check; a sine of amplitude 0.5 has an rms of
        // about 0.35.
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
    // 40 buffers are 10240 frames, about five passes through the 2000-frame range, so asking for
    // three wraps leaves a margin.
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
    // Two fades of 256 frames do not fit in 200, so the fade-out is cut to half the range and
    // starts at 1000 + 200 / 2 = 1100, leaving the first half for the fade-in.
    EXPECT_EQ(controller.rangeFadeZone(), FrameRange(1100, 1200));
    controller.seek(1000, -1, 0);
    controller.restart(false);
    bool more = true;
    const auto out = renderFrames(4 * bufferFrames, &more);
    EXPECT_FALSE(more);
    EXPECT_FALSE(controller.isPlaying());
    EXPECT_EQ(listener.ended, 1);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.99f);
    // All 200 frames of the range have to sound, even the first and last faded ones, and nothing
    // after them: inside the range the gain may come near zero but not reach it.
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](float v) { return v > 0.0f; }), 200);
    // Stopping at the end puts the position back at the start of the range instead of leaving it
    // at 1200.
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
    // Ten of the 100 fade-out frames have played. This seek only replaces the target, and the
    // reported position shows the new one at once, though the old place still sounds.
    controller.seek(9000, -1, 0);
    EXPECT_EQ(controller.reportedPosition(), 9000);
    // The stop joins the same fade-out, so it reports the 100 - 10 = 90 frames left rather than a
    // new 100.
    const int remaining = controller.fadeOutAndStop();
    EXPECT_EQ(remaining, 90);
    const auto out = renderFrames(bufferFrames);
    EXPECT_EQ(listener.fadedOut, 1);
    EXPECT_EQ(listener.ended, 1);
    // The pending jump is still carried out when the fade is over, so the read position is the
    // last target although playback has ended.
    EXPECT_EQ(controller.readPosition(), 9000);
    EXPECT_LT(out[89], 0.001f);
}

TEST_F(FadeControllerTest, StopWhileSilentEndsAtOnceWithoutAFade)
{
    useSource(std::vector<float>(1000, 1.0f), 100);
    controller.restart(true);
    // Nothing has been rendered since restart, so there is no sound to fade and no frame to wait
    // for.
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
    // The fade-out takes the last 100 of the 1000 frames: 899 comes just before it, 999 is its
    // last frame and 1000 the first of silence.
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
    // The 64-frame fade-in ended in the buffer before, so the expected value is 0.8 * 0.5 = 0.4,
    // and by frame 10 of the next buffer the new gain must be fully in force.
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
    // With 3 in place of the -1 used by the other tests, the seek asks the listener through
    // onSourceSwitch. The 64-frame fade-out fits in one buffer, so a single render is enough to
    // get there.
    controller.seek(2000, 3, 0);
    bool more = true;
    renderFrames(bufferFrames, &more);
    EXPECT_EQ(listener.switches, 1);
    EXPECT_FALSE(more);
    EXPECT_FALSE(controller.isPlaying());
}

TEST_F(FadeControllerTest, ASwitchFadesTheOldSourceOutAndTheNewOneInWithoutAStep)
{
    // The same stream read through another source: 200 Hz, then 330 Hz from the switch on. A
    // source that changes in place reads through `changing`, which is pointed at the new sound.
    const auto low = TestSupport::sine(200.0, sampleRate, 100000, 0.5);
    const auto high = TestSupport::sine(330.0, sampleRate, 100000, 0.5);
    constexpr int fade = 480;
    struct Scenario {
        const char* name;
        // Frames played before the switch.
        int before;
        bool inPlace;
        // Buffers rendered while the source is held, before it has changed.
        int held;
    };
    for (const Scenario& scenario : { Scenario { "while playing on", 20 * bufferFrames, false, 0 },
             Scenario { "during the fade-in of the start", 100, false, 0 },
             Scenario { "in place", 20 * bufferFrames, true, 0 },
             Scenario { "in place, held for three buffers", 20 * bufferFrames, true, 3 } }) {
        RecordingListener events;
        FadeController fades(&events);
        VectorSource old(low, 1, sampleRate, Mono);
        VectorSource other(high, 1, sampleRate, Mono);
        ForwardingSource changing(&old);
        StreamFormat format;
        format.set(1, sampleRate, 32);
        fades.setFormat(format, 50, bufferFrames);
        fades.setFadeLength(fade);
        fades.setStreamLength(old.getLength());
        // The cast gives both branches a common type; pointers to two different derived classes
        // have none of their own.
        fades.setSource(scenario.inPlace ? static_cast<PlaybackDataSource*>(&changing) : &old);
        fades.restart(true);
        std::vector<float> out(static_cast<size_t>(scenario.before));
        fades.render(out.data(), scenario.before, scenario.before);
        if (scenario.inPlace) {
            // The order matters: the fade-out is prepared while `changing` still reads the old
            // sound, the source is held before its target moves, and switchSource then goes on
            // with the new sound. When nothing is rendered while holding, the 480 old frames must
            // already have been read by the time the target changes.
            fades.fadeOutAhead();
            fades.holdSource();
            for (int buffer = 0; buffer < scenario.held; ++buffer) {
                std::vector<float> block(bufferFrames);
                fades.render(block.data(), bufferFrames, bufferFrames);
                out.insert(out.end(), block.begin(), block.end());
            }
            changing.source = &other;
            fades.switchSource(&changing);
        } else {
            fades.switchSource(&other);
        }
        for (int buffer = 0; buffer < 20; ++buffer) {
            std::vector<float> block(bufferFrames);
            fades.render(block.data(), bufferFrames, bufferFrames);
            out.insert(out.end(), block.begin(), block.end());
        }
        // A dip through silence instead of a click, and then the new source as it is, where the
        // stream has got to: the fade-out of the old sound (after the rest of a fade-in) and the
        // fade-in of the new one, and the silence while the source was held after the fade-out.
        const float natural = largestStep(std::vector<float>(high.begin(), high.begin() + 1000));
        EXPECT_LE(largestStep(out), natural + 0.01f) << scenario.name;
        // The stream stands still once the fade-out is used up: three held buffers are 768 frames,
        // of which 480 play the fade and 288 are silent.
        const int pause = std::max(scenario.held * bufferFrames - fade, 0);
        // A switch 100 frames into the start leaves 480 - 100 = 380 frames of the fade-in to play
        // before the fade-out.
        const int rising = std::max(fade - scenario.before, 0);
        size_t lastOld = static_cast<size_t>(scenario.before) - 1;
        while (lastOld + 1 < out.size() && std::fabs(out[lastOld + 1] - low[lastOld + 1]) < 1e-6f)
            ++lastOld;
        // Walks back from the end while the output is the new source untouched. The silent frames
        // did not advance the stream, so output frame k matches source frame k - pause.
        size_t firstNew = out.size();
        while (firstNew > 0 && std::fabs(out[firstNew - 1] - high[firstNew - 1 - size_t(pause)]) < 1e-6f)
            --firstNew;
        EXPECT_LE(firstNew - lastOld, size_t(rising + 2 * fade + pause + 1)) << scenario.name;
        // Looks for the sample nearest to zero, not the lowest one, between the last old and the
        // first new frame.
        EXPECT_LT(std::fabs(*std::min_element(out.begin() + long(lastOld) + 1, out.begin() + long(firstNew),
                      [](float a, float b) { return std::fabs(a) < std::fabs(b); })),
            1e-3f)
            << scenario.name << ": no silence between the sources";
        EXPECT_EQ(fades.reportedPosition(), static_cast<int>(out.size()) - pause) << scenario.name;
    }
}

TEST_F(FadeControllerTest, AStopWhileASwitchFadesOutEndsWhenTheFadeOutHasPlayed)
{
    useSource(std::vector<float>(50000, 1.0f), 100);
    VectorSource halves(std::vector<float>(50000, 0.5f), 1, sampleRate, Mono);
    controller.restart(true);
    renderFrames(4 * bufferFrames);
    controller.switchSource(&halves);
    EXPECT_EQ(controller.pendingFrames(), 100);
    // The stop joins the switch's fade-out instead of adding its own, so the count stays at 100
    // and the new source, at 0.5, is never heard.
    EXPECT_EQ(controller.fadeOutAndStop(), 100);
    bool more = true;
    const auto out = renderFrames(2 * bufferFrames, &more);
    EXPECT_FALSE(more);
    EXPECT_EQ(listener.ended, 1);
    EXPECT_GT(out[0], 0.99f);
    EXPECT_LT(out[99], 0.001f);
    EXPECT_TRUE(std::all_of(out.begin() + 100, out.end(), [](float v) { return v == 0.0f; }));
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
    // The first 100 of the 1024 frames play the fade-out at the old place, so 924 are read from
    // 20000 on and the position is 20924.
    EXPECT_EQ(controller.reportedPosition(), 20000 + 4 * bufferFrames - 100);
    // 1.0 instead of 0.5 shows that the source given during the seek is the one playing.
    EXPECT_FLOAT_EQ(out.back(), 1.0f);
}
