/*
 * Feeds generated signals straight through TimeStretchEngine, without threads or a proxy, and
 * checks latencies, time factors, silence handling, pitch and channel balance. The stretch ratio
 * is never set: it follows from how many input and output frames each process call is given.
 * makeEngine supplies a configured and reset engine, and stretchMono runs a whole signal through
 * it in equal calls, optionally collecting the time factor seen after each one. Several
 * expectations rest on the interval, 1440 frames at 48000 Hz, being the output distance between
 * blocks.
 */
#include "Audio/Stretch/TimeStretchEngine.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/Tartini3.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// One engine configured as its callers do: block 0.12 s, interval 0.03 s.
TimeStretchEngine makeEngine(int rate, int channels, bool split)
{
    TimeStretchEngine engine;
    // At 48000 Hz this gives a block of 5760 frames and an interval of 1440, at 44100 Hz 5292 and
    // 1323. The expected numbers in the tests below derive from these.
    engine.configure(channels, static_cast<int>(static_cast<float>(rate) * 0.12),
        static_cast<int>(static_cast<float>(rate) * 0.03), split);
    engine.reset();
    return engine;
}

// Runs mono input through in calls of inputChunk in, outputChunk out.
std::vector<float> stretchMono(TimeStretchEngine& engine, const std::vector<float>& input, int inputChunk,
    int outputChunk, std::set<float>* factors = nullptr)
{
    std::vector<float> out;
    std::vector<float> chunk(static_cast<size_t>(outputChunk));
    // Input that doesn't fill a whole chunk at the end is dropped, so the output length is always
    // a whole number of outputChunk.
    for (size_t at = 0; at + static_cast<size_t>(inputChunk) <= input.size();
         at += static_cast<size_t>(inputChunk)) {
        const float* in[] = { input.data() + at };
        float* o[] = { chunk.data() };
        engine.process(in, inputChunk, o, outputChunk);
        out.insert(out.end(), chunk.begin(), chunk.end());
        // The first call is left out because the first block after a reset has no earlier input to
        // measure against and reports an extreme factor. The value kept is that of the last block
        // in each call.
        if (factors && at > 0)
            factors->insert(engine.blockState().timeFactor);
    }
    return out;
}

double cents(double a, double b)
{
    // An octave is 1200 cents, so the 10 cents allowed below are about 1.3 Hz at 220 Hz.
    return 1200.0 * std::log2(a / b);
}

} // namespace

TEST(TimeStretchEngine, LatenciesFollowTheSampleRate)
{
    struct Case {
        int rate;
        bool split;
        int longStep;
        int inputLatency;
        int outputLatency;
    };
    // The input latency is half a block, 5292 / 2 = 2646. With split computation the output
    // latency grows by one interval, 2646 + 1323 = 3969; without it both latencies are equal.
    for (const Case c : { Case { 44100, true, 5, 2646, 3969 }, Case { 44100, false, 5, 2646, 2646 },
             Case { 48000, true, 4, 2880, 4320 }, Case { 48000, false, 4, 2880, 2880 } }) {
        TimeStretchEngine engine = makeEngine(c.rate, 1, c.split);
        EXPECT_EQ(engine.longStep(), c.longStep) << c.rate;
        EXPECT_EQ(engine.inputLatency(), c.inputLatency) << c.rate;
        EXPECT_EQ(engine.outputLatency(), c.outputLatency) << c.rate << " split " << c.split;
    }
}

