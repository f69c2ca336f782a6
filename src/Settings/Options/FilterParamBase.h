#pragma once

namespace Options {

// The numbers of one resonance filter of the tone generator.
class FilterParamBase {
public:
    // The bandwidth given to a resonance at frequency hz: hz/61 + 42 + hz²/240000.
    static double defaultBandwidth(double hz);

    // Stores the frequency and its default bandwidth.
    void setFrequency(double hz);

    double frequency = 0.0; // Hz
    double bandwidth = 50.0; // Hz
    double gain = 1.0; // factor
    bool enabled = false;
    bool hasIntensity = false;
    double intensity = -10000.0; // dB; -10000 and below mean none
};

} // namespace Options
