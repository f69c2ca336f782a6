#pragma once

#include "Analysis/Spectrum/HarmonicSalience.h"

// The power spectrum of one analysis column as the pitch detector sees it: the analyzer's spectrum
// buffer, scored for candidate fundamentals by the harmonic salience it holds.
// Threads: the power values belong to the analyzer that fills them, on the thread that then runs
// the detector.
class PowerSpectrumBuffer {
public:
    // power holds fftSize / 2 values and stays where it is while the detector reads it.
    void init(int fftSize, double sampleRate, const float* power);
    void setLogAddFactor(float factor) { m_salience.setOffset(factor); }

    // Weighted sum over the first numHarmonics harmonics of frequency of their levels (dB,
    // floored, plus 120); harmonic i weighs 1 - i/12, and a harmonic at or beyond the last bin
    // counts 0.
    double getHarmonicsWeightSum2(double frequency, int numHarmonics) const
    {
        return m_salience.salience(numHarmonics, frequency);
    }

private:
    HarmonicSalience m_salience;
};
