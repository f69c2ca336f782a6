#pragma once

#include "Analysis/Fft/FFT_s.h"
#include "Analysis/Display/IntensityConverter.h"
#include "Analysis/Fft/PowerSpectrumBuffer.h"
#include "Core/Listeners/Analyzer.h"

#include <cstdint>
#include <memory>
#include <vector>

// The intensity converter embedded in every frequency analyzer: owns the FFT and its output buffer
// and turns power into decibels and colour-map levels. Used by its analyzer's thread only.
class IntelIPP_s : public IntensityConverter {
public:
    // Releases the old FFT and makes one of the given size (forward only, unnormalised); the
    // spectrum buffer gets N + 4 values and the log add factor 0.
    void init(int32_t points, double sampleRate);

    // Power spectrum of transformInput into the spectrum buffer, peaks, compression onto the
    // display bins of args' tables and colour-map levels into output; returns the number of values.
    int32_t calculateScaledCompressedLogPowerSpectrum(
        const float* transformInput, float* output, const Analyzer::TransformArgs& args);

    double dbToPower(double db) const override;
    double powerToDb(double power) const override;
    double powerToLevel(double power) const override;

    int32_t numPoints = 0;
    std::unique_ptr<FFT_s> fft;
    std::vector<float> spectrumBuffer;
    double logAddFactor = 0.0;
    double colorMapScale = 0.0;
    double colorMapOffset = 0.0;
    PowerSpectrumBuffer powerSpectrumBuffer;
};
