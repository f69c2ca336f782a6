/*
 * Reduces one power spectrum to a fixed number of frequency and dB pairs. setUp caches the options
 * and must run first, because the initial peak count of 0 turns findPeaks off. findPeaks searches
 * the raw or smoothed power and converts only the chosen levels to dB.
 */
#include "Analysis/Spectrum/SpectrumPeakFinder.h"

#include "Analysis/Fft/FFTPointsBase.h"
#include "Analysis/Display/IntensityConverter.h"
#include "Analysis/Pitch/PitchDataSource.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <algorithm>

namespace {
constexpr int32_t kFewestBins = 64;
}

SpectrumPeakFinder::SpectrumPeakFinder(const FFTPointsBase& resolution,
    const IntensityConverter& levelConverter, const PitchDataSource* pitchSource)
    : m_resolution(resolution)
    , m_levelConverter(levelConverter)
    , m_pitchSource(pitchSource)
{
}

void SpectrumPeakFinder::setUp(const Options::AnalyzerData& data)
{
    m_numPeaks = std::max(0, data.numSpectrogramPeaks);
    m_minLevel = static_cast<float>(m_levelConverter.dbToPower(data.minPeakIntensity));
    m_minFrequency = static_cast<float>(data.minPeakFrequency);
    m_maxFrequency = static_cast<float>(data.maxPeakFrequency);
    m_useSmoothed = data.useSmoothedCurvesForPeaks;
    m_dynamicRadius = Options::AnalyzerData::fixedFalseFlag();
    m_radius = data.getSmoothedCurveRadius();
    // The smoothing width is in bins: 0.2 points per Hz and a radius of 10 Hz give 2.
    if (!m_dynamicRadius)
        m_smoother.init(m_resolution.pointsPerHz * m_radius, 0);
}

void SpectrumPeakFinder::findPeaks(const float* power, int32_t binCount, int32_t centreFrame, float* peaks)
{
    if (m_numPeaks == 0 || binCount < kFewestBins)
        return;
    m_found.clear();
    const float* picked = power;
    if (m_useSmoothed) {
        if (m_dynamicRadius && m_pitchSource)
            m_smoother.init(
                m_resolution.pointsPerHz * m_radius * m_pitchSource->pitchAtFrame(centreFrame), 0);
        m_smoother.smooth(power, binCount);
        picked = m_smoother.output.data();
    }
    // Bin 0 is left out, and the end is binCount - 1 because the search also reads the bin at its
    // end index.
    findStrongestPeaks(picked, m_resolution, 1, binCount - 1, m_numPeaks, m_found, m_minLevel, m_minFrequency,
        m_maxFrequency);
    const auto found = static_cast<int>(m_found.size());
    // A search fills all 2 * m_numPeaks floats, so pairs from an earlier column do not remain.
    for (int k = 0; k < m_numPeaks; ++k) {
        if (k < found) {
            peaks[2 * k] = m_found[static_cast<std::size_t>(k)].first;
            peaks[2 * k + 1]
                = static_cast<float>(m_levelConverter.powerToDb(m_found[static_cast<std::size_t>(k)].second));
        } else {
            peaks[2 * k] = peaks[2 * k + 1] = 0.0f;
        }
    }
}
