#pragma once

#include <cstddef>
#include <vector>

// A raised-cosine dip of 2n values c(i) = 0.5 (1 + cos(2 pi i / (2n - 1))): its first half fades
// out, its second half fades in, n samples each. Also kept as a stereo copy (each value twice).
class CrossfadeCurve {
public:
    CrossfadeCurve() = default;
    explicit CrossfadeCurve(int halfLength) { setLength(halfLength); }

    // Recomputes only when the length changes; within reserved room it allocates nothing.
    void setLength(int halfLength);
    // Room for the tables of a half-length, without changing the curve.
    void reserve(int halfLength);

    int halfLength() const { return m_halfLength; }
    const std::vector<float>& values() const { return m_values; }
    const std::vector<float>& stereoValues() const { return m_stereo; }

private:
    int m_halfLength = 0;
    std::vector<float> m_values;
    std::vector<float> m_stereo;
};
