#pragma once

// Change detection of the overlay models: points and rectangles compare
// fuzzily (each coordinate with qFuzzyCompare, or within 1e-12 when either
// is 0); everything else compares exactly.

#include <QPointF>
#include <QRectF>

#include <cmath>

namespace OverlayCompare {

inline bool same(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    return qFuzzyCompare(a, b);
}

inline bool same(const QPointF& a, const QPointF& b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

inline bool same(const QRectF& a, const QRectF& b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.width(), b.width())
        && same(a.height(), b.height());
}

// Stores value in field and returns true when it differs.
template <typename T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

inline bool assign(QPointF& field, const QPointF& value)
{
    if (same(field, value))
        return false;
    field = value;
    return true;
}

inline bool assign(QRectF& field, const QRectF& value)
{
    if (same(field, value))
        return false;
    field = value;
    return true;
}

}
