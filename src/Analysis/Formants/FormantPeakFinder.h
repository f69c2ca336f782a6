#pragma once

#include "Analysis/Fft/FFTPointsBase.h"
#include "Analysis/Filters/GaussFilter.h"

#include <cstdint>
#include <set>
#include <vector>

// Finds candidate resonances in a spectrum of one dB value per bin: peaks where the smoothed
// slope turns from rising to falling with a clearly negative curvature nearby, and shoulders,
// curvature minima that no peak claims. Made for one search.
// Threads: no shared state; one thread at a time.
class FormantPeakFinder {
public:
    static constexpr double curvatureScale = 15000.0;
    static constexpr double curvatureLimit = -2.0;

    explicit FormantPeakFinder(const FFTPointsBase& resolution);

    // Fills peaks, shoulders and all; the number of bins in all, 0 for a spectrum of another length.
    int32_t analyze(const std::vector<float>& spectrumDb);
    void clear();

    // The bin of the smallest curvature around bin i within its run of negative values, or -1.
    static int32_t curvatureMinimumAround(const std::vector<float>& curvature, int32_t i);
    // The bin of the smallest value of every run of negative values that a non-negative value
    // ends.
    static std::vector<int32_t> curvatureMinima(const std::vector<float>& curvature);

    const std::vector<int32_t>& peaks() const { return m_peaks; }
    const std::vector<int32_t>& shoulders() const { return m_shoulders; }
    const std::vector<int32_t>& all() const { return m_all; }
    const std::vector<float>& slope() const { return m_slope; }
    const std::vector<float>& curvature() const { return m_curvature; }

private:
    void setup();

    double m_hzPerBin = 0.0;
    double m_binsPerHz = 0.0;
    int32_t m_numBins = 0;
    GaussFilter m_slopeSmoother;
    GaussFilter m_curvatureSmoother;
    double m_derivativeStep = 0.0;
    std::vector<float> m_slope;
    std::vector<float> m_curvature;
    std::vector<float> m_scratch;
    std::vector<int32_t> m_peaks;
    std::vector<int32_t> m_shoulders;
    std::vector<int32_t> m_all;
    std::set<int32_t> m_claimed;
    std::vector<int32_t> m_minima;
};
