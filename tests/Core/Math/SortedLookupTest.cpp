/*
 * Exercises small numeric helpers, each with its own table or calls: searching and inserting in
 * sorted vectors, decimal rounding, tolerant comparison, date order, line crossing and reversal of
 * two-channel frames. The cases centre on the edges, such as empty input, ties, NaN and parallel
 * lines.
 */
#include "Core/Math/SortedLookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ::testing::ElementsAre;

TEST(SortedLookup, LowerBoundAndNearestIndex)
{
    const std::vector<double> sorted { 1, 2, 3 };
    // The lower bound is the first element not less than the value, but stops at the last index: 9
    // gives 2, not 3. For 2.4 it is index 2, while the nearest element is at index 1.
    const struct {
        double value;
        uint32_t lower;
        uint32_t nearest;
    } cases[] = {
        { 2, 1, 1 },
        { 2.4, 2, 1 },
        { 2.5, 2, 2 }, // a tie goes up
        { 2.6, 2, 2 },
        { 0, 0, 0 },
        { 9, 2, 2 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lowerBoundIndex(sorted, c.value), c.lower) << c.value;
        EXPECT_EQ(nearestIndex(sorted, c.value), c.nearest) << c.value;
    }
    EXPECT_EQ(lowerBoundIndex({}, 1), 0u);
    EXPECT_EQ(nearestIndex({}, 1), 0u);
}

TEST(SortedLookup, InsertSortedUnique)
{
    std::vector<int32_t> values { 1, 5, 9 };
    insertSortedUnique(values, 5);
    EXPECT_THAT(values, ElementsAre(1, 5, 9));
    insertSortedUnique(values, 6);
    insertSortedUnique(values, 10);
    insertSortedUnique(values, -1);
    EXPECT_THAT(values, ElementsAre(-1, 1, 5, 6, 9, 10));
}

TEST(SortedLookup, DecimalsForDifference)
{
    // The expected count is how many tenfold steps lift the difference to 1 or more: 0.05 goes to
    // 0.5, then 5, so 2.
    const struct {
        double a;
        double b;
        int decimals;
    } cases[] = {
        { 1, 1.05, 2 }, { 1, 1.1, 1 }, { 3, 3, 0 }, { 1, 2.5, 0 }, { 0, 0.0001, 4 },
        { 0, std::numeric_limits<double>::infinity(), 0 },
        { 0, std::numeric_limits<double>::quiet_NaN(), 0 }, // must not loop forever
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalsForDifference(c.a, c.b), c.decimals) << c.a << " " << c.b;
}

TEST(SortedLookup, RoundToDecimals)
{
    EXPECT_EQ(roundToDecimals(1.005, 2), 1.0); // 1.005 * 100 is 100.49999999999999
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.13);
    // Halves go away from zero.
    EXPECT_EQ(roundToDecimals(-1.5, 0), -2.0);
    // Negative places round left of the decimal point: 1234 / 100 = 12.34 becomes 12, then 1200.
    EXPECT_EQ(roundToDecimals(1234.0, -2), 1200.0);
}

TEST(SortedLookup, NearlyEqual)
{
    EXPECT_TRUE(nearlyEqual(1.0f, 1.0000001f, 0));
    EXPECT_FALSE(nearlyEqual(1.0f, 1.001f, 0));
    EXPECT_TRUE(nearlyEqual(1.0f, 1.001f, 5));
    // A difference of about 1e-7 passes next to 1, yet 1e-30 fails next to 0, so the tolerance is
    // no fixed amount.
    for (int exponent : { -3, 0, 5 })
        EXPECT_FALSE(nearlyEqual(0.0f, 1e-30f, exponent)) << exponent;
    EXPECT_TRUE(nearlyEqual(0.0f, 0.0f, 0));
    EXPECT_FALSE(nearlyEqual(std::nanf(""), std::nanf(""), 30));
}

TEST(SortedLookup, CompareDates)
{
    // The month decides before the day, although 29 is greater than 1.
    EXPECT_EQ(compareDates(2024, 2, 29, 2024, 3, 1), -1);
    EXPECT_EQ(compareDates(2024, 3, 1, 2024, 2, 29), 1);
    EXPECT_EQ(compareDates(2023, 12, 31, 2023, 12, 31), 0);
    EXPECT_EQ(compareDates(2025, 1, 1, 2024, 12, 31), 1);
}

TEST(SortedLookup, SegmentIntersection)
{
    double x = -7;
    double y = -7;
    EXPECT_TRUE(segmentIntersection(0, 0, 2, 2, 0, 2, 2, 0, x, y));
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);

    x = y = -7;
    // Both lines have slope 1 and never meet, so the outputs keep their markers.
    EXPECT_FALSE(segmentIntersection(0, 0, 1, 1, 0, 1, 1, 2, x, y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -7);

    // The lines y = x and y = 3 - x meet at 1.5, outside both segments: the result is false, yet
    // the point is still written.
    EXPECT_FALSE(segmentIntersection(0, 0, 1, 1, 3, 0, 4, -1, x, y));
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 1.5);
}

TEST(SortedLookup, ReverseFrames)
{
    std::vector<float> frames { 1, 2, 3, 4, 5, 6 };
    // The count is in frames of two floats, so six floats are three frames; each pair keeps its
    // inner order.
    reverseFrames(frames.data(), 3);
    EXPECT_THAT(frames, ElementsAre(5, 6, 3, 4, 1, 2));
    std::vector<float> even { 1, 2, 3, 4 };
    reverseFrames(even.data(), 2);
    EXPECT_THAT(even, ElementsAre(3, 4, 1, 2));
    std::vector<float> one { 1, 2 };
    reverseFrames(one.data(), 1);
    reverseFrames(nullptr, 0);
    EXPECT_THAT(one, ElementsAre(1, 2));
}

} // namespace
