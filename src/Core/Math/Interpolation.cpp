/*
 * Evaluates two polynomial pieces: one meets value, slope and second derivative at both ends, the
 * other blends four control values without generally passing through them.
 */
#include "Core/Math/Interpolation.h"

double quinticHermite(const HermitePoint& p0, const HermitePoint& p1, double x)
{
    const auto [x0, y0, yp0, ypp0] = p0;
    const auto [x1, y1, yp1, ypp1] = p1;
    // Also covers x0 == x1 at that point, where h = 0 would give 0 / 0.
    if (x == x1)
        return y1;
    const double h = x1 - x0;
    const double t = (x - x0) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (1 - t3 * (10 - 15 * t + 6 * t2)) * y0 + t * (1 - 6 * t2 + 8 * t3 - 3 * t2 * t2) * yp0 * h
        + t2 * (1 - 3 * t + 3 * t2 - t3) * ypp0 * h * h / 2
        + t3
        * ((1 - 2 * t + t2) * ypp1 * h * h / 2 + (-4 + 7 * t - 3 * t2) * yp1 * h
            + (10 - 15 * t + 6 * t2) * y1);
}

double cubicBSplineSegment(double c0, double c1, double c2, double c3, double t)
{
    // The weights sum to 6; at t = 0 they are 1, 4, 1, 0.
    return ((c0 + 4 * c1 + c2) + t * (3 * c2 - 3 * c0) + t * t * (3 * c0 - 6 * c1 + 3 * c2)
               + t * t * t * (-c0 + 3 * c1 - 3 * c2 + c3))
        / 6;
}
