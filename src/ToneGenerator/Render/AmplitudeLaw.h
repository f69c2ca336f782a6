#pragma once

#include <cstdint>
#include <vector>

namespace Options {
class ToneGeneratorOptions;
}

namespace SoundGeneratorPolicies {

// How loud each partial is, by the settings' overtoneAmplitudeType and
// harmonicAmplitudeDelta, over the frequency ratios of the spacing type.
class AmplitudeLaw {
public:
    // Fills amplitudes for partials 0 .. count - 1 (0 = the fundamental) and
    // returns the count, which "dB/Overtone:" may lower. With sumToOne (and
    // the settings' harmonic-sum flag) they are scaled to a sum of 1.
    static uint32_t fill(const Options::ToneGeneratorOptions& options, uint32_t count, bool sumToOne,
        std::vector<double>& amplitudes);
    // The frequency ratio of partial h to the fundamental.
    static double ratio(const Options::ToneGeneratorOptions& options, uint32_t h);
};

} // namespace SoundGeneratorPolicies
