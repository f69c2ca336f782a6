#pragma once

#include "Analysis/Display/LinLogConverter.h"

#include <cstdint>

// The spectrogram model's current input as the result slots need it: the column and row counts,
// the transform's sampling values and the frequency axis. A plain value, copied under the pool's
// mutex.
struct SpectrogramPoolHeader {
    int32_t columns = 0;
    int32_t rows = 0;
    double sampleRate = 0.0;
    int32_t fftPoints = 0;
    LinLogConverter axis { 1.0 };
    // Carried with the axis for the model (copied whenever the axis is).
    double axisValue = 0.0;
};
