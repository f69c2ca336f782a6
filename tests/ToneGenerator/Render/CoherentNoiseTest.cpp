/*
 * Checks the noise curve that is computed from a parameter record, an amplitude, a seed and a
 * sample rate. The curve is read by frame number through valueAt(), so the tests can sample it at
 * any frame. They cover repeatability by seed, the number of octaves that fit below Nyquist, and
 * the edge frequencies where the curve must be zero.
 */
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Render/CoherentNoiseGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

using SoundGeneratorPolicies::CoherentNoiseGenerator;

namespace {

Options::NoiseParam noiseRecord(double frequency, int octaves, double lacunarity)
{
    Options::NoiseParam record;
    record.frequency = frequency;
    record.numOvertones = octaves;
    record.lacunarity = lacunarity;
    return record;
}

} // namespace

TEST(CoherentNoise, SameSeedSameCurveOtherSeedOtherCurve)
{
    const Options::NoiseParam record = noiseRecord(5.0, 3, 2.0);
    const CoherentNoiseGenerator a(record, 100.0, 7, 44100.0);
    const CoherentNoiseGenerator b(record, 100.0, 7, 44100.0);
    const CoherentNoiseGenerator c(record, 100.0, 8, 44100.0);
    EXPECT_EQ(a.permutation(), b.permutation());
    EXPECT_NE(a.permutation(), c.permutation());
    double largest = 0.0;
    // 200000 frames are about 4.5 seconds, or some 22 periods at 5 Hz, enough for the curve to
    // show large swings.
    for (int frame = 0; frame < 200000; frame += 37) {
        ASSERT_EQ(a.valueAt(frame), b.valueAt(frame));
        largest = std::max(largest, std::fabs(a.valueAt(frame)));
    }
    // The scale brings the largest swing near the amplitude, never far beyond it.
    EXPECT_GT(largest, 20.0);
    EXPECT_LT(largest, 110.0);
}

// Octaves count while their frequency is below Nyquist, 22050 here, and up to numOvertones. From
// 15000 Hz the next would be 30000, so one remains; a start at 22050 itself gives none, and 0 Hz
// counts as one.
TEST(CoherentNoise, OctaveCounts)
{
    struct Case {
        double frequency;
        int numOvertones;
        double lacunarity;
        int octaves;
    };
    const Case cases[] = {
        { 5.0, 3, 2.0, 3 },
        { 0.0, 3, 2.0, 1 },
        { 15000.0, 5, 2.0, 1 },
        { 22050.0, 5, 2.0, 0 },
        // A lacunarity of 1 or less never reaches Nyquist: the count stops at numOvertones.
        { 5.0, 4, 1.0, 4 },
        { 5.0, 4, 0.5, 4 },
        { 5.0, 0, 2.0, 0 },
    };
    for (const Case& c : cases) {
        const CoherentNoiseGenerator noise(
            noiseRecord(c.frequency, c.numOvertones, c.lacunarity), 10.0, 1, 44100.0);
        EXPECT_EQ(noise.octaves(), c.octaves) << c.frequency << " " << c.numOvertones << " " << c.lacunarity;
    }
}

TEST(CoherentNoise, NoCurveGivesFiniteZero)
{
    // At Nyquist no octave is summed; at 0 Hz the coordinate stays at 0.
    for (const double frequency : { 0.0, 22050.0, 30000.0 }) {
        const CoherentNoiseGenerator noise(noiseRecord(frequency, 3, 2.0), 10.0, 3, 44100.0);
        // The comparison is exact, and NaN equals nothing, so a division by zero in the scaling
        // would fail here too.
        for (int frame : { 0, 1, 1000, 99999 })
            EXPECT_EQ(noise.valueAt(frame), 0.0) << frequency;
    }
}
