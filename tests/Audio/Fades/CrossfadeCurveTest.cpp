/*
 * Checks the dip table of CrossfadeCurve, its double and run-by-run variants, and the sliding
 * window of RunningMaximum. A half length of n gives 2n values that fall from 1 towards 0 and rise
 * again, and the stereo table repeats each value for left and right.
 */
#include "Audio/Fades/CrossfadeCurve.h"
#include "Audio/Fades/Crossfade.h"
#include "Audio/Fades/CrossfadeCurveDouble.h"
#include "Audio/Fades/RunningMaximum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

TEST(CrossfadeCurve, HalfLengthOneHasNoDip)
{
    // Two values are both end points, and the ends are 1, so there is no room for a dip.
    const CrossfadeCurve curve(1);
    ASSERT_EQ(curve.values().size(), 2u);
    EXPECT_FLOAT_EQ(curve.values()[0], 1.0f);
    EXPECT_FLOAT_EQ(curve.values()[1], 1.0f);
}

TEST(CrossfadeCurve, DipOf256FallsToNearZeroInTheMiddle)
{
    const CrossfadeCurve curve(256);
    ASSERT_EQ(curve.values().size(), 512u);
    ASSERT_EQ(curve.stereoValues().size(), 1024u);
    EXPECT_FLOAT_EQ(curve.values()[0], 1.0f);
    EXPECT_FLOAT_EQ(curve.values()[511], 1.0f);
    // The 512 values are centred on 255.5, between two entries, so neither reaches 0: both middle
    // values are about 0.0000094.
    const double middle = 0.5 * (1.0 + std::cos(std::numbers::pi * 255.0 / 255.5));
    EXPECT_NEAR(curve.values()[255], middle, 1e-7);
    EXPECT_NEAR(curve.values()[256], middle, 1e-7);
    for (size_t i = 0; i < 512; ++i) {
        EXPECT_EQ(curve.stereoValues()[2 * i], curve.values()[i]);
        EXPECT_EQ(curve.stereoValues()[2 * i + 1], curve.values()[i]);
    }
    // Monotone halves: a fade-out only falls, a fade-in only rises.
    for (size_t i = 1; i < 256; ++i)
        EXPECT_LE(curve.values()[i], curve.values()[i - 1]);
    for (size_t i = 257; i < 512; ++i)
        EXPECT_GE(curve.values()[i], curve.values()[i - 1]);
}

TEST(CrossfadeCurve, SameLengthKeepsTheTable)
{
    CrossfadeCurve curve(64);
    const float* before = curve.values().data();
    curve.setLength(64);
    // The same address shows that the table was not built again.
    EXPECT_EQ(curve.values().data(), before);
    curve.setLength(0);
    EXPECT_TRUE(curve.values().empty());
}

TEST(CrossfadeCurve, OnTheFlyRunsMatchTheTables)
{
    const int n = 100;
    const CrossfadeCurve table(n);
    const CrossfadeCurveDouble doubles(n);
    // Sized for 50 stereo frames; the mono run fills just the first half.
    std::vector<float> run(2 * 50);
    fillCrossfadeCurve(n, run.data(), 30, 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FLOAT_EQ(run[static_cast<size_t>(i)], table.values()[static_cast<size_t>(30 + i)]);
        EXPECT_NEAR(doubles.values()[static_cast<size_t>(30 + i)], run[static_cast<size_t>(i)], 1e-7);
    }
    // Frame 30 starts at entry 60 of the interleaved table.
    fillCrossfadeCurveStereo(n, run.data(), 30, 50);
    for (int i = 0; i < 100; ++i)
        EXPECT_FLOAT_EQ(run[static_cast<size_t>(i)], table.stereoValues()[static_cast<size_t>(60 + i)]);
}

TEST(RunningMaximum, RescansOnlyWhenTheMaximumLeaves)
{
    RunningMaximum maximum(3);
    for (float v : { 5.0f, 1.0f, 1.0f })
        maximum.push(v);
    EXPECT_EQ(maximum.maximum(), 5.0f);
    // This pushes the 5 out of the window of three and leaves 1, 1, 2.
    maximum.push(2.0f);
    EXPECT_EQ(maximum.maximum(), 2.0f);
    maximum.push(2.0f);
    EXPECT_EQ(maximum.maximum(), 2.0f);
    // After both pushes the window is 2, 0.5, 0.5, so the maximum is still 2 until one more value
    // drops it.
    maximum.push(0.5f);
    maximum.push(0.5f);
    EXPECT_EQ(maximum.maximum(), 2.0f);
    maximum.push(0.5f);
    EXPECT_EQ(maximum.maximum(), 0.5f);
}

TEST(RunningMaximum, SizeBelowOneHoldsTheLastValue)
{
    // Zero and negative sizes act as a window of one, so the 3 is gone after the next push.
    for (int size : { 0, -4 }) {
        RunningMaximum maximum(size);
        maximum.push(3.0f);
        maximum.push(1.0f);
        EXPECT_EQ(maximum.maximum(), 1.0f);
    }
}
