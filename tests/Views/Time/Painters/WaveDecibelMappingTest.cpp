/*
 * Checks the mapping of wave samples to display heights on a decibel scale, both mirrored about a
 * centre line at 0 and one-sided from -1 up to 1.
 */
#include "Views/Time/Painters/WaveDecibelMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Inverse of 20 * log10: -20 dB gives 0.1.
float amplitude(float db)
{
    return std::pow(10.0f, db / 20.0f);
}
}

TEST(WaveDecibelMapping, FloorAndTopMapToTheBoundsOfBothDisplays)
{
    struct Case {
        bool symmetric;
        float lower;
    };
    for (const Case c : { Case { true, 0.0f }, Case { false, -1.0f } }) {
        WaveDecibelMapping m;
        computeWaveDecibelMapping(m, c.symmetric, -35.0f, -5.0f);
        EXPECT_NEAR(m[0], amplitude(-35.0f), 1e-6f);
        EXPECT_EQ(m[1], c.lower);
        EXPECT_NEAR(mapWaveDecibelValue(m, amplitude(-5.0f)), 1.0f, 1e-4f) << c.symmetric;
        // The factor lifts the sample just above the floor, so the scale itself is tested and not
        // the cut below it.
        EXPECT_NEAR(mapWaveDecibelValue(m, amplitude(-35.0f) * 1.0001f), c.lower, 1e-3f) << c.symmetric;
        // -20 dB is halfway from -35 to -5: 0.5 when mirrored, 0 when one-sided.
        EXPECT_NEAR(mapWaveDecibelValue(m, amplitude(-20.0f)), (1.0f + c.lower) / 2.0f, 1e-4f) << "midway";
    }
}

TEST(WaveDecibelMapping, BelowTheFloorAndNegativeSamples)
{
    WaveDecibelMapping symmetric;
    computeWaveDecibelMapping(symmetric, true, -35.0f, -5.0f);
    // 0.001 is -60 dB.
    EXPECT_EQ(mapWaveDecibelValue(symmetric, 0.001f), 0.0f) << "below the floor: the centre line";
    EXPECT_EQ(mapWaveDecibelValue(symmetric, 0.0f), 0.0f);
    EXPECT_NEAR(mapWaveDecibelValue(symmetric, -amplitude(-5.0f)), -1.0f, 1e-4f) << "mirrored below";

    WaveDecibelMapping oneSided;
    computeWaveDecibelMapping(oneSided, false, -35.0f, -5.0f);
    EXPECT_EQ(mapWaveDecibelValue(oneSided, -0.5f), -1.0f) << "negative samples lie on the bottom edge";
    EXPECT_EQ(mapWaveDecibelValue(oneSided, 0.001f), -1.0f);
}
