#include "Views/Time/Axes/TickStepper.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TickStepper, DecimalsForTable)
{
    struct Case {
        double x;
        int decimals;
    } cases[] = { { 10.0, 0 }, { 1.5, 0 }, { 1.0, 0 }, { 0.714, 1 }, { 0.5, 1 }, { 0.1, 1 }, { 0.05, 2 },
        { 0.01, 2 }, { 0.003, 3 }, { 0.0, 0 }, { -2.0, 0 }, { std::nan(""), 0 }, { INFINITY, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(TickStepper::decimalsFor(c.x), c.decimals) << c.x;
}

TEST(TickStepper, SetRangeKeepsOrZeroesOtherFields)
{
    TickStepper s;
    s.offset = 7;
    s.minorStep = 2.0;
    s.setRange(2.0, 2.5);
    EXPECT_EQ(s.rangeStart, 2.0);
    EXPECT_EQ(s.rangeWidth, 0.5);
    EXPECT_EQ(s.decimals, 1);
    EXPECT_EQ(s.offset, 7);
    s.setRange(0.0, 10.0, true);
    EXPECT_EQ(s.offset, 0);
    EXPECT_EQ(s.minorStep, 0.0);
    EXPECT_EQ(s.decimals, 0);
    EXPECT_EQ(s.rangeWidth, 10.0);
}

TEST(TickStepper, DecimalStepAsksForMoreDecimalsFirst)
{
    TickStepper s;
    s.setRange(0.0, 10.0);
    ASSERT_EQ(s.decimals, 0);
    EXPECT_FALSE(s.chooseDecimalStep(28, 400));
    EXPECT_EQ(s.decimals, 1);
    EXPECT_EQ(s.minorStep, 0.0);
    EXPECT_TRUE(s.chooseDecimalStep(28, 400));
    EXPECT_DOUBLE_EQ(s.minorStep, 0.1);
    EXPECT_EQ(s.mediumIndex, 5);
    EXPECT_EQ(s.majorCount, 10);
    EXPECT_EQ(s.decimals, 0);
    EXPECT_EQ(s.offset, 10);
}

TEST(TickStepper, DecimalStepTable)
{
    struct Case {
        double start, end;
        int spacing;
        double length;
        int decimalsAllowed;
        double minor;
        int medium, major, decimals, offset;
        double firstMinor;
    } cases[] = {
        // raw 0.3: half a unit with five minor ticks, no medium tick.
        { 0.0, 3.0, 30, 300, 1, 0.1, 100, 5, 1, 5, 0.0 },
        // A start before zero: the counter reaches 10 at value 0.
        { -0.25, 9.75, 28, 400, 1, 0.1, 5, 10, 0, 8, -0.2 },
        // Hundreds: raw 142.9 gives labels every 500 with minor ticks of 100.
        { 0.0, 2000.0, 28, 400, 0, 100.0, 100, 5, 0, 5, 0.0 },
        // A start between labels: first minor 1100, first label 1500.
        { 1050.0, 3050.0, 28, 400, 0, 100.0, 100, 5, 0, 1, 1100.0 },
        // Small values: raw 0.0025 gives labels every 0.005.
        { 0.0, 0.05, 40, 800, 3, 0.001, 100, 5, 3, 5, 0.0 },
    };
    for (const Case& c : cases) {
        TickStepper s;
        s.setRange(c.start, c.end);
        s.decimals = c.decimalsAllowed;
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        ASSERT_TRUE(s.chooseDecimalStep(c.spacing, c.length));
        EXPECT_NEAR(s.minorStep, c.minor, c.minor * 1e-9);
        EXPECT_EQ(s.mediumIndex, c.medium);
        EXPECT_EQ(s.majorCount, c.major);
        EXPECT_EQ(s.decimals, c.decimals);
        EXPECT_EQ(s.offset, c.offset);
        EXPECT_NEAR(s.firstMinor, c.firstMinor, 1e-9);
    }
}

TEST(TickStepper, TimeStepTable)
{
    // Ranges in minutes; minor steps in seconds; labelled step = minor * majorCount.
    struct Case {
        double startMin, endMin;
        int spacing;
        double length;
        double minorSeconds;
        int medium, major, decimals;
        double firstMinorSeconds;
    } cases[] = {
        // 2 minutes on 200 px, labels of 50 px: one-minute labels, medium ticks at 30 s.
        { 0.0, 2.0, 50, 200, 10.0, 3, 6, 0, 0.0 },
        // raw 0.4 min: 30-second labels with 10-second minor ticks.
        { 0.0, 2.0, 50, 250, 10.0, 100, 3, 0, 0.0 },
        // raw 0.1 min (6 s): 10-second labels, 1-second ticks, medium at 5 s.
        { 0.0, 1.0, 20, 200, 1.0, 5, 10, 0, 0.0 },
        // raw 0.04 min (2.4 s): 5-second labels.
        { 0.0, 0.4, 20, 200, 1.0, 100, 5, 0, 0.0 },
        // raw 0.01 min (0.6 s): 1-second labels, 0.1-second ticks.
        { 0.0, 0.1, 20, 200, 0.1, 5, 10, 0, 0.0 },
        // raw 0.004 min (0.24 s): half-second labels.
        { 0.0, 0.04, 20, 200, 0.1, 100, 5, 1, 0.0 },
        // raw 0.001 min (0.06 s): 0.1-second labels, 0.01-second ticks.
        { 0.0, 0.01, 20, 200, 0.01, 5, 10, 1, 0.0 },
        // raw 4 min: 5-minute labels with one-minute ticks.
        { 0.0, 40.0, 20, 200, 60.0, 100, 5, 0, 0.0 },
        // raw 10 min: 10-minute labels, medium at 5 minutes.
        { 0.0, 100.0, 20, 200, 60.0, 5, 10, 0, 0.0 },
        // A start inside the range: first minor tick at 70 s.
        { 1.1, 3.1, 50, 200, 10.0, 3, 6, 0, 70.0 },
    };
    for (const Case& c : cases) {
        TickStepper s;
        s.setRange(c.startMin, c.endMin);
        s.decimals = 3;
        SCOPED_TRACE(testing::Message() << c.startMin << ".." << c.endMin << " min on " << c.length);
        EXPECT_TRUE(s.chooseTimeStep(c.spacing, c.length));
        EXPECT_NEAR(s.minorStep, c.minorSeconds, c.minorSeconds * 1e-9);
        EXPECT_EQ(s.mediumIndex, c.medium);
        EXPECT_EQ(s.majorCount, c.major);
        EXPECT_EQ(s.decimals, c.decimals);
        EXPECT_NEAR(s.firstMinor, c.firstMinorSeconds, 1e-9);
    }
}

TEST(TickStepper, TimeStepOffsetPutsLabelsOnWholeMinutes)
{
    TickStepper s;
    s.setRange(1.1, 3.1);
    ASSERT_TRUE(s.chooseTimeStep(50, 200));
    // First minor at 70 s, first label at 120 s: five minor steps later the counter reaches 6.
    EXPECT_EQ(s.offset, 1);
    EXPECT_NEAR(s.firstMinor + (s.majorCount - s.offset) * s.minorStep, 120.0, 1e-9);
}

TEST(TickStepper, TimeStepReportsWhenMoreDecimalsAreNeeded)
{
    TickStepper s;
    s.setRange(0.0, 0.01);
    ASSERT_EQ(s.decimals, 2);
    s.decimals = 0;
    EXPECT_FALSE(s.chooseTimeStep(20, 200));
    EXPECT_EQ(s.decimals, 1);
    EXPECT_TRUE(s.chooseTimeStep(20, 200));
}

TEST(TickStepper, LabelWiderThanAxisGivesNoTicks)
{
    for (bool time : { false, true }) {
        TickStepper s;
        s.setRange(0.5, 10.0);
        s.decimals = 3;
        if (time)
            s.chooseTimeStep(500, 400);
        else
            EXPECT_TRUE(s.chooseDecimalStep(500, 400));
        EXPECT_TRUE(std::isnan(s.firstMinor)) << time;
    }
}

TEST(TickStepper, EmptyRangeIsHandledWithoutDecimalBlowUp)
{
    TickStepper s;
    s.setRange(3.0, 3.0);
    EXPECT_EQ(s.decimals, 0);
    EXPECT_TRUE(s.chooseDecimalStep(28, 400));
    EXPECT_EQ(s.minorStep, 0.0);
}
