/*
 * Evaluates the cosine dip value by value and fills mono or stereo buffers from it.
 */
#include "Audio/Fades/Crossfade.h"

#include <cmath>
#include <numbers>

namespace Crossfade {

double curveValue(int halfLength, int index)
{
    const double period = 2.0 * halfLength - 1.0;
    if (period <= 0.0)
        return 1.0;
    // A half-length of 2 has period 3 and gives 1, 0.25, 0.25, 1.
    return 1.0 - 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * index / period));
}

} // namespace Crossfade

void fillCrossfadeCurve(int halfLength, float* output, int start, int count)
{
    for (int i = 0; i < count; ++i)
        output[i] = static_cast<float>(Crossfade::curveValue(halfLength, start + i));
}

void fillCrossfadeCurveStereo(int halfLength, float* output, int start, int count)
{
    fillCrossfadeCurve(halfLength, output, start, count);
    // Runs backwards because value i lands at 2i and 2i + 1: going forwards, value 0 would
    // overwrite value 1 before it was read.
    for (int i = count - 1; i >= 0; --i) {
        output[2 * i + 1] = output[i];
        output[2 * i] = output[i];
    }
}
