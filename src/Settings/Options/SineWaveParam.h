#pragma once

#include "Settings/Options/ModifierParam.h"

namespace Options {

// A sine-wave modifier (vibrato, tremolo), stored as "SineWaveParam".
class SineWaveParam : public ModifierParam {
public:
    SineWaveParam() = default;
    SineWaveParam(double frequency, double amplitude, bool enabled = false)
        : ModifierParam(enabled)
        , frequency(frequency)
        , amplitude(amplitude)
    {
    }

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    void acceptClient(Client& client, int target) const override;

    double frequency = 5.0; // Hz
    double amplitude = 50.0; // how far the value swings, in the target's sine unit
};

} // namespace Options
