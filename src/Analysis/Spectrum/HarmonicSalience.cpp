/*
 * Scores a fundamental by reading the spectrum at each multiple of it; setup must come first,
 * since it stores the borrowed pointer and the bin scale that salience reads.
 */
#include "Analysis/Spectrum/HarmonicSalience.h"

#include <algorithm>
#include <cmath>

namespace {
// The decibel factor of the level conversion, kept as it is (close to, not exactly, 10 / ln 10).
constexpr double kDbPerNeper = 4.342944758723105;
}

void HarmonicSalience::setup(int transformSize, const float* powerSpectrum, double samplingRate)
{
    m_binsPerHz = static_cast<double>(transformSize) / samplingRate;
    m_halfSize = transformSize / 2;
    m_spectrum = powerSpectrum;
}

double HarmonicSalience::salience(int harmonics, double fundamental) const
{
    if (harmonics < 1)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < harmonics; ++i) {
        // With 4096 points at 44100 Hz, the second harmonic of 440 Hz lies at 81.7 and reads bin
        // 82.
        const double bin = std::round(fundamental * (i + 1) * m_binsPerHz);
        double level = 0.0;
        // The range is tested while bin is still a double, because casting an oversized value to
        // int32_t is undefined.
        if (bin < m_halfSize && bin >= 0.0) {
            const double db = std::log(m_spectrum[static_cast<int32_t>(bin)]) * kDbPerNeper + m_levelOffset;
            level = static_cast<float>(std::max(m_floor, db));
            level += 120.0;
        }
        sum += level * (1.0 - i / 12.0);
    }
    return sum;
}
