#include "Analysis/Spectrum/HarmonicSalience.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kSize = 1024;
constexpr double kRate = 10240.0; // 10 Hz per bin

} // namespace

TEST(HarmonicSalience, RanksTheTrueFundamentalOfAHarmonicSeriesFirst)
{
    std::vector<float> power(kSize / 2, 1e-9f);
    for (int k = 1; k <= 8; ++k)
        power[static_cast<std::size_t>(20 * k)] = static_cast<float>(1.0 / k); // 200 Hz and harmonics
    HarmonicSalience salience;
    salience.setup(kSize, power.data(), kRate);
    const double truth = salience.salience(5, 200.0);
    for (double candidate : { 100.0, 150.0, 210.0, 300.0, 400.0, 66.7 })
        EXPECT_GT(truth, salience.salience(5, candidate)) << candidate;
}

TEST(HarmonicSalience, LevelsAreWeightedOffsetAndFloored)
{
    std::vector<float> ones(kSize / 2, 1.0f); // 0 dB everywhere
    std::vector<float> zeros(kSize / 2, 0.0f); // the floor everywhere
    struct Case {
        const std::vector<float>* power;
        float offset;
        int harmonics;
        double fundamental;
        double expected;
    };
    const Case cases[] = {
        { &ones, 0.0f, 1, 100.0, 120.0 }, { &ones, 0.0f, 2, 100.0, 120.0 + 120.0 * 11.0 / 12.0 },
        { &ones, -10.0f, 1, 100.0, 110.0 }, { &ones, -90.0f, 1, 100.0, 60.0 }, // offset below the floor
        { &zeros, 0.0f, 1, 100.0, 60.0 }, // log of 0 lands on the floor, not at minus infinity
        { &ones, 0.0f, 0, 100.0, 0.0 }, { &ones, 0.0f, -3, 100.0, 0.0 },
        { &ones, 0.0f, 1, 5115.0, 0.0 }, // bin 512 is past the usable bins
        { &ones, 0.0f, 2, 2560.0, 120.0 }, // the second harmonic falls off the end
        { &ones, 0.0f, 1, -100.0, 0.0 }, // no bins below 0
    };
    HarmonicSalience salience;
    for (const Case& c : cases) {
        salience.setup(kSize, c.power->data(), kRate);
        salience.setOffset(c.offset);
        EXPECT_NEAR(salience.salience(c.harmonics, c.fundamental), c.expected, 1e-4)
            << c.harmonics << " x " << c.fundamental << " offset " << c.offset;
    }
}

TEST(HarmonicSalience, HarmonicsPastTheTwelfthLowerTheSum)
{
    std::vector<float> ones(kSize / 2, 1.0f);
    HarmonicSalience salience;
    salience.setup(kSize, ones.data(), kRate);
    EXPECT_NEAR(salience.salience(13, 20.0), salience.salience(12, 20.0), 1e-9);
    EXPECT_LT(salience.salience(14, 20.0), salience.salience(13, 20.0));
}
