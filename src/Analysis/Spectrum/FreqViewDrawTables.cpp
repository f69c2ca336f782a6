/*
 * Maps spectrum bins to pixels along an axis and reduces each spectrum to one value per line
 * point. initializeDrawTables computes the bin positions, GradientTable::initialize splits the
 * visible bins into single and grouped ones, and calculateLinePoints lays out the points.
 * compressSpectrum writes its values in the same order as those points, so the two must change
 * together. interpolateEndPoints works on the compressed output and therefore comes last.
 */
#include "Analysis/Spectrum/FreqViewDrawTables.h"

#include "Analysis/Spectrum/SpectrogramScreenParams.h"
#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Groups at least this long go through the vector maximum.
constexpr int32_t kVectorMaxLength = 16;

// Needs count of at least 1, since v[0] is read unchecked; the group sizes built below start at 1.
float groupMaximum(const float* v, int32_t count)
{
    if (count >= kVectorMaxLength) {
        float value = 0.0f;
        std::size_t index = 0;
        Accelerate::maxvi(v, static_cast<std::size_t>(count), value, index);
        return value;
    }
    float value = v[0];
    for (int32_t i = 1; i < count; ++i)
        value = std::max(value, v[i]);
    return value;
}

} // namespace

void FreqViewDrawTables::initializeDrawTables(const SpectrogramScreenParams& params)
{
    initializeDrawTables(params.displayCount, params.binCount, static_cast<int32_t>(params.sampleRate),
        params.axis, params.mode, params.peakCount);
}

void FreqViewDrawTables::initializeDrawTables(int32_t displayCount, int32_t binCount, int32_t sampleRate,
    const LinLogConverter& axis, int32_t mode, int32_t peakCount)
{
    m_displayCount = displayCount;
    m_axis = axis;
    m_mode = mode;
    m_peakCount = peakCount;
    // From mode 1 on the bin tables and line points stay as they were.
    if (mode >= 1)
        return;

    const int32_t bins = std::max(binCount, 1);
    m_pixelIndex.assign(static_cast<std::size_t>(bins), 0);
    m_pixelPosition.assign(static_cast<std::size_t>(bins), 0.0f);
    m_firstBin = 0;
    m_endBin = 0;

    const bool logarithmic = axis.scaleMode() == 1;
    const double factor = axis.frequencyFactor();
    const double centre = axis.axisCentre();
    const double pixelsPerUnit = axis.pixelsPerUnit();
    const double centrePixel = axis.centrePixel();
    // The bins cover 0 up to half the sample rate: 48000 with 1024 bins gives 23.4375 per bin.
    const double binWidth = static_cast<double>(sampleRate) / (2.0 * bins);
    for (int32_t k = 0; k < bins; ++k) {
        // A tiny positive frequency keeps the logarithm of bin 0 finite and places it at the far
        // low end instead of at the fallback 0.
        const double f = k == 0 ? 1e-12 : k * binWidth;
        double unit = f;
        if (logarithmic)
            unit = f > 0.0 ? std::log2(f * factor) : 0.0;
        const double position = (unit - centre) * pixelsPerUnit + centrePixel;
        const auto index = static_cast<int32_t>(std::lround(position));
        m_pixelPosition[k] = static_cast<float>(position);
        m_pixelIndex[k] = index;
        // The last bin at pixel 0 or below becomes the first one used, so that the line enters
        // from the edge of the display.
        if (index < 1)
            m_firstBin = k;
        if (index < displayCount)
            m_endBin = k;
    }
    // Takes in one bin past the last visible one, so that the line also reaches the far edge.
    if (m_endBin < bins - 1)
        ++m_endBin;

    m_gradientTable.initialize(m_firstBin, m_endBin, m_pixelIndex, displayCount);
    calculateLinePoints();
}

// Example: pixels 0, 5, 8, 10, 11, 11, 12 with bins 0 to 6 in use. The walk stops at bin 3, two
// pixels from bin 2, so boundaryPixel is 10. The entries become 0, 5, 8, 10 for the single bins,
// then group sizes 1 and 2.
void FreqViewDrawTables::GradientTable::initialize(
    int32_t firstBin, int32_t endBin, const std::vector<int32_t>& pixelIndex, int32_t displayCount)
{
    const auto& i = pixelIndex;
    const auto bins = static_cast<int32_t>(i.size());
    const int32_t a = firstBin;
    const int32_t e = endBin;

    // Walk down from the end bin to the first pair of bins two or more pixels apart: the bins
    // above it lie at most one pixel apart and are grouped.
    boundaryBin = e;
    int32_t k = e;
    const int32_t lo = std::max(a, 1);
    bool walked = false;
    if (lo <= e) {
        walked = true;
        for (;; --k) {
            boundaryPixel = i[k];
            boundaryBin = k;
            if (std::abs(i[k] - i[k - 1]) >= 2 || k == lo)
                break;
        }
    }
    // The walk cannot step down to bin 0, as it compares each bin with the one before. When bins 0
    // and 1 are also less than two pixels apart, bin 0 joins the groups here.
    bool groupedFromZero = false;
    if (a == 0 && walked && k == lo && bins > 1 && std::abs(i[1] - i[0]) < 2) {
        k = 0;
        boundaryBin = 0;
        boundaryPixel = i[0];
        groupedFromZero = true;
    }

    reachesEnd = false;
    entries.clear();
    singleBinCount = 0;
    if (!groupedFromZero && k < a)
        return;
    // The copy includes bin k, so singleBinCount counts the boundary bin although the first group
    // covers it too.
    if (a + 1 < k)
        entries.assign(i.begin() + a, i.begin() + std::min(k + 1, bins));
    singleBinCount = static_cast<int32_t>(entries.size());

    if (k < e) {
        int32_t j = k;
        // An end bin on a pixel of its own opens no group, because the loop stops once j reaches
        // e.
        do {
            int32_t count = 1;
            while (j + count <= e && i[j + count] == i[j])
                ++count;
            entries.push_back(count);
            j += count;
        } while (j < e);
    } else {
        reachesEnd = i[e] >= displayCount;
        if (reachesEnd && singleBinCount > 0)
            --singleBinCount;
    }
}

