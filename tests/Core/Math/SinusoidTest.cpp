/*
 * Fills buffers with amplitude * cos(phase + i * w) and compares them with std::cos evaluated
 * afresh for each index. Both tests over the table share its cases, with a much wider tolerance
 * for float. As the error of a recurrence can grow with the index, the long buffers matter most.
 */
#include "Core/Math/Sinusoid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

struct Case {
    double rate, frequency, amplitude, phase;
    int count;
};

const Case kCases[] = {
    { 48000.0, 440.0, 1.0, 0.0, 4096 },
    { 44100.0, 1000.0, 0.5, -pi / 2, 4096 },
    { 8000.0, 3999.0, 2.0, 1.0, 1024 }, // just below Nyquist
    { 48000.0, 0.5, 1.0, 0.3, 32768 }, // slow: the recurrence must not drift
    { 48000.0, 0.0, 0.25, pi / 3, 16 },
};

TEST(SinusoidTest, DoubleFollowsTheCosine)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.frequency);
        std::vector<double> out(static_cast<std::size_t>(c.count));
        fillSinusoid(out.data(), c.count, c.rate, c.frequency, c.amplitude, c.phase);
        // w is the phase step per sample in radians; 1000 Hz at 48000 Hz makes one turn in 48
        // samples.
        const double w = 2 * pi * c.frequency / c.rate;
        for (int i = 0; i < c.count; ++i)
            ASSERT_NEAR(
                out[static_cast<std::size_t>(i)], c.amplitude * std::cos(c.phase + i * w), 1e-9 * c.amplitude)
                << "i = " << i;
    }
}

TEST(SinusoidTest, FloatFollowsTheCosine)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.frequency);
        std::vector<float> out(static_cast<std::size_t>(c.count));
        fillSinusoid(out.data(), c.count, c.rate, float(c.frequency), float(c.amplitude), float(c.phase));
        // The reference takes the frequency ratio rounded to float, because a rounding error in
        // the step is multiplied by i and would otherwise count as a growing phase error.
        const double w = 2 * pi * double(float(c.frequency / c.rate));
        for (int i = 0; i < c.count; ++i)
            ASSERT_NEAR(
                out[static_cast<std::size_t>(i)], c.amplitude * std::cos(c.phase + i * w), 2e-3 * c.amplitude)
                << "i = " << i;
    }
}

TEST(SinusoidTest, StartsAtTheAmplitudeAndSineForMinusQuarterTurn)
{
    float f[4];
    fillSinusoid(f, 4, 48000.0, 1000.0f, 0.8f, 0.0f);
    EXPECT_FLOAT_EQ(f[0], 0.8f);

    double d[64];
    // A cosine that starts a quarter turn early is a sine, as cos(x - pi / 2) = sin(x).
    fillSinusoid(d, 64, 48000.0, 1000.0, 1.0, -pi / 2);
    const double w = 2 * pi * 1000.0 / 48000.0;
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(d[i], std::sin(i * w), 1e-12);
}

TEST(SinusoidTest, WritesNothingForNoValues)
{
    float f[2] = { -7.0f, -7.0f };
    fillSinusoid(f, 0, 48000.0, 440.0f, 1.0f, 0.0f);
    fillSinusoid(f, -3, 48000.0, 440.0f, 1.0f, 0.0f);
    EXPECT_EQ(f[0], -7.0f);
    // A count of 1 may write f[0] but must leave the marker in f[1].
    fillSinusoid(f, 1, 48000.0, 440.0f, 1.0f, 0.0f);
    EXPECT_EQ(f[1], -7.0f);
}

} // namespace
