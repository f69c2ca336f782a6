#pragma once

// One formant resonance: the two-pole resonator y[k] = A x[k] + B y[k-1] +
// C y[k-2] (gain 1 at 0 Hz) set by a centre frequency and a bandwidth,
// filtering blocks in place. A change of parameters glides the coefficients
// linearly across the next block. Also holds the default formant bandwidth.
//
// Threads: no lock; one thread at a time.
class FormantFilter {
public:
    FormantFilter() = default;
    ~FormantFilter() = default;

    // A bandwidth of 0 takes calculateBandwidth(frequency). A sample rate
    // below 1 leaves the filter as it is.
    void setParams(int sampleRate, double frequency, double bandwidth, bool enabled);
    // The default bandwidth in Hz of a formant at frequency Hz.
    static double calculateBandwidth(double frequency);
    // For frequency and bandwidth divided by the sample rate.
    static void calculateCoefficients(
        double normalizedFrequency, double normalizedBandwidth, double* a, double* b, double* c);
    // In place; nothing while disabled. A count of 0 or below filters no
    // sample but ends the glide.
    void filterFrames(double* frames, int count);

private:
    bool m_enabled = true;
    double m_normalizedFrequency = 0.0;
    double m_normalizedBandwidth = 0.0;
    double m_prevCoeffA = 0.0;
    double m_prevCoeffB = 0.0;
    double m_prevCoeffC = 0.0;
    double m_coeffA = 0.0;
    double m_coeffB = 0.0;
    double m_coeffC = 0.0;
    double m_lastOutput = 0.0;
    double m_secondLastOutput = 0.0;
};
