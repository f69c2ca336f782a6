/*
 * Compares a seeded generator with references that share its seed: a std::mt19937 loaded with the
 * same state words, or a second MTRand. Calls on one object advance its state, so two generators
 * are drawn in step and their later raw outputs show whether they used up the same amount. The
 * statistical tests use fixed seeds and therefore repeat exactly.
 */
#include "Core/Math/MTRand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace {

// The standard library's MT19937 started from the state that the seeding
// lays down checks the twist and the tempering independently.
std::mt19937 standardTwisterWithSeedState(uint32_t s)
{
    std::ostringstream state;
    for (int i = 0; i < MTRand::kStateSize; ++i) {
        // The high half comes from s and the low half from the top of 69069 * s, modulo 2^32. For
        // s = 1 that is 0 and 69069 >> 16 = 1, so the first word is 1.
        state << ((s & 0xFFFF0000u) | ((69069u * s) >> 16)) << ' ';
        s = 69069u * (69069u * s + 1u) + 1u;
    }
    state << MTRand::kStateSize; // position: regenerate before the first output
    std::mt19937 twister;
    std::istringstream in(state.str());
    in >> twister;
    return twister;
}

TEST(MTRand, MatchesTheStandardTwisterFromItsSeedState)
{
    for (uint32_t seed : { 0u, 1u, 4357u, 0xFFFFFFFFu }) {
        MTRand random(seed);
        std::mt19937 reference = standardTwisterWithSeedState(seed);
        for (int i = 0; i < 2000; ++i) // beyond one regeneration of the state
            ASSERT_EQ(random.randInt(), reference()) << "seed " << seed << " output " << i;
    }
}

TEST(MTRand, SameSeedSameSequenceAndReseedRestarts)
{
    MTRand a(12345);
    MTRand b(12345);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.randInt(), b.randInt());
    const uint32_t first = MTRand(99).randInt();
    a.seed(99);
    EXPECT_EQ(a.randInt(), first);
}

TEST(MTRand, UniformStaysInTheClosedUnitInterval)
{
    MTRand random(7);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const double value = random.rand();
        ASSERT_GE(value, 0.0);
        ASSERT_LE(value, 1.0);
        sum += value;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(MTRand, NormalPairsHandOutTheCachedSecondDeviate)
{
    MTRand twice(5);
    MTRand once(5);
    const double first = twice.randNorm();
    const double second = twice.randNorm();
    EXPECT_EQ(once.randNorm(), first);
    EXPECT_NE(first, second);
    // The second deviate drew no uniforms of its own.
    EXPECT_EQ(twice.randInt(), once.randInt());
}

TEST(MTRand, ReseedDropsTheCachedDeviate)
{
    MTRand random(5);
    // One deviate of the pair is still cached here; if seed() kept it, the next call would return
    // it instead of the first deviate of the new sequence.
    random.randNorm();
    random.seed(5);
    EXPECT_EQ(random.randNorm(), MTRand(5).randNorm());
}

TEST(MTRand, NormalDeviatesHaveUnitSpread)
{
    MTRand random(2024);
    const int n = 200000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < n; ++i) {
        const double value = random.randNorm();
        ASSERT_TRUE(std::isfinite(value));
        sum += value;
        squares += value * value;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.01);
}

TEST(MTRand, DefaultSeedsDifferWithinOneTick)
{
    const std::time_t t = 1700000000;
    const std::clock_t c = 1234;
    // Both arguments are equal, so only something kept between the calls can make the results
    // differ.
    EXPECT_NE(MTRand::hash(t, c), MTRand::hash(t, c));
    MTRand a;
    MTRand b;
    EXPECT_NE(a.randInt(), b.randInt());
}

} // namespace
