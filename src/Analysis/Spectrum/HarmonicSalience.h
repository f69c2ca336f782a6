#pragma once

#include <cstdint>

// Scores a candidate fundamental by the levels of its harmonics in a power spectrum, each level in
// dB (offset, floored, plus 120) weighted by 1 - i/12 for harmonic i + 1.
//
// Every frequency analyzer holds one in the power spectrum buffer it hands its pitch detector, which
// scores its candidate fundamentals with it.
// Threads: none of its own; the analyzer sets it up and its detector calls salience on the analysis
// thread that owns the spectrum. The spectrum is not owned and must stay valid while salience is
// called.
class HarmonicSalience {
public:
    void setup(int transformSize, const float* powerSpectrum, double samplingRate);
    void setOffset(float db) { m_levelOffset = db; }
    double salience(int harmonics, double fundamental) const;

private:
    double m_binsPerHz = 0.0;
    int32_t m_halfSize = 0;
    const float* m_spectrum = nullptr;
    float m_levelOffset = 0.0f;
    double m_floor = -60.0;
};
