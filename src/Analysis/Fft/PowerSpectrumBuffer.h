#pragma once

// The power spectrum of one analysis column as the pitch detector sees it.
// The power values belong to the analyzer that fills them, on the thread
// that then runs the detector.
class PowerSpectrumBuffer {
public:
    void init(int fftSize, double sampleRate, const float* power);
    void setLogAddFactor(float factor) { logAddFactor = factor; }
    void setMinimumIntensity(double intensity) { minimumIntensity = intensity; }

    // Weighted sum over the first numHarmonics harmonics of frequency of
    // their levels (dB, floored at minimumIntensity) plus 120; harmonic i
    // weighs 1 - i/12, and a harmonic at or beyond the last bin counts 0.
    double getHarmonicsWeightSum2(double frequency, int numHarmonics) const;

    double binsPerHz = 0.0;
    int binCount = 0;
    const float* power = nullptr;
    float logAddFactor = 0.0f;
    double minimumIntensity = -60.0;
};
