/*
 * Keeps only running sums, so each added pair refits the line in constant time; slope and
 * intercept stay 0 until the third pair.
 */
#include "Engine/States/PositionFit.h"

#include <cmath>

void PositionFit::add(double t, double p)
{
    ++m_n;
    m_t += t;
    m_p += p;
    m_tt += t * t;
    m_pp += p * p;
    m_tp += t * p;
    if (m_n < 3)
        return;
    const double n = static_cast<double>(m_n);
    const double d = n * m_tt - m_t * m_t;
    // Equal times make d vanish, and dividing by it would give no usable slope.
    if (std::fabs(d) > 2.220446049250313e-16) {
        m_slope = (n * m_tp - m_t * m_p) / d;
        m_intercept = (m_p - m_slope * m_t) / n;
    } else {
        m_slope = 0.0;
        m_intercept = 0.0;
    }
}

void PositionFit::reset()
{
    *this = PositionFit();
}
