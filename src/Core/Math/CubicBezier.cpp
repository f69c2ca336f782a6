/*
 * Evaluates the curve by repeated linear interpolation, separately for x (even indices of
 * m_points) and y (odd indices).
 */
#include "Core/Math/CubicBezier.h"

namespace {

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// de Casteljau's construction on one coordinate of the four control points.
double casteljau(double p0, double p1, double p2, double p3, double t)
{
    // Three rounds reduce four values to one: 0, 0, 1, 1 at t = 0.5 give 0, 0.5, 1, then 0.25,
    // 0.75, then 0.5.
    const double a = lerp(p0, p1, t);
    const double b = lerp(p1, p2, t);
    const double c = lerp(p2, p3, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

} // namespace

CubicBezier::CubicBezier(double x1, double y1, double x2, double y2)
    : m_points { 0.0, 0.0, x1, y1, x2, y2, 1.0, 1.0 }
{
}

void CubicBezier::pointAt(double t, QPointF& point) const
{
    point.setX(casteljau(m_points[0], m_points[2], m_points[4], m_points[6], t));
    point.setY(yAt(t));
}

double CubicBezier::yAt(double t) const
{
    return casteljau(m_points[1], m_points[3], m_points[5], m_points[7], t);
}
