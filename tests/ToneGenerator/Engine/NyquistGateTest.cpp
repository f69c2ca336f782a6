/*
 * Checks how a partial is silenced while a sweep carries it across Nyquist, in both directions.
 * The fundamental has amplitude 0, so the output is the second harmonic alone and its peaks show
 * the gain of the gate directly. Each test looks at windows placed around the crossing frame: full
 * level, the quiet end of the fade, and silence.
 */
#include "ToneAnalysis.h"
#include "ToneGenerator/Engine/SoundGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Options::ToneGeneratorOptions;

namespace {

// The second harmonic alone of a sweep from 10 to 12 kHz over one second: it crosses Nyquist
// where the fundamental passes 11025 Hz, at frame 22602.
ToneGeneratorOptions crossingOvertone()
{
    ToneGeneratorOptions options;
    options.fundamentalType = ToneGeneratorOptions::SweepLinear;
    options.fundamentalFrom = 10000.0;
    options.fundamentalTo = 12000.0;
    options.duration = 1.0;
    options.overtoneAmplitudeType = 4;
    options.customAmplitudes = { 0.0, 1.0 };
    options.magnitudeType = 2;
    return options;
}

// Takes samples from `from` up to but not including `to`, which must not exceed the size; an empty
// range gives 0.
float peakOf(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

} // namespace

TEST(NyquistGate, AnOvertoneFadesOutBeforeItCrossesWhateverTheBlocks)
{
    // 10000 + 2000 * t reaches 11025 Hz at t = 0.5125 s, which is frame 22601.25, rounded up.
    constexpr std::size_t crossing = 22602;
    constexpr std::size_t fade = 2208;
    std::vector<float> reference;
    for (const uint32_t blockSize : { 0u, 512u, 2048u, 8192u }) {
        SoundGenerator generator(blockSize);
        generator.configure(crossingOvertone(), 1, 0.0);
        ASSERT_EQ(generator.fadeFrames(), fade);
        ASSERT_EQ(generator.harmonicCount(), 2u);
        const std::vector<float> out = ToneTest::renderAll(generator);
        ASSERT_EQ(out.size(), 44100u);
        EXPECT_GT(peakOf(out, crossing - fade - 400, crossing - fade), 0.99f) << blockSize;
        // A straight ramp over 2208 frames would still have a gain of 40 / 2208 = 0.018 here, so
        // the limit also asks for a fade that flattens towards its end.
        EXPECT_LT(peakOf(out, crossing - 40, crossing), 0.01f) << blockSize;
        EXPECT_EQ(peakOf(out, crossing, out.size()), 0.0f) << blockSize;
        // The first block size supplies the reference. The others put their block borders
        // elsewhere around the fade and must still give the same samples.
        if (reference.empty()) {
            reference = out;
            continue;
        }
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], reference[i], 1e-4) << blockSize << " at " << i;
    }
}

TEST(NyquistGate, AReturnFadesInOnlyOnceItLasts)
{
    // Down from 12 kHz: the overtone is muted first and returns below Nyquist for good at frame
    // 21499, fading in over the following fade frames.
    ToneGeneratorOptions options = crossingOvertone();
    std::swap(options.fundamentalFrom, options.fundamentalTo);
    SoundGenerator generator(2048);
    generator.configure(options, 1, 0.0);
    // Partial 2 starts at 24 kHz, above Nyquist, yet must be counted because the sweep brings it
    // down into range later.
    ASSERT_EQ(generator.harmonicCount(), 2u);
    const std::vector<float> out = ToneTest::renderAll(generator);
    constexpr std::size_t back = 21499;
    EXPECT_EQ(peakOf(out, 0, back), 0.0f);
    EXPECT_LT(peakOf(out, back, back + 40), 0.01f);
    EXPECT_GT(peakOf(out, back + 2208 + 10, back + 2208 + 400), 0.99f);
}
