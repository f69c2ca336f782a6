#pragma once

#include <cstdint>

// The spectral peak finder that a frequency analyzer hands each power spectrum before it is
// compressed onto display bins. Called on the thread that drives the analyzer, under its lock.
class PeakAnalyzer {
public:
    virtual ~PeakAnalyzer() = default;
    // power: binCount power values; peaks: the column's peak output as float pairs.
    virtual void findPeaks(const float* power, int32_t binCount, int32_t centreFrame, float* peaks) = 0;
};
