/*
 * Precomputes both directions between FFT bins and display rows: the row of each bin, and the
 * lowest bin of each row. Rows that no bin falls on keep -1.
 */
#include "Analysis/Spectrum/FrequencyBinMapping.h"

#include <algorithm>
#include <cmath>

FrequencyBinMapping::FrequencyBinMapping()
    : m_axis(1.0)
{
}

void FrequencyBinMapping::setUp(
    int32_t numBins, int32_t displayRows, double hzPerBin, const LinLogConverter& axis)
{
    m_axis = axis;
    m_descending = axis.isInverted();
    const int32_t rows = std::max(0, displayRows);
    m_binRows.assign(static_cast<std::size_t>(std::max(0, numBins)), 0);
    m_rowFirstBins.assign(static_cast<std::size_t>(rows), -1);
    if (rows == 0)
        return;
    for (int32_t k = 0; k < numBins; ++k) {
        const double pixel = std::floor(axis.frequencyToPixel(k * hzPerBin) - axis.firstPixel());
        // Bins beyond the axis collapse onto the edge rows: with 100 rows, pixel 105 becomes row
        // 99, or row 0 when descending.
        auto row = static_cast<int32_t>(std::clamp(pixel, 0.0, rows - 1.0));
        if (m_descending)
            row = rows - 1 - row;
        m_binRows[static_cast<std::size_t>(k)] = row;
        if (m_rowFirstBins[static_cast<std::size_t>(row)] < 0)
            m_rowFirstBins[static_cast<std::size_t>(row)] = k;
    }
}
