/*
 * Checks where the partials of a tone lie and how loud each one is. A spacing policy made from the
 * options counts the partials under a frequency limit and moves an array of angular frequencies
 * from partial to partial. The amplitude laws fill a vector with one factor per partial and return
 * how many they kept.
 */
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Render/AmplitudeLaw.h"
#include "ToneGenerator/Render/SpacingPolicy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SoundGeneratorPolicies;

namespace {

Options::ToneGeneratorOptions spacing(int type, double lacunarity = 2.0, double addFactor = 1.0)
{
    Options::ToneGeneratorOptions options;
    options.overtoneSpacingType = type;
    options.lacunarity = lacunarity;
    options.addFactor = addFactor;
    return options;
}

} // namespace

// Type 0 uses whole multiples: 200 * 110 = 22000 fits, but 200 * 110.25 is the limit itself, so
// 199 remain. Type 1 doubles: 100 * 2^7 = 12800 is the eighth and last. Type 3 adds half the
// fundamental each time, and 100 + 439 * 50 reaches 22050 at partial 440.
TEST(Spacing, CountsPartialsStrictlyBelowTheLimit)
{
    struct Case {
        int type;
        double lacunarity;
        double addFactor;
        double f0;
        uint32_t count;
    };
    const Case cases[] = {
        { 0, 2.0, 1.0, 110.0, 200 },
        { 0, 2.0, 1.0, 100.0, 220 },
        { 0, 2.0, 1.0, 110.25, 199 },
        { 1, 2.0, 1.0, 100.0, 8 },
        { 2, 1.0, 1.0, 100.0, 1 }, // "Multiply by:" 1 renders the fundamental alone
        { 3, 2.0, 0.5, 100.0, 439 }, // partial 440 would lie at the limit itself
        { 0, 2.0, 1.0, 0.0, 0 }, // a fundamental of 0 from a file gives no partial
        { 0, 2.0, 1.0, -5.0, 0 },
    };
    for (const Case& c : cases) {
        const auto policy = SpacingPolicy::create(spacing(c.type, c.lacunarity, c.addFactor));
        EXPECT_EQ(policy->countBelow(c.f0, 22050.0), c.count) << c.type << " " << c.f0;
    }
}

TEST(Spacing, AdvanceAndDirectAgree)
{
    for (const auto& options : { spacing(0), spacing(1), spacing(2, 1.5), spacing(3, 2.0, 0.5) }) {
        auto policy = SpacingPolicy::create(options);
        std::vector<double> omega(64);
        for (std::size_t i = 0; i < omega.size(); ++i)
            omega[i] = 0.01 + 0.0001 * double(i);
        // The policy changes omega in place through the pointer set below, so the starting values
        // are copied first.
        const std::vector<double> fundamental = omega;
        policy->setOmega(omega.data());
        policy->prepare(64);
        for (uint32_t partial = 2; partial <= 6; ++partial) {
            // Each advance builds on the partial before it, so the loop must take the partials in
            // order from 2. direct() needs only the partial number.
            policy->advance(32); // the first half by steps, the second straight from the fundamental
            policy->direct(32, 32, partial);
            // The halves start from different fundamentals, so the second is scaled to the first.
            // For type 0 and partial 3, 0.0396 * 0.01 / 0.0132 gives 0.03, the value reached by
            // steps.
            for (std::size_t i = 0; i < 32; ++i)
                ASSERT_NEAR(omega[i], omega[i + 32] * fundamental[i] / fundamental[i + 32], 1e-12)
                    << options.overtoneSpacingType << " partial " << partial;
            EXPECT_NEAR(omega[0], policy->frequencyOf(partial, fundamental[0]), 1e-12);
        }
    }
}

TEST(AmplitudeLaws, FollowTheirLaws)
{
    struct Case {
        int spacingType;
        int amplitudeType;
        double delta;
        std::vector<double> expected;
    };
    const Case cases[] = {
        { 0, 2, -6.02, { 1.0, 1.0 / 2, 1.0 / 3, 1.0 / 4 } },
        { 1, 0, -6.02, { 1.0, 0.5, 0.25, 0.125 } },
        { 0, 3, -6.02, { 1.0, 1.0, 1.0, 1.0 } },
        { 0, 1, -6.0,
            { 1.0, std::pow(10.0, -6.0 / 20), std::pow(10.0, -12.0 / 20), std::pow(10.0, -18.0 / 20) } },
    };
    // The tolerance of 2e-4 is there because -6.02 dB is not exactly one half: 10^(-6.02 / 20) is
    // about 0.50003.
    for (const Case& c : cases) {
        Options::ToneGeneratorOptions options = spacing(c.spacingType);
        options.overtoneAmplitudeType = c.amplitudeType;
        options.harmonicAmplitudeDelta = c.delta;
        std::vector<double> amplitudes;
        ASSERT_EQ(AmplitudeLaw::fill(options, 4, false, amplitudes), 4u);
        for (std::size_t h = 0; h < 4; ++h)
            EXPECT_NEAR(amplitudes[h], c.expected[h], 2e-4) << c.amplitudeType << " h " << h;
    }
}

TEST(AmplitudeLaws, DecibelsPerOvertoneStopBefore144DbAndSumsScaleToOne)
{
    Options::ToneGeneratorOptions options;
    options.overtoneAmplitudeType = 1;
    options.harmonicAmplitudeDelta = 6.0;
    std::vector<double> amplitudes;
    // Partial h lies h * 6 dB from the first. Partial 23 is at 138 dB and stays, partial 24 would
    // reach 144 dB, so 24 of the 100 are kept. The true argument asks for the sum to be scaled to
    // 1.
    ASSERT_EQ(AmplitudeLaw::fill(options, 100, true, amplitudes), 24u);
    double sum = 0.0;
    for (const double a : amplitudes)
        sum += a;
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // A positive step makes the top partial the loudest.
    EXPECT_GT(amplitudes.back(), amplitudes.front());

    options.overtoneAmplitudeType = 4;
    options.customAmplitudes = { 0.5, 0.0, 0.25 };
    // The vector still holds the 24 values from before and must end up with exactly 5. Partials
    // beyond the three custom amplitudes get 0.
    ASSERT_EQ(AmplitudeLaw::fill(options, 5, false, amplitudes), 5u);
    EXPECT_EQ(amplitudes, (std::vector<double> { 0.5, 0.0, 0.25, 0.0, 0.0 }));
}
