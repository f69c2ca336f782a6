#pragma once

#include "Audio/Playback/WaveSummaryBlock.h"

#include <algorithm>
#include <cstdint>

// The extremes and the sum of squares of count samples (at least one), summed in order.
struct WaveBlockStats {
    float maximum;
    float minimum;
    float sumOfSquares;

    static WaveBlockStats of(const float* samples, int32_t count)
    {
        float maximum = samples[0];
        float minimum = samples[0];
        float sum = 0.0f;
        for (int32_t i = 0; i < count; ++i) {
            maximum = std::max(maximum, samples[i]);
            minimum = std::min(minimum, samples[i]);
            sum += samples[i] * samples[i];
        }
        return { maximum, minimum, sum };
    }

    // Writes these figures as the given block of a summary level.
    void storeIn(WaveSummaryBlock& level, unsigned block) const
    {
        level.maximum[block] = maximum;
        level.minimum[block] = minimum;
        level.energy[block] = sumOfSquares;
    }
};
