#pragma once

#include "Analysis/Display/LinLogConverter.h"

#include <cstdint>

// The display set-up of a frequency view that its display-bin tables are built from.
struct SpectrogramScreenParams {
    int32_t displayCount = 0; // display bins (pixels) along the frequency axis
    int32_t binCount = 1; // spectrum values: half the transform size
    double sampleRate = 0.0; // Hz; cut to an integer when used
    LinLogConverter axis { 1.0 };
    int32_t mode = 0; // 0 or less: build the tables; 1 or more: keep them
    int32_t peakCount = 0; // spectral peaks to find per column (0: none)
};
