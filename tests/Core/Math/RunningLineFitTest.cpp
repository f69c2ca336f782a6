/*
 * Feeds pairs into a running least-squares fit, one by one or from arrays, and reads its public
 * sums and results. Slope and intercept stay 0 until three pairs with differing x are in.
 */
#include "Core/Math/RunningLineFit.h"

#include <gtest/gtest.h>

namespace {

TEST(RunningLineFit, FitsOnceThreePairsAreIn)
{
    RunningLineFit fit;
    fit.add(0, 1);
    fit.add(1, 3);
    EXPECT_EQ(fit.slope, 0);
    EXPECT_EQ(fit.intercept, 0);
    fit.add(2, 5);
    EXPECT_EQ(fit.count, 3);
    EXPECT_DOUBLE_EQ(fit.slope, 2);
    EXPECT_DOUBLE_EQ(fit.intercept, 1);
}

TEST(RunningLineFit, LeastSquaresOfNoisyPairs)
{
    const double x[] = { 0, 1, 2, 3 };
    const double y[] = { 0, 1, 1, 3 };
    const RunningLineFit fit = RunningLineFit::fromArrays(x, y, 4);
    EXPECT_EQ(fit.count, 4);
    // The sums are x 6, y 5, xy 12 and x² 14, so the slope is (4 * 12 - 6 * 5) / (4 * 14 - 6 * 6)
    // = 18 / 20.
    EXPECT_DOUBLE_EQ(fit.slope, 0.9);
    EXPECT_NEAR(fit.intercept, -0.1, 1e-12);
}

TEST(RunningLineFit, SameXGivesNoSlope)
{
    // With every x equal to 4 the denominator is 3 * 48 - 12 * 12 = 0.
    RunningLineFit vertical;
    for (double y : { 1.0, 2.0, 3.0 })
        vertical.add(4, y);
    EXPECT_EQ(vertical.count, 3);
    EXPECT_EQ(vertical.slope, 0);
    EXPECT_EQ(vertical.intercept, 0);
}

TEST(RunningLineFit, ResetAndEmptyArrays)
{
    RunningLineFit fit;
    for (double x : { 1.0, 2.0, 3.0 })
        fit.add(x, 2 * x);
    fit.reset();
    EXPECT_EQ(fit.count, 0);
    EXPECT_EQ(fit.sumX, 0);
    EXPECT_EQ(fit.sumXY, 0);
    EXPECT_EQ(fit.slope, 0);
    const RunningLineFit empty = RunningLineFit::fromArrays(nullptr, nullptr, 0);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.sumY, 0);
    EXPECT_EQ(empty.intercept, 0);
}

} // namespace
