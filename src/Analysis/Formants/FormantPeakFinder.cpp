/*
 * Locates resonances in a dB spectrum from its smoothed first and second derivatives. A peak is a
 * bin where the slope turns from rising to falling inside a sharp enough curvature dip; a shoulder
 * is such a dip that no peak has claimed. The resolution is fixed at construction, and each
 * analysis replaces the results of the one before.
 */
#include "Analysis/Formants/FormantPeakFinder.h"

#include "Core/Math/SampledData.h"

#include <algorithm>
#include <iterator>

FormantPeakFinder::FormantPeakFinder(const FFTPointsBase& resolution)
    : m_hzPerBin(resolution.binWidth)
    , m_binsPerHz(resolution.pointsPerHz)
    , m_numBins(resolution.numBins)
{
    setup();
}

void FormantPeakFinder::setup()
{
    // Multiplying by bins per Hz ties the smoothing to a span in Hz, so it does not change with
    // the resolution.
    m_slopeSmoother.init(5.0 * m_binsPerHz, 0);
    m_curvatureSmoother.init(15.0 * m_binsPerHz, 0);
    m_derivativeStep = m_hzPerBin;
    const auto bins = static_cast<size_t>(std::max(m_numBins, 0));
    m_slope.assign(bins, 0.0f);
    m_curvature.assign(bins, 0.0f);
    m_scratch.assign(bins, 0.0f);
}

void FormantPeakFinder::clear()
{
    m_peaks.clear();
    m_shoulders.clear();
    m_all.clear();
    m_claimed.clear();
    m_minima.clear();
}

int32_t FormantPeakFinder::analyze(const std::vector<float>& spectrumDb)
{
    clear();
    // The results are already cleared here, so a spectrum of the wrong length leaves none rather
    // than stale ones.
    if (static_cast<long long>(spectrumDb.size()) != m_numBins || m_numBins < 1)
        return 0;
    const int32_t n = m_numBins;
    differentiate(spectrumDb, m_derivativeStep, m_scratch);
    m_slopeSmoother.smooth(m_scratch.data(), n);
    m_slope = m_slopeSmoother.output;
    differentiate(m_slope, m_derivativeStep, m_scratch);
    m_curvatureSmoother.smooth(m_scratch.data(), n);
    m_curvature = m_curvatureSmoother.output;

    for (int32_t i = 1; i < n; ++i) {
        // Needs a rise and a fall in adjacent bins. A flat bin between them fails the test, but
        // its dip stays unclaimed and can still count as a shoulder.
        if (!(m_slope[i - 1] > 1e-10f && m_slope[i] < -1e-10f))
            continue;
        const int32_t k = curvatureMinimumAround(m_curvature, i);
        if (k >= 0 && curvatureScale * m_curvature[k] < curvatureLimit) {
            m_peaks.push_back(i);
            // Claims the dip's lowest bin, not the peak's, because the shoulder pass compares dip
            // minima.
            m_claimed.insert(k);
        }
    }
    m_minima = curvatureMinima(m_curvature);
    for (const int32_t b : m_minima) {
        if (!m_claimed.contains(b) && !(curvatureScale * m_curvature[b] > curvatureLimit))
            m_shoulders.push_back(b);
    }
    // The union needs sorted inputs, which both left-to-right scans provide. Peaks 40 and 90 with
    // shoulder 60 give 40, 60, 90; a bin in both appears once.
    std::set_union(
        m_peaks.begin(), m_peaks.end(), m_shoulders.begin(), m_shoulders.end(), std::back_inserter(m_all));
    return static_cast<int32_t>(m_all.size());
}

// Searches the run of negative curvature around i, or returns -1 when i is not in one. For 0.1,
// -0.2, -0.5, -0.3, 0.2 and i = 3 the result is 2.
int32_t FormantPeakFinder::curvatureMinimumAround(const std::vector<float>& curvature, int32_t i)
{
    const auto n = static_cast<int32_t>(curvature.size());
    if (i < 0 || i >= n || n < 2 || !(curvature[i] < 0.0f))
        return -1;
    int32_t first = i;
    while (first > 0 && curvature[first - 1] < 0.0f)
        --first;
    int32_t last = i;
    while (last + 1 < n && curvature[last + 1] < 0.0f)
        ++last;
    int32_t best = i;
    for (int32_t j = i - 1; j > first; --j) {
        if (curvature[j] < curvature[best])
            best = j;
    }
    for (int32_t j = i + 1; j < last; ++j) {
        if (curvature[j] < curvature[best])
            best = j;
    }
    return best;
}

std::vector<int32_t> FormantPeakFinder::curvatureMinima(const std::vector<float>& curvature)
{
    std::vector<int32_t> minima;
    const auto n = static_cast<int32_t>(curvature.size());
    int32_t best = -1;
    for (int32_t i = 0; i < n; ++i) {
        if (curvature[i] < 0.0f) {
            if (best < 0 || curvature[i] < curvature[best])
                best = i;
        } else if (best >= 0) {
            // A dip is recorded when a non-negative bin closes it, so 0.1, -0.2, -0.5, 0.3, -0.1
            // yields only bin 2.
            minima.push_back(best);
            best = -1;
        }
    }
    return minima;
}