int32_t FreqViewDrawTables::singleValuesCopied() const
{
    // Leaves out the boundary bin when the groups deliver it. Without single bins this gives -1,
    // which is why callers clamp it to 0.
    const GradientTable& g = m_gradientTable;
    return g.reachesEnd ? g.singleBinCount : g.singleBinCount - 1;
}

void FreqViewDrawTables::calculateLinePoints()
{
    const GradientTable& g = m_gradientTable;
    m_linePoints.clear();
    if (g.entries.empty()) {
        m_interpolatedCount = -1;
        return;
    }
    const int32_t n = g.singleBinCount;
    const auto z = static_cast<int32_t>(g.entries.size());
    const int32_t m = std::max(singleValuesCopied(), 0);
    for (int32_t t = 0; t < m; ++t)
        m_linePoints.push_back(m_pixelPosition[m_firstBin + t]);
    if (!g.reachesEnd) {
        if (z > n) {
            // Groups can sit on consecutive pixels because neighbouring bins in this part are at
            // most one pixel apart. In the example above, three exact positions are followed by 10
            // and 11.
            for (int32_t t = 0; t < z - n; ++t)
                m_linePoints.push_back(static_cast<float>(g.boundaryPixel + t));
            // Without single bins before the grouped part this is 0, not -1: there is a grouped part.
            m_interpolatedCount = m;
        } else {
            m_interpolatedCount = -1;
        }
        return;
    }
    // The bin beyond the display closes the line at its exact position, for interpolateEndPoints
    // to cut.
    if (m < z)
        m_linePoints.push_back(m_pixelPosition[m_firstBin + m]);
    m_interpolatedCount = -1;
}

int32_t FreqViewDrawTables::compressSpectrum(const float* spectrum, float* output) const
{
    const GradientTable& g = m_gradientTable;
    const auto count = static_cast<int32_t>(m_linePoints.size());
    if (g.entries.empty())
        return count;
    const int32_t m = std::max(singleValuesCopied(), 0);
    std::copy(spectrum + m_firstBin, spectrum + m_firstBin + m, output);
    if (g.reachesEnd) {
        if (m < static_cast<int32_t>(g.entries.size()))
            output[m] = spectrum[m_firstBin + m];
        return count;
    }
    int32_t out = m;
    // Groups are contiguous from the boundary bin on, so adding up their sizes finds the start of
    // each.
    int32_t bin = g.boundaryBin;
    for (std::size_t t = static_cast<std::size_t>(g.singleBinCount); t < g.entries.size(); ++t) {
        const int32_t size = g.entries[t];
        output[out++] = groupMaximum(spectrum + bin, size);
        bin += size;
    }
    return count;
}

void FreqViewDrawTables::interpolateEndPoints(float* output) const
{
    const auto c = static_cast<int32_t>(m_linePoints.size());
    if (c < 2)
        return;
    const float* x = m_linePoints.data();
    // Positions -10 and 10 with values -40 and -20 turn the first value into -30. Equal positions
    // are skipped, as they would divide by zero.
    if (x[0] < 0.0f && x[1] != x[0])
        output[0] = output[0] + (0.0f - x[0]) * (output[1] - output[0]) / (x[1] - x[0]);
    const auto d = static_cast<float>(m_displayCount);
    if (x[c - 1] > d && x[c - 1] != x[c - 2])
        output[c - 1]
            = output[c - 2] + (d - x[c - 2]) * (output[c - 1] - output[c - 2]) / (x[c - 1] - x[c - 2]);
}

std::pair<int32_t, int32_t> FreqViewDrawTables::getPointBitmapDimensions() const
{
    const auto count = static_cast<int32_t>(m_linePoints.size());
    // -1 marks a line without a grouped part, 0 one that begins with it.
    if (m_interpolatedCount == -1)
        return { 0, 0 };
    if (m_interpolatedCount == 0)
        return { 0, count };
    return { m_interpolatedCount, count - m_interpolatedCount };
}