TEST(TimeStretchEngine, TimeFactorIsOutputPerInputOfABlock)
{
    struct Case {
        int rate;
        int in;
        int out;
        std::set<float> expected;
    };
    // A block advances the output by one interval. For 1000 in and 2000 out at 48000 Hz, 1440
    // output frames answer to 720 input frames, a factor of 2. At 44100 Hz the share is 1323 / 2 =
    // 661.5, which falls on 661 or 662 whole frames, so two factors occur.
    const Case cases[] = {
        { 48000, 1000, 2000, { 2.0f } },
        { 48000, 1000, 3000, { 3.0f } },
        { 48000, 2000, 1000, { 0.5f } },
        { 44100, 1000, 2000, { 1323.0f / 661.0f, 1323.0f / 662.0f } },
    };
    for (const Case& c : cases) {
        TimeStretchEngine engine = makeEngine(c.rate, 1, true);
        const auto input = TestSupport::sine(300.0, c.rate, static_cast<size_t>(c.in) * 40);
        std::set<float> factors;
        stretchMono(engine, input, c.in, c.out, &factors);
        EXPECT_EQ(factors, c.expected) << c.rate << " " << c.in << "->" << c.out;
    }
}

TEST(TimeStretchEngine, FirstBlockAfterResetAnalysesTwice)
{
    TimeStretchEngine engine = makeEngine(48000, 1, true);
    const auto input = TestSupport::sine(300.0, 48000, 1000);
    float out[10];
    const float* in[] = { input.data() };
    float* o[] = { out };
    // Ten output frames are far fewer than an interval, so exactly one block starts in this call
    // and the state read below belongs to it.
    engine.process(in, 1000, o, 10);
    EXPECT_TRUE(engine.blockState().newSpectrum);
    EXPECT_TRUE(engine.blockState().reanalysePrev);
    // The first block starts at output 0: input offset 0, interval 1.
    EXPECT_FLOAT_EQ(engine.blockState().timeFactor, 1440.0f);
    // The offset is counted from the start of the next call's input, so the block made at offset 0
    // lies 1000 frames back once this call's input has been consumed.
    EXPECT_EQ(engine.prevInputOffset(), -1000);

    // No output: the offset only moves back.
    engine.process(in, 1000, o, 0);
    EXPECT_EQ(engine.prevInputOffset(), -2000);
}

TEST(TimeStretchEngine, WithoutNewInputBlocksGoOnFromTheLastSpectra)
{
    TimeStretchEngine engine = makeEngine(48000, 1, true);
    const auto input = TestSupport::sine(300.0, 48000, 48000);
    stretchMono(engine, input, 1000, 1000);
    std::vector<float> out(3000);
    float* o[] = { out.data() };
    const float* in[] = { input.data() };
    // 3000 output frames hold at least two block starts per call, so by the fourth call the engine
    // has long been working without fresh input. With no input progress the interval is taken as
    // 1, hence 1440 / 1 below.
    for (int call = 0; call < 4; ++call)
        engine.process(in, 0, o, 3000);
    EXPECT_FALSE(engine.blockState().newSpectrum);
    EXPECT_FLOAT_EQ(engine.blockState().timeFactor, 1440.0f);
    // A long stretch draws its time factors at random, so the level differs from run to run
    // (from 0.03 to 0.35 over 3000 runs); what must not come is silence.
    EXPECT_GT(TestSupport::rms(out), 0.01);
}

TEST(TimeStretchEngine, LongSilencePassesTheInputThrough)
{
    TimeStretchEngine engine = makeEngine(48000, 1, true);
    // Two whole blocks of zeros, so that nothing audible is left in the engine's history when the
    // faint input arrives.
    std::vector<float> silence(5760 * 2, 0.0f);
    stretchMono(engine, silence, 960, 960);
    // Below the audible energy, yet not zero.
    std::vector<float> faint(500);
    for (size_t i = 0; i < faint.size(); ++i)
        faint[i] = static_cast<float>(i % 7) * 1e-10f;
    std::vector<float> out(1200, 1.0f);
    const float* in[] = { faint.data() };
    float* o[] = { out.data() };
    engine.process(in, 500, o, 1200);
    // In silence the input is copied, not stretched: 500 input frames are repeated to fill 1200
    // output frames, so output 1100 equals input 100. Non-zero values are used because zeros
    // couldn't show this.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], faint[i % 500]) << i;
    // Without input there is nothing to repeat, and the output must be cleared rather than keep
    // the values of the call before.
    engine.process(in, 0, o, 1200);
    EXPECT_EQ(out, std::vector<float>(1200, 0.0f));
}

