/*
 * Checks the linear mapping between values and pixels in both directions, with its defaults and
 * with empty ranges.
 */
#include "Views/Frequency/Request/AxisMapping.h"

#include <gtest/gtest.h>

TEST(AxisMapping, DefaultsMapValuesOntoThemselves)
{
    const AxisMapping m;
    for (double v : { -3.0, 0.0, 0.5, 7.25 }) {
        EXPECT_DOUBLE_EQ(m.valueToPixel(v), v);
        EXPECT_DOUBLE_EQ(m.pixelToValue(v), v);
    }
}

TEST(AxisMapping, RangesMapEndToEndAndBack)
{
    AxisMapping m;
    m.setRanges(1000.0, 5000.0, 0.0, 800.0);
    EXPECT_DOUBLE_EQ(m.extent, 4000.0);
    EXPECT_DOUBLE_EQ(m.valueToPixel(1000.0), 0.0);
    EXPECT_DOUBLE_EQ(m.valueToPixel(5000.0), 800.0);
    // 800 pixels over 4000 values make 0.2 per value, so pixel 400 is the middle value.
    EXPECT_DOUBLE_EQ(m.pixelToValue(400.0), 3000.0);
    EXPECT_DOUBLE_EQ(m.pixelToValue(m.valueToPixel(1234.5)), 1234.5);
}

TEST(AxisMapping, EmptySpansGiveZeroQuotients)
{
    struct Case {
        double a, b, p, q;
        double pixelsPerValue, valuesPerPixel;
    };
    // Just one span is empty in each case, yet both quotients must be 0. That avoids a division by
    // zero, and conversions then give the centre.
    for (const Case& c : { Case { 5, 5, 0, 100, 0, 0 }, Case { 0, 10, 50, 50, 0, 0 } }) {
        AxisMapping m;
        m.setRanges(c.a, c.b, c.p, c.q);
        EXPECT_EQ(m.pixelsPerValue, c.pixelsPerValue);
        EXPECT_EQ(m.valuesPerPixel, c.valuesPerPixel);
        EXPECT_DOUBLE_EQ(m.valueToPixel(123.0), m.centrePixel);
        EXPECT_DOUBLE_EQ(m.pixelToValue(77.0), m.centreValue);
    }
}
