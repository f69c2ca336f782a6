#pragma once

#include "Analysis/Fft/FFTPointsBase.h"

#include <cstdint>

class LinLogConverter;

// A non-owning view of one magnitude spectrum: count values (the resolution's numBins) and,
// optionally, the frequency axis it is shown on. The caller keeps all three alive.
struct SpectrumView {
    const float* data = nullptr;
    int32_t count = 0;
    const FFTPointsBase* resolution = nullptr;
    const LinLogConverter* axis = nullptr;
};
