#pragma once

#include <array>

// x, y, first derivative, second derivative
using HermitePoint = std::array<double, 4>;

// The quintic Hermite interpolant between p0 and p1 at x.
double quinticHermite(const HermitePoint& p0, const HermitePoint& p1, double x);

// The uniform cubic B-spline of four control values at t in [0, 1].
double cubicBSplineSegment(double c0, double c1, double c2, double c3, double t);
