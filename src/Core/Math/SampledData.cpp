/*
 * Two independent tools for evenly spaced samples: a straight-line fit over an index span,
 * accumulated in double, and a derivative that switches formula with the position and the number
 * of samples.
 */
#include "Core/Math/SampledData.h"

std::pair<double, double> fitLine(const std::vector<float>& values, int first, int end, double step)
{
    // The order matters: once first >= 0 and end > first hold, end is positive and its cast to an
    // unsigned type keeps its value.
    if (first < 0 || end <= first || static_cast<std::size_t>(end) > values.size())
        return { 0.0, 0.0 };
    double sx = 0.0;
    double sy = 0.0;
    double sxy = 0.0;
    double sxx = 0.0;
    for (int i = first; i < end; ++i) {
        const double x = step * i;
        const double y = values[static_cast<std::size_t>(i)];
        sx += x;
        sy += y;
        sxy += x * y;
        sxx += x * x;
    }
    const double n = end - first;
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return { slope, (sy - slope * sx) / n };
}

void differentiate(const std::vector<float>& y, double step, std::vector<float>& out)
{
    const std::size_t n = y.size();
    out.resize(n);
    if (n == 0)
        return;
    if (n == 1) {
        out[0] = 0.0f;
        return;
    }
    const double inverse = 1.0 / step;
    if (n == 2) {
        out[0] = out[1] = static_cast<float>((y[1] - y[0]) * inverse);
        return;
    }
    const double halfInverse = 1.0 / (2.0 * step);
    // Reads y[i - 1] after out[i - 1] was written, so out must be a different vector from y.
    for (std::size_t i = 1; i + 1 < n; ++i)
        out[i] = static_cast<float>((y[i + 1] - y[i - 1]) * halfInverse);
    // The end formulas use four samples and are exact for a parabola: 0, 1, 4, 9 at step 1 gives
    // (18 - 36 + 18) / 6 = 0 at the start.
    if (n > 4) {
        const double sixthInverse = 1.0 / (6.0 * step);
        out[0]
            = static_cast<float>((-11.0f * y[0] + 18.0f * y[1] - 9.0f * y[2] + 2.0f * y[3]) * sixthInverse);
        out[n - 1] = static_cast<float>(
            (11.0f * y[n - 1] - 18.0f * y[n - 2] + 9.0f * y[n - 3] - 2.0f * y[n - 4]) * sixthInverse);
    } else {
        out[0] = static_cast<float>((y[1] - y[0]) * inverse);
        out[n - 1] = static_cast<float>((y[n - 1] - y[n - 2]) * inverse);
    }
}
