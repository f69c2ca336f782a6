#pragma once

#include "Analysis/Display/LinLogConverter.h"

#include <cstdint>
#include <utility>
#include <vector>

struct SpectrogramScreenParams;

// How the bins of a spectrum fall onto the display bins (pixels) of a frequency axis, for one
// transform size, sample rate, axis and display size. Where bins lie at least two pixels apart each
// becomes a point at its exact position; where several share a pixel they become one point holding
// their maximum. Built on one thread; afterwards compressSpectrum and interpolateEndPoints only read
// it, so several threads may share one set of tables that nobody rebuilds meanwhile.
class FreqViewDrawTables {
public:
    struct GradientTable {
        bool reachesEnd = false; // the single-bin part runs past the end of the display
        int32_t boundaryPixel = 0;
        int32_t boundaryBin = 0; // first bin of the grouped part
        int32_t singleBinCount = 0;
        // Pixel indices of the single bins, then one group size per grouped pixel.
        std::vector<int32_t> entries;

        void initialize(
            int32_t firstBin, int32_t endBin, const std::vector<int32_t>& pixelIndex, int32_t displayCount);
    };

    FreqViewDrawTables() = default;

    void initializeDrawTables(const SpectrogramScreenParams& params);
    void initializeDrawTables(int32_t displayCount, int32_t binCount, int32_t sampleRate,
        const LinLogConverter& axis, int32_t mode, int32_t peakCount);

    // Writes one value per line point into output (room for linePoints().size() values);
    // returns the number of line points.
    int32_t compressSpectrum(const float* spectrum, float* output) const;
    // Replaces the first and last output value by the values at positions 0 and D on the lines
    // through the two outermost points, when those points lie off the display.
    void interpolateEndPoints(float* output) const;
    // (single-bin points, grouped points)
    std::pair<int32_t, int32_t> getPointBitmapDimensions() const;

    const std::vector<float>& linePoints() const { return m_linePoints; }
    int32_t peakCount() const { return m_peakCount; }
    int32_t displayCount() const { return m_displayCount; }
    int32_t firstBin() const { return m_firstBin; }
    int32_t endBin() const { return m_endBin; }
    int32_t interpolatedCount() const { return m_interpolatedCount; }
    const GradientTable& gradientTable() const { return m_gradientTable; }
    const std::vector<int32_t>& pixelIndex() const { return m_pixelIndex; }
    const std::vector<float>& pixelPosition() const { return m_pixelPosition; }
    const LinLogConverter& axis() const { return m_axis; }

private:
    void calculateLinePoints();
    // Single-bin values copied before the grouped part.
    int32_t singleValuesCopied() const;

    int32_t m_displayCount = 0;
    int32_t m_firstBin = 0;
    int32_t m_endBin = 0;
    GradientTable m_gradientTable;
    std::vector<int32_t> m_pixelIndex;
    std::vector<float> m_pixelPosition;
    std::vector<float> m_linePoints;
    int32_t m_interpolatedCount = 0;
    LinLogConverter m_axis { 1.0 };
    int32_t m_mode = 0;
    int32_t m_peakCount = 0;
};
