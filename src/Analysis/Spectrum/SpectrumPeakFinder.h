#pragma once

#include "Analysis/Filters/GaussFilter.h"
#include "Analysis/Spectrum/PeakAnalyzer.h"
#include "Analysis/Spectrum/SpectrumPeakPicking.h"

#include <cstdint>
#include <vector>

class FFTPointsBase;
class IntensityConverter;
class PitchDataSource;

namespace Options {
class AnalyzerData;
}

// Picks the strongest peaks of each power spectrum for the spectrogram's peak marks, optionally
// after Gaussian smoothing. The resolution, level converter and pitch source are the analyzer's
// and must outlive the finder.
//
// Threads: called on the thread that drives its analyzer, under the analyzer's lock; setUp runs
// under the same lock.
class SpectrumPeakFinder : public PeakAnalyzer {
public:
    SpectrumPeakFinder(const FFTPointsBase& resolution, const IntensityConverter& levelConverter,
        const PitchDataSource* pitchSource);

    void setUp(const Options::AnalyzerData& data);
    // peaks gets numPeaks (frequency in Hz, level in dB) pairs, strongest first, zeros after the
    // found ones; untouched when the finder is off or the spectrum has fewer than 64 bins.
    void findPeaks(const float* power, int32_t binCount, int32_t centreFrame, float* peaks) override;

    int numPeaks() const { return m_numPeaks; }
    double radius() const { return m_radius; }
    const GaussFilter& smoother() const { return m_smoother; }

private:
    const FFTPointsBase& m_resolution;
    const IntensityConverter& m_levelConverter;
    const PitchDataSource* m_pitchSource;
    GaussFilter m_smoother;
    int m_numPeaks = 0;
    float m_minLevel = -60.0f;
    float m_minFrequency = 50.0f;
    float m_maxFrequency = 5000.0f;
    bool m_useSmoothed = false;
    bool m_dynamicRadius = false;
    double m_radius = 0.8;
    std::vector<SpectrumPeak> m_found;
};
