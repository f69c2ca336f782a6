#pragma once

#include <cstdint>

// The frequency grid of one transform size.
class FFTPointsBase {
public:
    void initializeFrequencyTable(double sampleRate, int32_t points)
    {
        binWidth = points > 0 ? sampleRate / points : 0.0;
        pointsPerHz = sampleRate > 0.0 ? points / sampleRate : 0.0;
        numBins = points / 2;
    }

    double binWidth = 0.0; // Hz
    double pointsPerHz = 0.0; // bins per Hz
    int32_t numBins = 0; // half the number of points
};
