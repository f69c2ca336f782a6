#pragma once

#include "Settings/Options/FilterParam.h"

#include <cstdint>
#include <vector>

class LongTermAverageSpectrum;
namespace Options {
class ToneGeneratorOptions;
}

// Resonance filters fitted to a long-term average spectrum smoothed across frequency: the peaks of
// the smoothed spectrum become resonances under the tone generator's formant model, with their
// bandwidths and gains fitted to it.
// Threads: main thread only; a plain value.
class ResonanceSpectrumMatch {
public:
    static constexpr int32_t kMaxResonances = 16;

    // The spectrum's power smoothed by a Gaussian of radiusHz across frequency, in dB; a radius of
    // 0 or less leaves it as it is.
    static std::vector<float> smoothedLevels(const LongTermAverageSpectrum& spectrum, double radiusHz);
    // One enabled row per resonance found, by ascending frequency; none for an empty spectrum or
    // one without peaks.
    static std::vector<Options::FilterParam> fit(
        const LongTermAverageSpectrum& spectrum, int formantModel, double radiusHz);
    // The preset's current node takes the rows; the default node follows it as an edit of the
    // node's filters would make it, and the path nodes are aligned with the default node.
    static void store(const std::vector<Options::FilterParam>& rows, Options::ToneGeneratorOptions& preset);
};
