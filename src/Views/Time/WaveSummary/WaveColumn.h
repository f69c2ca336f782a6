#pragma once

#include <cstdint>

// One screen column of a wave lane: its extremes and RMS over the frames [firstFrame, endFrame),
// and the smoothed values the painter draws.
struct WaveColumn {
    float maximum = 0.0f;
    float minimum = 0.0f;
    float rms = 0.0f;
    // 20 log10 of the larger magnitude, limited to [-150, 0].
    float peakDb = 0.0f;
    int32_t firstFrame = -1;
    int32_t endFrame = -1;
    float smoothedMaximum = 0.0f;
    float smoothedMinimum = 0.0f;
    float smoothedRms = 0.0f;

    static WaveColumn cleared() { return {}; }
    // The dB level of a column with these extremes.
    static float peakLevelDb(float maximum, float minimum);
};
