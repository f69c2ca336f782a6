/*
 * Turns a column's extremes into a dB level: 0.5 and -0.25 give about -6.02.
 */
#include "Views/Time/WaveSummary/WaveColumn.h"

#include <algorithm>
#include <cmath>

float WaveColumn::peakLevelDb(float maximum, float minimum)
{
    const float peak = std::max(std::fabs(maximum), std::fabs(minimum));
    if (peak == 0.0f)
        return -150.0f;
    return std::clamp(20.0f * std::log10(peak), -150.0f, 0.0f);
}
