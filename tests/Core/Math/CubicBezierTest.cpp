/*
 * Checks a cubic Bezier curve from (0, 0) to (1, 1), given by its two inner control points,
 * against worked values and the Bernstein sum. Both yAt and pointAt take the curve parameter, not
 * x.
 */
#include "Core/Math/CubicBezier.h"

#include <gtest/gtest.h>

namespace {

TEST(CubicBezierTest, EasingCurveValues)
{
    const CubicBezier ease(0.25, 0.1, 0.25, 1.0);
    EXPECT_DOUBLE_EQ(ease.yAt(0.0), 0.0);
    EXPECT_DOUBLE_EQ(ease.yAt(1.0), 1.0);
    EXPECT_DOUBLE_EQ(ease.yAt(0.5), 0.5375);

    QPointF p;
    ease.pointAt(0.5, p);
    // x = 3·0.25·0.5·0.25 + 3·0.5·0.25·0.25 + 0.125
    EXPECT_DOUBLE_EQ(p.x(), 0.3125);
    EXPECT_DOUBLE_EQ(p.y(), 0.5375);
}

TEST(CubicBezierTest, MatchesTheBernsteinForm)
{
    const CubicBezier curve(0.9, -0.4, 0.1, 1.7);
    // The step 0.125 is exact in binary, so the loop does reach t = 1.
    for (double t = 0.0; t <= 1.0; t += 0.125) {
        const double u = 1 - t;
        QPointF p;
        curve.pointAt(t, p);
        EXPECT_NEAR(p.x(), 3 * u * u * t * 0.9 + 3 * u * t * t * 0.1 + t * t * t, 1e-15);
        EXPECT_NEAR(p.y(), 3 * u * u * t * -0.4 + 3 * u * t * t * 1.7 + t * t * t, 1e-15);
    }
}

} // namespace
