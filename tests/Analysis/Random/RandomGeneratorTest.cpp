/*
 * Exercises the generators that createRNG returns for a seed, a kind, a mean and a deviation. The
 * parameterised tests run once per KindCase and check repeatability, the shape of the distribution
 * and fills with no elements. The plain tests pin which class is chosen and how the streams of
 * related generators compare. Seeds are fixed, so the statistical checks give the same outcome on
 * each run.
 */
#include "Analysis/Random/RandomGenerator.h"

#include "Analysis/Random/RNG_mtRand.h"
#include "Analysis/Random/RNG_mtRandDefault.h"
#include "Analysis/Random/RNG_std.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Moments {
    double mean;
    double deviation;
    double kurtosis;
};

// The first pass finds the mean, the second the central moments, each divided by n rather than n -
// 1. Kurtosis is the fourth moment over the squared variance: { 1, 3 } has mean 2, m2 = 1 and m4 =
// 1, giving deviation 1 and kurtosis 1. Empty or constant input would divide zero by zero.
template <typename T> Moments momentsOf(const std::vector<T>& values)
{
    double sum = 0.0;
    for (T v : values)
        sum += v;
    const double mean = sum / values.size();
    double m2 = 0.0;
    double m4 = 0.0;
    for (T v : values) {
        const double d = v - mean;
        m2 += d * d;
        m4 += d * d * d * d;
    }
    m2 /= values.size();
    m4 /= values.size();
    return { mean, std::sqrt(m2), m4 / (m2 * m2) };
}

struct KindCase {
    int kind;
    double mean;
    double deviation;
};

} // namespace

class RandomGeneratorKinds : public ::testing::TestWithParam<KindCase> { };

TEST_P(RandomGeneratorKinds, SameSeedRepeatsTheSequence)
{
    const KindCase& c = GetParam();
    auto first = createRNG(12345, c.kind, c.mean, c.deviation);
    auto second = createRNG(12345, c.kind, c.mean, c.deviation);
    auto other = createRNG(54321, c.kind, c.mean, c.deviation);
    std::vector<float> a(257);
    std::vector<float> b(257);
    std::vector<float> d(257);
    first->fill(a.data(), 257);
    second->fill(b.data(), 257);
    other->fill(d.data(), 257);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, d);
    // The double fills carry on from where the float fills stopped, so equality here also shows
    // that both generators advanced by the same amount.
    std::vector<double> x(100);
    std::vector<double> y(100);
    first->fill(x.data(), 100);
    second->fill(y.data(), 100);
    EXPECT_EQ(x, y);
}

TEST_P(RandomGeneratorKinds, ValuesAreNormalWithTheAskedMoments)
{
    const KindCase& c = GetParam();
    auto generator = createRNG(7, c.kind, c.mean, c.deviation);
    std::vector<float> floats(40000);
    std::vector<double> doubles(40000);
    generator->fill(floats.data(), static_cast<int>(floats.size()));
    generator->fill(doubles.data(), static_cast<int>(doubles.size()));
    for (const Moments& m : { momentsOf(floats), momentsOf(doubles) }) {
        // Bounds scale with the deviation so one factor suits each case. With 40000 values the
        // standard error of the mean is deviation / 200, so 0.03 is six standard errors.
        EXPECT_NEAR(m.mean, c.mean, 0.03 * c.deviation);
        EXPECT_NEAR(m.deviation, c.deviation, 0.02 * c.deviation);
        EXPECT_NEAR(m.kurtosis, 3.0, 0.15); // a normal, not a uniform (1.8), distribution
    }
}

TEST_P(RandomGeneratorKinds, EmptyFillChangesNothing)
{
    const KindCase& c = GetParam();
    auto generator = createRNG(99, c.kind, c.mean, c.deviation);
    auto fresh = createRNG(99, c.kind, c.mean, c.deviation);
    float untouched = 42.0f;
    generator->fill(&untouched, 0);
    generator->fill(&untouched, -5);
    EXPECT_EQ(untouched, 42.0f);
    float next = 0.0f;
    float expected = 0.0f;
    // Had either empty fill drawn from the engine, this value would be a later one than the fresh
    // generator's first.
    generator->fill(&next, 1);
    fresh->fill(&expected, 1);
    EXPECT_EQ(next, expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RandomGeneratorKinds,
    ::testing::Values(KindCase { 3, 0.0, 1.0 }, KindCase { 3, 3.0, 2.0 }, KindCase { 0, 0.0, 1.0 },
        KindCase { 0, -1.0, 0.5 }, KindCase { 1, 0.0, 2.0 }));

TEST(RandomGenerator, KindAndScalingChooseTheImplementation)
{
    EXPECT_NE(dynamic_cast<RNG_std*>(createRNG(1, 3, 0.0, 1.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<RNG_mtRandDefault*>(createRNG(1, 0, 0.0, 1.0).get()), nullptr);
    // Kind 7 ends in the same class as kind 0; the next two lines show that a deviation other than
    // 1 or a mean other than 0 selects the scaling class instead.
    EXPECT_NE(dynamic_cast<RNG_mtRandDefault*>(createRNG(1, 7, 0.0, 1.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<RNG_mtRand*>(createRNG(1, 0, 0.0, 2.0).get()), nullptr);
    EXPECT_NE(dynamic_cast<RNG_mtRand*>(createRNG(1, 0, 1.0, 1.0).get()), nullptr);
}

TEST(RandomGenerator, ScaledGeneratorSpreadsTheDefaultValues)
{
    auto unit = createRNG(5, 0, 0.0, 1.0);
    auto twice = createRNG(5, 0, 0.0, 2.0);
    std::vector<double> a(50);
    std::vector<double> b(50);
    unit->fill(a.data(), 50);
    twice->fill(b.data(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_DOUBLE_EQ(b[i], 2.0 * a[i]);
}

// If floats and doubles came from separate engines, four floats would leave the double stream at
// its start and both first doubles would be equal.
TEST(RandomGenerator, FloatAndDoubleFillsOfTheStandardKindShareTheEngine)
{
    auto mixed = createRNG(11, 3, 0.0, 1.0);
    auto doublesOnly = createRNG(11, 3, 0.0, 1.0);
    float f[4];
    mixed->fill(f, 4);
    double afterFloats[4];
    double fromStart[4];
    mixed->fill(afterFloats, 4);
    doublesOnly->fill(fromStart, 4);
    EXPECT_NE(afterFloats[0], fromStart[0]);
}
