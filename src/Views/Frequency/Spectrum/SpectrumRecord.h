#pragma once

#include "Analysis/Spectrum/FreqViewModelSpectrum.h"

#include <cstdint>
#include <utility>
#include <vector>

// One computed spectrum: the frames analysed, one dB value per analysis bin (and for the second,
// unfiltered source), the smoothed curve and the extremes. A record belongs to one thread at a time,
// as the spectrum model's triple buffer hands it over.
struct SpectrumRecord {
    // The window [first, end) and the spectrum as the update thread's readers see them.
    FreqViewModelSpectrum::ReadBuffer buffer;
    std::vector<float> secondSpectrum;
    std::vector<float> smoothedSpectrum;
    float lowestValue = 0.0f;
    float highestValue = 0.0f;
    uint32_t lowestBin = 0;
    uint32_t highestBin = 0;
    double fundamental = 0.0;
    float peakAmplitude = 0.0f;

    const std::vector<float>& spectrum() const { return buffer.values; }

    // (frequency, level) of the harmonics f0, 2 f0, ... below the last bin whose level reaches
    // threshold (every one for 0); false without a fundamental or with a spectrum of another size.
    bool harmonicLevels(int32_t binCount, double binsPerHz, std::vector<std::pair<float, float>>& out,
        float threshold) const;
};
