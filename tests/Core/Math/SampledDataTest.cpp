/*
 * Checks line fitting and differentiation of evenly spaced float samples against functions whose
 * slopes are known. Spans are half-open index pairs, and x is the index times the step.
 */
#include "Core/Math/SampledData.h"

#include <gtest/gtest.h>

namespace {

TEST(SampledDataTest, FitLineUsesAbsoluteIndices)
{
    std::vector<float> y(20);
    const double step = 0.5;
    // The line is 2x + 1 with x = step * i. The intercept must refer to index 0 of the whole
    // vector: counted from the start of span 5 to 9 it would be 6, not 1.
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = float(2.0 * step * double(i) + 1.0);
    const std::pair<int, int> spans[] = { { 0, 20 }, { 5, 9 }, { 18, 20 } };
    for (auto [first, end] : spans) {
        const auto [slope, intercept] = fitLine(y, first, end, step);
        EXPECT_NEAR(slope, 2.0, 1e-9) << first;
        EXPECT_NEAR(intercept, 1.0, 1e-9) << first;
    }
}

TEST(SampledDataTest, FitLineOfNoPointsOrOutsideTheValues)
{
    const std::vector<float> y { 1, 2, 3, 4 };
    // In turn: an empty span, a reversed one, one past the end and one before the start.
    const std::pair<int, int> spans[] = { { 2, 2 }, { 3, 1 }, { 0, 5 }, { -1, 3 } };
    for (auto [first, end] : spans)
        EXPECT_EQ(fitLine(y, first, end, 1.0), (std::pair { 0.0, 0.0 })) << first << " " << end;
}

TEST(SampledDataTest, FitLineLeastSquares)
{
    // Points (0,0), (1,1), (2,0), (3,1): slope 0.2, intercept 0.2.
    const auto [slope, intercept] = fitLine({ 0, 1, 0, 1 }, 0, 4, 1.0);
    EXPECT_NEAR(slope, 0.2, 1e-12);
    EXPECT_NEAR(intercept, 0.2, 1e-12);
}

TEST(SampledDataTest, DifferentiateBySize)
{
    struct Case {
        std::vector<float> y;
        double h;
        std::vector<float> expected;
    };
    // Inner values use central differences. With three or four values the ends are plain
    // differences, as 1 - 0 = 1 for { 0, 1, 4 }; from five on they follow x² exactly and start at
    // 0.
    const Case cases[] = {
        { {}, 1.0, {} }, { { 5 }, 1.0, { 0 } }, { { 1, 4 }, 0.5, { 6, 6 } },
        { { 0, 1, 4 }, 1.0, { 1, 2, 3 } }, { { 0, 1, 4, 9 }, 1.0, { 1, 2, 4, 5 } },
        { { 0, 1, 4, 9, 16 }, 1.0, { 0, 2, 4, 6, 8 } },
        { { 0, 0.25f, 1, 2.25f, 4, 6.25f }, 0.5, { 0, 1, 2, 3, 4, 5 } }, // x² at x = 0.5 i
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.size());
        // Starting too long and filled with -1 shows that the output is resized and overwritten.
        std::vector<float> out(9, -1.0f);
        differentiate(c.y, c.h, out);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-5) << i;
    }
}

TEST(SampledDataTest, DifferentiateEndsAreExactForCubics)
{
    std::vector<float> y;
    for (int i = 0; i < 8; ++i)
        y.push_back(float(i * i * i));
    std::vector<float> out;
    differentiate(y, 1.0, out);
    // A three-point end formula would give (4 * 1 - 8) / 2 = -2 here, so the ends must use more
    // points.
    EXPECT_NEAR(out.front(), 0.0, 1e-4);
    EXPECT_NEAR(out.back(), 3.0 * 49, 1e-3);
}

} // namespace
