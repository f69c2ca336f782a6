/*
 * Checks the sum, dot product, largest magnitude, reversal and ramp routines on small arrays with
 * known results. Empty arrays are covered for all but the ramp.
 */
#include "Platform/Accelerate/VectorReductions.h"

#include <gtest/gtest.h>

#include <vector>

TEST(VectorReductions, SumsOverLanesAndTail)
{
    for (std::size_t n : { 0u, 1u, 7u, 8u, 9u, 77u }) {
        std::vector<double> a(n);
        std::vector<double> b(n);
        double sum = 0.0;
        double dot = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            // Whole numbers and halves of this size add exactly in double, so the order in which
            // partial sums are joined cannot change the result and EXPECT_EQ holds; for n = 77 the
            // sum is 3003.
            a[i] = static_cast<double>(i) + 1.0;
            b[i] = 0.5 * static_cast<double>(i);
            sum += a[i];
            dot += a[i] * b[i];
        }
        EXPECT_EQ(Accelerate::sve(a.data(), n), sum) << n;
        EXPECT_EQ(Accelerate::dotprLanes(a.data(), b.data(), n), dot) << n;
    }
}

TEST(VectorReductions, LargestMagnitude)
{
    const std::vector<float> values = { 0.5f, -3.0f, 2.0f, 1.0f, -0.25f, 2.5f, 0.0f, 1.5f, -2.75f, 2.9f };
    EXPECT_EQ(Accelerate::maxmgv(values.data(), values.size()), 3.0f);
    // The largest value is the last of the eight, so skipping the end would give 2.75.
    EXPECT_EQ(Accelerate::maxmgv(values.data() + 2, 8), 2.9f);
    EXPECT_EQ(Accelerate::maxmgv(values.data(), 0), 0.0f);
}

TEST(VectorReductions, ReverseInPlace)
{
    for (std::size_t n : { 0u, 1u, 2u, 5u, 6u }) {
        std::vector<int> a(n);
        std::vector<int> expected(n);
        for (std::size_t i = 0; i < n; ++i) {
            a[i] = static_cast<int>(i);
            expected[n - 1 - i] = static_cast<int>(i);
        }
        Accelerate::vrvrs(a.data(), n);
        EXPECT_EQ(a, expected) << n;
    }
}

TEST(VectorReductions, RampBetweenTwoEnds)
{
    std::vector<double> ramp(5);
    // Five points make four steps of 0.1, so the middle one is 0.7.
    Accelerate::vgen(0.5, 0.9, ramp.data(), ramp.size());
    EXPECT_DOUBLE_EQ(ramp.front(), 0.5);
    EXPECT_DOUBLE_EQ(ramp[2], 0.7);
    EXPECT_DOUBLE_EQ(ramp.back(), 0.9);
    std::vector<double> one(1);
    // A single point takes the start value, and the end value has no effect.
    Accelerate::vgen(2.0, 9.0, one.data(), 1);
    EXPECT_EQ(one[0], 2.0);
}
