/*
 * Runs a table of inputs through the median, including an empty one, which gives 0, and even
 * counts, which average two values.
 */
#include "Core/Math/MedianOfValues.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MedianOfValues, MiddleValueOrMeanOfTheTwoMiddleOnes)
{
    struct Case {
        std::vector<float> values;
        double median;
    };
    const Case cases[] = {
        { {}, 0.0 },
        { { 3 }, 3.0 },
        { { 5, 1, 3 }, 3.0 },
        { { 4, 1, 3, 2 }, 2.5 },
        { { 7, 7, 7, 7 }, 7.0 },
        { { 9, -1, 4, 4, 0, 12 }, 4.0 },
        { { 440.5f, 220.25f }, 330.375 },
    };
    for (const Case& c : cases) {
        // The call works on a copy, so c.values still holds the size to compare with.
        std::vector<float> values = c.values;
        EXPECT_DOUBLE_EQ(medianOfValues(values), c.median);
        EXPECT_EQ(values.size(), c.values.size());
    }
}
