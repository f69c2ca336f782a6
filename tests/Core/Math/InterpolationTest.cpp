#include "Core/Math/Interpolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InterpolationTest, QuinticHermiteMeetsItsEndPoints)
{
    const HermitePoint p0 { 2.0, 5.0, -1.0, 3.0 };
    const HermitePoint p1 { 4.0, -7.0, 2.0, 0.5 };
    EXPECT_DOUBLE_EQ(quinticHermite(p0, p1, 2.0), 5.0);
    EXPECT_DOUBLE_EQ(quinticHermite(p0, p1, 4.0), -7.0);
}

TEST(InterpolationTest, QuinticHermiteIsExactForQuintics)
{
    // y = x⁵ - 2x³ + x with its derivatives, interpolated over [-1, 1.5].
    auto y = [](double x) { return std::pow(x, 5) - 2 * std::pow(x, 3) + x; };
    auto yp = [](double x) { return 5 * std::pow(x, 4) - 6 * x * x + 1; };
    auto ypp = [](double x) { return 20 * std::pow(x, 3) - 12 * x; };
    const HermitePoint p0 { -1.0, y(-1.0), yp(-1.0), ypp(-1.0) };
    const HermitePoint p1 { 1.5, y(1.5), yp(1.5), ypp(1.5) };
    for (double x = -1.0; x <= 1.5; x += 0.1)
        EXPECT_NEAR(quinticHermite(p0, p1, x), y(x), 1e-12) << x;
}

TEST(InterpolationTest, CubicBSplineSegment)
{
    for (double t : { 0.0, 0.3, 1.0 })
        EXPECT_DOUBLE_EQ(cubicBSplineSegment(4.5, 4.5, 4.5, 4.5, t), 4.5);
    // Knot values (c0 + 4c1 + c2) / 6 and (c1 + 4c2 + c3) / 6 at the ends.
    EXPECT_DOUBLE_EQ(cubicBSplineSegment(0.0, 6.0, 12.0, 0.0, 0.0), 6.0);
    EXPECT_DOUBLE_EQ(cubicBSplineSegment(0.0, 6.0, 12.0, 0.0, 1.0), 9.0);
    // Linear control values are reproduced.
    EXPECT_DOUBLE_EQ(cubicBSplineSegment(0.0, 1.0, 2.0, 3.0, 0.25), 1.25);
}

} // namespace
