#pragma once

#include "Settings/Options/ModifierParam.h"

namespace Options {

// An irregularity (coherent noise) modifier, stored as "NoiseParam".
class NoiseParam : public ModifierParam {
public:
    NoiseParam() = default;
    NoiseParam(double frequency, double amplitude)
        : frequency(frequency)
        , amplitude(amplitude)
    {
    }

    // The attributes present; numOvertones and lacunarity are held in bounds.
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    void acceptClient(Client& client, int target) const override;

    double frequency = 5.0; // Hz
    double amplitude = 1.0; // the largest change, in the target's noise unit
    int numOvertones = 1;
    double lacunarity = 2.0; // frequency ratio of successive noise overtones
    double dbDelta = -6.0; // dB from one noise overtone to the next

    static constexpr int kMaxOvertones = 64;
};

} // namespace Options
