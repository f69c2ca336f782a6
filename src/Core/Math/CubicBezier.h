#pragma once

#include <QPointF>

// A cubic Bezier curve from (0, 0) to (1, 1) with the inner control points (x1, y1)
// and (x2, y2), as used for easing.
class CubicBezier {
public:
    CubicBezier(double x1, double y1, double x2, double y2);

    // The curve point at the curve parameter t (not at an x coordinate).
    void pointAt(double t, QPointF& point) const;
    double yAt(double t) const;

private:
    // x0, y0, x1, y1, x2, y2, x3, y3
    double m_points[8];
};
