/*
 * Exercises the array routines for extremes, decibels, arithmetic, split-complex conversion, log
 * and exp. The first three tests use short inputs whose results can be worked by hand. The last
 * one runs many lengths with special values mixed in and demands the same bits as the scalar
 * expression, so an element's result may not depend on its position in the array.
 */
#include "Platform/Accelerate/VectorOps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

TEST(VectorOps, MinimumAndMaximumGiveTheFirstIndex)
{
    // 7 stands at indices 2 and 3 and -2 at 1 and 4; on a tie the lower index has to be returned.
    const std::vector<float> a = { 3.0f, -2.0f, 7.0f, 7.0f, -2.0f };
    float value = 0.0f;
    std::size_t index = 99;
    Accelerate::maxvi(a.data(), a.size(), value, index);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(index, 2u);
    Accelerate::minvi(a.data(), a.size(), value, index);
    EXPECT_EQ(value, -2.0f);
    EXPECT_EQ(index, 1u);
    // An empty array still writes both outputs, replacing the -2 and 1 left by the call above.
    // Index 0 then names no element, so a caller must check the count itself.
    Accelerate::maxvi(a.data(), 0, value, index);
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(index, 0u);
}

TEST(VectorOps, DecibelsOfPowersAndAmplitudes)
{
    const std::vector<double> a = { 1.0, 10.0, 0.01 };
    std::vector<double> db(a.size());
    // With false the values are powers, 10 * log10(a / reference), so 0.01 gives -20 dB.
    Accelerate::vdbcon(a.data(), 1.0, db.data(), a.size(), false);
    EXPECT_NEAR(db[1], 10.0, 1e-12);
    EXPECT_NEAR(db[2], -20.0, 1e-12);
    // With true they are amplitudes, 20 * log10(a / reference), so 1 against 10 gives -20 dB.
    Accelerate::vdbcon(a.data(), 10.0, db.data(), a.size(), true);
    EXPECT_NEAR(db[0], -20.0, 1e-12);
    EXPECT_NEAR(db[1], 0.0, 1e-12);
}

TEST(VectorOps, ArithmeticAndConversions)
{
    const std::vector<float> a = { 1.0f, 2.0f, 3.0f };
    const std::vector<float> b = { 4.0f, -5.0f, 6.0f };
    // 4 - 10 + 18 = 12, exact in float, as are the halves and quarters below, so plain equality
    // works.
    EXPECT_EQ(Accelerate::dotpr(a.data(), b.data(), a.size()), 12.0f);
    std::vector<float> c(3);
    Accelerate::vsmul(a.data(), 0.5f, c.data(), 3);
    EXPECT_EQ(c, (std::vector<float> { 0.5f, 1.0f, 1.5f }));
    Accelerate::vramp(1.0f, 0.25f, c.data(), 3);
    EXPECT_EQ(c, (std::vector<float> { 1.0f, 1.25f, 1.5f }));

    const std::vector<float> interleaved = { 1, 2, 3, 4 };
    std::vector<float> re(2), im(2), back(4), magnitudes(2);
    // The count is in complex pairs, not floats: four floats make two pairs, re {1, 3} and im {2,
    // 4}.
    Accelerate::ctoz(interleaved.data(), Accelerate::SplitComplex<float> { re.data(), im.data() }, 2);
    EXPECT_EQ(re, (std::vector<float> { 1, 3 }));
    // Squared magnitudes without a root: 1 + 4 = 5 and 9 + 16 = 25.
    Accelerate::zvmags<float>({ re.data(), im.data() }, magnitudes.data(), 2);
    EXPECT_EQ(magnitudes, (std::vector<float> { 5, 25 }));
    Accelerate::ztoc<float>({ re.data(), im.data() }, back.data(), 2);
    EXPECT_EQ(back, interleaved);

    std::vector<double> x = { 0.5, 1.0, 2.0 }, y(3);
    Accelerate::vvlog(y.data(), x.data(), 3);
    Accelerate::vvexp(y.data(), y.data(), 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(y[i], x[i], 1e-15);
}

TEST(VectorOps, FloatRoutinesGiveTheScalarResultsBitForBit)
{
    // Lengths around the vector widths and blocks, with the special values among them.
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // The fixed seed gives the same engine sequence on each run.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> exponent(-40.0f, 38.0f);
    for (std::size_t n : { 0u, 1u, 3u, 7u, 8u, 9u, 31u, 32u, 33u, 100u, 1027u }) {
        std::vector<float> a(n), b(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Values run from about 1e-40, which is subnormal, to 1e38. With b reaching about
            // -3e9, some products can overflow to infinity.
            a[i] = std::pow(10.0f, exponent(random));
            b[i] = -std::pow(10.0f, exponent(random) / 4.0f);
        }
        // Index 5 needs at least six elements, so the shortest lengths keep their random values.
        if (n > 5) {
            a[1] = 0.0f;
            a[2] = inf;
            a[3] = nan;
            a[4] = -1.0f;
            a[5] = 1e-42f;
        }
        std::vector<float> log(n), product(n), scaled(n);
        Accelerate::vvlog(log.data(), a.data(), n);
        Accelerate::vmul(a.data(), b.data(), product.data(), n);
        Accelerate::vsmul(a.data(), 0.37f, scaled.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            // Comparing bits lets equal NaNs pass, which float equality would reject, and tells -0
            // from 0: a[1] times a negative b gives -0.
            EXPECT_EQ(std::bit_cast<uint32_t>(log[i]), std::bit_cast<uint32_t>(Accelerate::vectorLog(a[i])))
                << n << " " << i;
            EXPECT_EQ(std::bit_cast<uint32_t>(product[i]), std::bit_cast<uint32_t>(a[i] * b[i]))
                << n << " " << i;
            EXPECT_EQ(std::bit_cast<uint32_t>(scaled[i]), std::bit_cast<uint32_t>(a[i] * 0.37f))
                << n << " " << i;
        }
    }
}
