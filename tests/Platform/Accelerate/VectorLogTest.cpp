/*
 * Compares the single-precision logarithm with std::log over the positive finite floats and at the
 * special values, then checks the array routines for natural log, base-ten log and decibels.
 * Accuracy over the range is counted in steps between neighbouring floats, which keeps the test
 * equally strict for tiny and huge results.
 */
#include "Platform/Accelerate/VectorLog.h"
#include "Platform/Accelerate/VectorOps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Distance in units in the last place between two finite floats of one sign.
std::int64_t ulpDistance(float a, float b)
{
    // For floats of one sign the bit patterns, read as integers, follow the order of magnitude, so
    // neighbours differ by 1. The 64-bit type keeps the subtraction from overflowing.
    const auto ia = std::int64_t(std::bit_cast<std::int32_t>(a));
    const auto ib = std::int64_t(std::bit_cast<std::int32_t>(b));
    return ia > ib ? ia - ib : ib - ia;
}

} // namespace

TEST(VectorLog, WithinTwoUlpOfTheLibraryOverTheFloatRange)
{
    // Every 4099th bit pattern of the positive finite floats, subnormals included.
    const std::uint32_t maxFinite = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
    // Stopping 4099 short of the largest pattern means the last step cannot run into infinity or
    // NaN.
    for (std::uint32_t bits = 1; bits <= maxFinite - 4099; bits += 4099) {
        const float x = std::bit_cast<float>(bits);
        const float expected = std::log(x);
        const float got = Accelerate::vectorLog(x);
        // Near zero a tiny error spans a huge number of float steps, so an absolute bound is used
        // when the expected log is 0.
        if (expected == 0.0f)
            ASSERT_LE(std::fabs(got), 1e-7f) << x;
        else
            ASSERT_LE(ulpDistance(got, expected), 2) << "x = " << x;
    }
    EXPECT_EQ(Accelerate::vectorLog(1.0f), 0.0f);
}

TEST(VectorLog, SpecialValuesFollowTheLibrary)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Accelerate::vectorLog(0.0f), -inf);
    EXPECT_EQ(Accelerate::vectorLog(-0.0f), -inf);
    EXPECT_EQ(Accelerate::vectorLog(inf), inf);
    EXPECT_TRUE(std::isnan(Accelerate::vectorLog(-1.0f)));
    EXPECT_TRUE(std::isnan(Accelerate::vectorLog(-inf)));
    EXPECT_TRUE(std::isnan(Accelerate::vectorLog(std::numeric_limits<float>::quiet_NaN())));
}

TEST(VectorLog, FloatVectorRoutinesUseItConsistently)
{
    const std::vector<float> x = {1e-30f, 1e-3f, 0.5f, 1.0f, 2.0f, 1000.0f, 3.0e38f};
    std::vector<float> ln(x.size()), lg(x.size()), db(x.size());
    Accelerate::vvlog(ln.data(), x.data(), x.size());
    Accelerate::vvlog10(lg.data(), x.data(), x.size());
    // With false the input counts as power: 10 * log10(x / 2), so 2 gives 0 dB and 1000 about 27
    // dB.
    Accelerate::vdbcon(x.data(), 2.0f, db.data(), x.size(), false);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // At x = 1 the relative part is zero, and the added constant alone sets the bound.
        EXPECT_NEAR(ln[i], std::log(x[i]), 1e-6f * std::fabs(std::log(x[i])) + 1e-7f);
        EXPECT_NEAR(lg[i], std::log10(x[i]), 1e-6f * std::fabs(std::log10(x[i])) + 1e-7f);
        EXPECT_NEAR(db[i], 10.0f * std::log10(x[i] / 2.0f), 1e-5f * std::fabs(std::log10(x[i])) + 1e-5f);
    }
}
