/*
 * Checks the render objects that fill buffers of doubles piece by piece. A renderer carries its
 * position from one call to the next, so the tests render the same signal in different call sizes
 * and compare it with a formula or with another run. The renderers are given a shared scratch
 * stack, whose nesting and reuse are tested on their own at the end.
 */
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Render/CoherentNoiseGenerator.h"
#include "ToneGenerator/Render/GenerateClickTrack.h"
#include "ToneGenerator/Render/GenerateConstant.h"
#include "ToneGenerator/Render/GenerateNoise.h"
#include "ToneGenerator/Render/GenerateSimpleSineWave.h"
#include "ToneGenerator/Render/GenerateSineWave.h"
#include "ToneGenerator/Render/ScratchBufferStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace SoundGeneratorPolicies;

namespace {

// Renders total values in calls of the given sizes (cycling through them).
std::vector<double> renderInCalls(
    SoundRenderer& renderer, std::size_t total, const std::vector<uint32_t>& sizes)
{
    std::vector<double> out(total);
    std::size_t done = 0;
    for (std::size_t i = 0; done < total; ++i) {
        // The last call is cut to what is left: 3000 values in sizes 1000 and 333 end with a call
        // of 334. The list of sizes must not be empty or all zeros, or the loop could not finish.
        const auto n = uint32_t(std::min<std::size_t>(sizes[i % sizes.size()], total - done));
        renderer.render(out.data() + done, n);
        done += n;
    }
    return out;
}

} // namespace

TEST(RenderObjects, SimpleSineWaveContinuesAcrossCallsOfAnySize)
{
    ScratchBufferStack scratch;
    for (const std::vector<uint32_t>& sizes :
        { std::vector<uint32_t> { 20000 }, { 1, 7, 1000 }, { 4096, 3 } }) {
        // Each size pattern gets a new sine, since the phase runs on from call to call. The step
        // of 97 in the check shares no factor with the 100-sample period, so it visits different
        // phases.
        GenerateSimpleSineWave sine(&scratch, 0.01, 1.0);
        const std::vector<double> out = renderInCalls(sine, 20000, sizes);
        for (std::size_t i = 0; i < out.size(); i += 97)
            ASSERT_NEAR(out[i], std::sin(2.0 * std::numbers::pi * 0.01 * double(i)), 1e-9) << i;
    }
}

TEST(RenderObjects, SineWaveInCentsModeAtTwelveHundredCentsRunsAtTwiceItsBase)
{
    ScratchBufferStack scratch;
    // This sine takes radians per sample, while the simple sine above takes cycles per sample.
    const double base = 2.0 * std::numbers::pi * 0.005;
    // 1200 cents are one octave, a factor of 2^(1200/1200) = 2 on the base, and the multiplier
    // halves the result.
    GenerateSineWave sine(&scratch, base, true, std::make_unique<GenerateConstant>(&scratch, 1200.0), nullptr,
        std::make_unique<MultiplyConstant>(&scratch, 0.5));
    const std::vector<double> out = renderInCalls(sine, 3000, { 1000, 333 });
    for (std::size_t i = 0; i < out.size(); i += 41)
        ASSERT_NEAR(out[i], 0.5 * std::sin(2.0 * base * double(i)), 1e-9) << i;
}

TEST(RenderObjects, ClickTrackAccentsEveryMeasureAndIgnoresBlockSizes)
{
    ScratchBufferStack scratch;
    GenerateClickTrack::Settings settings;
    settings.accentOmega = 2.0 * std::numbers::pi * 1000.0 / 44100.0;
    settings.beatOmega = 2.0 * std::numbers::pi * 500.0 / 44100.0;
    // 120 beats per minute are 2 per second, so a beat lasts 22050 samples. Nine beats put accents
    // on beats 0, 4 and 8.
    settings.samplesPerBeat = 44100.0 / (120.0 / 60.0);
    settings.accentLength = 441;
    settings.beatLength = 441;
    settings.beatsPerMeasure = 4;
    GenerateClickTrack whole(&scratch, settings);
    GenerateClickTrack split(&scratch, settings);
    const std::size_t total = 22050 * 9;
    const std::vector<double> a = renderInCalls(whole, total, { uint32_t(total) });
    // The call of 100000 samples crosses several beat starts, while the short ones split single
    // clicks.
    const std::vector<double> b = renderInCalls(split, total, { 1, 511, 2048, 100000 });
    ASSERT_EQ(a, b);
    for (int beat = 0; beat < 9; ++beat) {
        const std::size_t start = std::size_t(beat) * 22050;
        const double omega = beat % 4 == 0 ? settings.accentOmega : settings.beatOmega;
        // A click starts at phase 0 on its beat, so sample 10 is sin(10 * omega). Samples 441 and
        // 22049 are the first and last of the silence that follows.
        EXPECT_DOUBLE_EQ(a[start + 10], std::sin(10.0 * omega)) << beat;
        EXPECT_EQ(a[start + 441], 0.0) << beat;
        EXPECT_EQ(a[start + 22049], 0.0) << beat;
    }
}

TEST(RenderObjects, NoiseRepeatsAfterResetAndIsAPureFunctionOfTheFrame)
{
    Options::NoiseParam record;
    record.frequency = 5.0;
    record.numOvertones = 3;
    const CoherentNoiseGenerator noise(record, 50.0, 1234, 44100.0);
    ScratchBufferStack scratch;
    GenerateNoise renderer(&scratch, &noise);
    const std::vector<double> first = renderInCalls(renderer, 5000, { 700 });
    // The reset takes the renderer back to frame 0; the second run then uses one call where the
    // first used pieces of 700.
    renderer.reset();
    EXPECT_EQ(renderInCalls(renderer, 5000, { 5000 }), first);
    EXPECT_EQ(noise.valueAt(4321), first[4321]);
}

TEST(RenderObjects, ScratchStackLendsNestedBuffersAndRewinds)
{
    ScratchBufferStack stack;
    {
        // The leases end in reverse order of declaration, as a stack needs. The depth is one more
        // than the number of open leases, and both buffers stay allocated after the release.
        const ScratchBufferStack::Lease outer = stack.take(100);
        const ScratchBufferStack::Lease inner = stack.take(200);
        EXPECT_NE(outer.data(), inner.data());
        EXPECT_EQ(stack.depth(), 3);
    }
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_EQ(stack.bufferCount(), 2u);
}
