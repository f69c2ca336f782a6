#pragma once

#include <cstddef>
#include <vector>

// The crossfade curve of CrossfadeCurve in double precision, without a stereo copy.
class CrossfadeCurveDouble {
public:
    CrossfadeCurveDouble() = default;
    explicit CrossfadeCurveDouble(int halfLength) { setLength(halfLength); }

    void setLength(int halfLength);

    int halfLength() const { return m_halfLength; }
    const std::vector<double>& values() const { return m_values; }

private:
    int m_halfLength = 0;
    std::vector<double> m_values;
};
