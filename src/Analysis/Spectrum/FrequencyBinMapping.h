#pragma once

#include "Analysis/Display/LinLogConverter.h"

#include <cstdint>
#include <vector>

// Maps the bins of a transform to the display rows of a frequency axis: row(k) is the axis pixel
// of bin k's frequency, rounded down and clamped to the rows. The table ascends along the bins, or
// descends when the axis is inverted. Keeps its own copy of the axis.
//
// Threads: a plain value; each spectrogram result slot owns one, used by whichever thread owns the
// slot at the time.
class FrequencyBinMapping {
public:
    FrequencyBinMapping();

    void setUp(int32_t numBins, int32_t displayRows, double hzPerBin, const LinLogConverter& axis);

    const LinLogConverter& axis() const { return m_axis; }
    // One display row per bin.
    const std::vector<int32_t>& binRows() const { return m_binRows; }
    // One entry per display row: its first bin, or -1 when no bin falls into it.
    const std::vector<int32_t>& rowFirstBins() const { return m_rowFirstBins; }
    int32_t displayRowCount() const { return static_cast<int32_t>(m_rowFirstBins.size()); }
    bool isDescending() const { return m_descending; }

private:
    LinLogConverter m_axis;
    std::vector<int32_t> m_binRows;
    std::vector<int32_t> m_rowFirstBins;
    bool m_descending = false;
};
