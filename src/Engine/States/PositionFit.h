#pragma once

#include <cstdint>

// Running least-squares line through (tick time in seconds, player position) pairs: the playback
// cursor follows the line, so it moves evenly although players report positions per buffer.
// Threads: whoever owns it (the playback state, under the file-player mutex).
class PositionFit {
public:
    void add(double t, double p);
    void reset();
    int64_t count() const { return m_n; }
    double slope() const { return m_slope; }
    double intercept() const { return m_intercept; }

private:
    int64_t m_n = 0;
    double m_t = 0.0;
    double m_p = 0.0;
    double m_tt = 0.0;
    double m_pp = 0.0;
    double m_tp = 0.0;
    double m_intercept = 0.0;
    double m_slope = 0.0;
};
