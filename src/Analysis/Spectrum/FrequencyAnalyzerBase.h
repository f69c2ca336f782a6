#pragma once

#include "Analysis/Fft/FFTAnalyzerBase.h"

#include <cstdint>
#include <vector>

// The window functions of the FFT analyzers. Same thread rules as Analyzer.
class FrequencyAnalyzerBase : public FFTAnalyzerBase {
public:
    // Fills window (resized to length) from the process-wide window cache.
    static void calculateWindowFunctionOptimized(
        int32_t windowType, int32_t length, std::vector<float>& window);
    // The fitted dB offset that makes a unit cosine read 0 dB at its peak bin, for window type T,
    // N points and a window of L samples; 0 when there is no fit (types above 11).
    static double calculateLogAddFactor(int32_t windowType, int32_t points, int32_t length);
};