TEST(TimeStretchEngine, KeepsThePitchWhileChangingTheDuration)
{
    constexpr int rate = 48000;
    struct Case {
        int in;
        int out;
        bool split;
    };
    const auto input = TestSupport::harmonics(220.0, rate, rate * 2, { 0.4, 0.2, 0.1 });
    // Covers both slowing down and speeding up, and both settings of split.
    for (const Case c : { Case { 1000, 2000, true }, Case { 1000, 1500, false }, Case { 2000, 1000, true },
             Case { 1000, 3000, true } }) {
        TimeStretchEngine engine = makeEngine(rate, 1, c.split);
        const std::vector<float> out = stretchMono(engine, input, c.in, c.out);
        ASSERT_EQ(out.size(), input.size() / static_cast<size_t>(c.in) * static_cast<size_t>(c.out));
        tartini::Tartini3 detector;
        detector.initTartini2(0.0, rate, 0.85, 2048, 4096);
        // The pitch is sampled around the middle, away from the start where the engine is still
        // filling. The shortest output here, 2000 to 1000, has 48000 frames, so even 6000 either
        // side of the middle stays well inside.
        const size_t middle = out.size() / 2;
        for (const size_t at : { middle - 6000, middle, middle + 6000 }) {
            PitchRecord record;
            ASSERT_TRUE(detector.findPitch(out.data() + at, 2048, record, 0.0f)) << c.in << "->" << c.out;
            EXPECT_NEAR(cents(record.frequency, 220.0), 0.0, 10.0) << c.in << "->" << c.out << " at " << at;
        }
        const std::vector<float> steady(out.begin() + static_cast<std::ptrdiff_t>(middle - 6000),
            out.begin() + static_cast<std::ptrdiff_t>(middle + 6000));
        // Pitch alone would also pass for a much weaker or louder tone, so the level must stay
        // within 30 percent of the input.
        EXPECT_NEAR(TestSupport::rms(steady), TestSupport::rms(input), 0.3 * TestSupport::rms(input))
            << c.in << "->" << c.out;
    }
}

TEST(TimeStretchEngine, ChannelsFollowTheLoudestWithTheirOwnLevels)
{
    constexpr int rate = 48000;
    const auto left = TestSupport::sine(330.0, rate, rate);
    std::vector<float> half(left.size());
    for (size_t i = 0; i < left.size(); ++i)
        half[i] = left[i] * 0.5f;
    // Identical channels must stay identical; otherwise the right one must stay at half the left.
    for (const bool equal : { true, false }) {
        TimeStretchEngine engine = makeEngine(rate, 2, true);
        const std::vector<float>& right = equal ? left : half;
        std::vector<float> outLeft(1500);
        std::vector<float> outRight(1500);
        std::vector<float> allLeft;
        std::vector<float> allRight;
        for (size_t at = 0; at + 1000 <= left.size(); at += 1000) {
            const float* in[] = { left.data() + at, right.data() + at };
            float* o[] = { outLeft.data(), outRight.data() };
            engine.process(in, 1000, o, 1500);
            allLeft.insert(allLeft.end(), outLeft.begin(), outLeft.end());
            allRight.insert(allRight.end(), outRight.begin(), outRight.end());
        }
        const float scale = equal ? 1.0f : 0.5f;
        // The comparison is sample by sample, so equal loudness isn't enough: the channels must
        // also keep their phase relation. It begins at half of 72000 output frames, well after the
        // start.
        for (size_t i = allLeft.size() / 2; i < allLeft.size() / 2 + 3000; ++i)
            ASSERT_NEAR(allRight[i], allLeft[i] * scale, 1e-3f) << "equal " << equal << " at " << i;
    }
}
