/*
 * Works out a linear amplitude per partial in three stages: the count is cut where a fixed dB step
 * would fall too far, each partial gets its value from the chosen law, and the list may be divided
 * by its sum. Only laws 0 and 2 depend on the frequency ratios.
 */
#include "ToneGenerator/Render/AmplitudeLaw.h"

#include "Settings/Options/ToneGeneratorOptions.h"

#include <algorithm>
#include <cmath>

namespace SoundGeneratorPolicies {

double AmplitudeLaw::ratio(const Options::ToneGeneratorOptions& options, uint32_t h)
{
    switch (options.overtoneSpacingType) {
    case 1:
        return std::pow(2.0, double(h));
    case 2:
        return std::pow(options.lacunarity, double(h));
    case 3:
        return 1.0 + double(h) * std::fabs(options.addFactor);
    default:
        return 1.0 + double(h);
    }
}

uint32_t AmplitudeLaw::fill(const Options::ToneGeneratorOptions& options, uint32_t count, bool sumToOne,
    std::vector<double>& amplitudes)
{
    const double t = options.harmonicAmplitudeDelta;
    if (options.overtoneAmplitudeType == 1 && t != 0.0) {
        // The series stops before it falls 144 dB.
        const double most = std::round(144.0 / std::fabs(t));
        if (most < double(count))
            count = static_cast<uint32_t>(std::max(most, 0.0));
    }
    amplitudes.assign(count, 1.0);
    for (uint32_t h = 0; h < count; ++h) {
        double& a = amplitudes[h];
        switch (options.overtoneAmplitudeType) {
        case 0:
            // t is in dB per octave: with -6, ratio 2 gives about 0.5 and ratio 4 about 0.25.
            a = std::pow(10.0, t * std::log2(ratio(options, h)) / 20.0);
            break;
        case 1:
            // A rising series is counted back from the last partial, so its loudest is 1 too: t =
            // 6 with 3 partials gives -12, -6 and 0 dB.
            if (t < 0.0)
                a = std::pow(10.0, -double(h) * std::fabs(t) / 20.0);
            else if (t > 0.0)
                a = std::pow(10.0, -double(count - 1 - h) * std::fabs(t) / 20.0);
            break;
        case 2: {
            const double r = ratio(options, h);
            a = r != 0.0 ? 1.0 / r : 0.0;
            break;
        }
        case 4:
            a = h < options.customAmplitudes.size() ? options.customAmplitudes[h] : 0.0;
            break;
        default:
            break;
        }
        // An infinity or NaN would otherwise reach the sum and spoil the other partials.
        if (!std::isfinite(a))
            a = 0.0;
    }
    if (sumToOne && options.normalizeHarmonicAmplitudes) {
        double sum = 0.0;
        for (const double a : amplitudes)
            sum += a;
        if (sum != 0.0) {
            for (double& a : amplitudes)
                a /= sum;
        }
    }
    return count;
}

} // namespace SoundGeneratorPolicies
