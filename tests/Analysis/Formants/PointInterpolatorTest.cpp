/*
 * Checks a bank of values that move to their targets in equal steps. A test sets a target, ticks
 * and reads the values. The result of tick tells whether a further tick is needed, so the tick
 * that lands on the target returns false.
 */
#include "Analysis/Formants/PointInterpolator.h"

#include <gtest/gtest.h>

TEST(PointInterpolator, RampReachesItsTargetExactly)
{
    PointInterpolator ramps(2, 4);
    ramps.setCurrent(1, 5.0);
    ramps.setTarget(0, 1.0);
    const double expected[] = { 0.25, 0.5, 0.75, 1.0 };
    const bool running[] = { true, true, true, false };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ramps.tick(), running[k]);
        EXPECT_DOUBLE_EQ(ramps.value(0), expected[k]);
        EXPECT_EQ(ramps.value(1), 5.0);
    }
    EXPECT_EQ(ramps.value(0), 1.0);
    EXPECT_FALSE(ramps.isActive());
    EXPECT_FALSE(ramps.tick());
}

TEST(PointInterpolator, TargetLandsExactlyDespiteRounding)
{
    PointInterpolator ramps(1, 3);
    ramps.setCurrent(0, 0.1);
    ramps.setTarget(0, 0.7);
    while (ramps.tick()) { }
    EXPECT_EQ(ramps.value(0), 0.7);
}

TEST(PointInterpolator, NewTargetRestartsFromTheCurrentValue)
{
    PointInterpolator ramps(1, 2);
    ramps.setTarget(0, 4.0);
    ramps.tick();
    EXPECT_EQ(ramps.value(0), 2.0);
    // The value stands at 2.0, halfway to 4.0. The new ramp takes its full two steps from there,
    // so the next tick gives 1.0.
    ramps.setTarget(0, 0.0);
    ramps.tick();
    EXPECT_EQ(ramps.value(0), 1.0);
    // setCurrent stops the ramp where it is told.
    ramps.setCurrent(0, 9.0);
    EXPECT_FALSE(ramps.tick());
    EXPECT_EQ(ramps.value(0), 9.0);
}

TEST(PointInterpolator, IndicesOutsideTheBankAreIgnored)
{
    PointInterpolator ramps(1, 4);
    ramps.setTarget(1, 3.0);
    ramps.setCurrent(-1, 3.0);
    EXPECT_EQ(ramps.value(1), 0.0);
    EXPECT_EQ(ramps.value(-1), 0.0);
    EXPECT_FALSE(ramps.tick());
    // init resizes the bank but keeps the ramp length of 4, so one tick toward 8.0 gives 8 / 4 =
    // 2.0.
    ramps.init(3);
    EXPECT_TRUE(ramps.isActive());
    ramps.setTarget(2, 8.0);
    EXPECT_TRUE(ramps.tick());
    EXPECT_EQ(ramps.value(2), 2.0);
}

TEST(PointInterpolator, RampOfNoStepsJumps)
{
    PointInterpolator ramps(1, 0);
    ramps.setTarget(0, 3.0);
    EXPECT_EQ(ramps.value(0), 3.0);
    EXPECT_FALSE(ramps.tick());
    EXPECT_EQ(ramps.value(0), 3.0);
}
