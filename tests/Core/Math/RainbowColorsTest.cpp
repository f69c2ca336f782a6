/*
 * Checks a cyclic colour scale and the mapping of audible frequencies onto it, channel by channel
 * or by comparing whole colours. Whole-number positions, negative ones too, give the same colour.
 */
#include "Core/Math/RainbowColors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

void expectColor(const QColor& c, double r, double g, double b)
{
    constexpr double step = 1.0 / 65535; // QColor keeps 16 bits per channel
    EXPECT_NEAR(c.redF(), r, step);
    EXPECT_NEAR(c.greenF(), g, step);
    EXPECT_NEAR(c.blueF(), b, step);
    EXPECT_EQ(c.alphaF(), 1.0f);
}

TEST(RainbowColorsTest, SinebowAtKnownPositions)
{
    struct Case {
        double t, r, g, b;
    };
    const Case cases[] = {
        { 0.0, 1.0, 0.25, 0.25 },
        { 1.0, 1.0, 0.25, 0.25 },
        { -3.0, 1.0, 0.25, 0.25 },
        { 0.5, 0.0, 0.75, 0.75 },
        { 1.0 / 3.0, 0.25, 1.0, 0.25 },
        { 2.0 / 3.0, 0.25, 0.25, 1.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        expectColor(sinebowColor(c.t), c.r, c.g, c.b);
    }
}

TEST(RainbowColorsTest, LightColorRaisesByOctavesIntoTheBand)
{
    // 3.8e14 / 2^40 Hz lands on the lower band edge after 40 doublings.
    expectColor(lightColorForFrequency(3.8e14 / 1099511627776.0), 1.0, 0.25, 0.25);
    expectColor(lightColorForFrequency(5.8e14), 0.0, 0.75, 0.75);
    // Whole octaves apart means the same colour: 880 is one doubling of 440, and 440 * 1024 is
    // ten.
    EXPECT_EQ(lightColorForFrequency(440.0), lightColorForFrequency(880.0));
    EXPECT_EQ(lightColorForFrequency(440.0), lightColorForFrequency(440.0 * 1024));
}

TEST(RainbowColorsTest, LightColorOfNoFrequencyEndsAtTheBandEdge)
{
    // Doubling never lifts zero or a negative number into the band and leaves NaN and infinity as
    // they are, so these need a fixed result.
    for (double f :
        { 0.0, -440.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
        EXPECT_EQ(lightColorForFrequency(f), sinebowColor(0.0)) << f;
}

} // namespace
