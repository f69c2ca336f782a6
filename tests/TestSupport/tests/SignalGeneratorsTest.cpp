/*
 * Checks the signal generators against values worked out by hand: level and period of a sine,
 * repeatability and bounds of noise, the range of a vibrato, and channel order.
 */
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TestSupport;

TEST(SignalGenerators, SineHasExpectedRmsAndZeroCrossings)
{
    const auto s = sine(1000.0, 48000.0, 48000, 0.5);
    EXPECT_NEAR(rms(s), 0.5 / std::sqrt(2.0), 1e-4);
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    // One second of 1000 Hz has 1000 periods with two sign changes each; the margin of 2 covers
    // the ends.
    EXPECT_NEAR(crossings, 2000, 2);
}

TEST(SignalGenerators, NoiseIsReproducibleAndBounded)
{
    const auto a = whiteNoise(1000, 0.25, 7);
    EXPECT_EQ(a, whiteNoise(1000, 0.25, 7));
    EXPECT_NE(a, whiteNoise(1000, 0.25, 8));
    for (float x : a)
        EXPECT_LE(std::fabs(x), 0.25f);
}

TEST(SignalGenerators, VibratoFrequencyStaysInsideExtent)
{
    for (double t = 0.0; t < 1.0; t += 0.01) {
        const double f = vibratoFrequency(440.0, 5.5, 50.0, t);
        // 1200 * log2 of the ratio is the distance in cents; 1e-9 allows for rounding.
        EXPECT_LE(1200.0 * std::log2(f / 440.0), 50.0 + 1e-9);
        EXPECT_GE(1200.0 * std::log2(f / 440.0), -50.0 - 1e-9);
    }
}

TEST(SignalGenerators, InterleaveRejectsUnequalChannels)
{
    EXPECT_EQ(interleave({{1, 2}, {3, 4}}), (std::vector<float>{1, 3, 2, 4}));
    EXPECT_THROW(interleave({{1, 2}, {3}}), std::invalid_argument);
}
