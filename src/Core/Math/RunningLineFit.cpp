/*
 * Folds each pair into five totals and solves the line from them, so an update takes constant time
 * and no points are stored.
 */
#include "Core/Math/RunningLineFit.h"

#include <cfloat>
#include <cmath>

void RunningLineFit::reset()
{
    *this = RunningLineFit();
}

void RunningLineFit::add(double x, double y)
{
    ++count;
    sumX += x;
    sumY += y;
    sumXX += x * x;
    sumXY += x * y;
    solve();
}

RunningLineFit RunningLineFit::fromArrays(const double* x, const double* y, int64_t n)
{
    RunningLineFit fit;
    for (int64_t i = 0; i < n; ++i)
        fit.add(x[i], y[i]);
    return fit;
}

void RunningLineFit::solve()
{
    if (count < 3)
        return;
    const double n = static_cast<double>(count);
    // Near zero when all x agree, which leaves no slope to find. For (0,1), (1,3), (2,5) it is 3 *
    // 5 - 9 = 6, slope 12 / 6 = 2, intercept (9 - 6) / 3 = 1.
    const double d = n * sumXX - sumX * sumX;
    if (std::abs(d) > DBL_EPSILON) {
        slope = (n * sumXY - sumX * sumY) / d;
        intercept = (sumY - slope * sumX) / n;
    } else {
        intercept = 0;
        slope = 0;
    }
}
