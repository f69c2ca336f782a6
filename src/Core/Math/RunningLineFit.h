#pragma once

#include <cstdint>

// Least-squares line y = intercept + slope * x over a stream of pairs, kept
// as running sums. A fit is made once three pairs are in; until then
// intercept and slope keep the last fit (0 after reset). A plain value.
class RunningLineFit {
public:
    void reset();
    // Adds a pair and refits when three or more are in.
    void add(double x, double y);
    // The fit of the first n pairs (all zero for n < 1).
    static RunningLineFit fromArrays(const double* x, const double* y, int64_t n);
    // Refits from the sums when three or more pairs are in.
    void solve();

    int64_t count = 0;
    double sumX = 0;
    double sumY = 0;
    double sumXX = 0;
    double sumXY = 0;
    double intercept = 0;
    double slope = 0;
};
