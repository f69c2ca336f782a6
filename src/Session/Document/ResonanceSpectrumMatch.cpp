/*
 * Turns an averaged spectrum into resonance filter rows and puts them into a tone generator
 * preset. The levels are first smoothed as power across frequency, then a formant response is
 * fitted to them and read out as rows. Nothing is kept between calls.
 */
#include "Session/Document/ResonanceSpectrumMatch.h"

#include "Analysis/Filters/GaussFilter.h"
#include "Analysis/Formants/FormantFilterResponse.h"
#include "Session/Document/LongTermAverageSpectrum.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<float> ResonanceSpectrumMatch::smoothedLevels(const LongTermAverageSpectrum& spectrum, double radiusHz)
{
    const std::vector<float>& levels = spectrum.levels();
    if (levels.empty() || radiusHz <= 0.0 || spectrum.sampleRate() <= 0.0)
        return levels;
    // Smoothing the power, not the dB values, keeps the envelope of the harmonics' peaks rather than
    // the depth of the gaps between them.
    std::vector<float> power(levels.size());
    // From dB to power: -20 dB becomes 0.01.
    for (size_t k = 0; k < levels.size(); ++k)
        power[k] = std::pow(10.0f, levels[k] * 0.1f);
    GaussFilter smoother;
    // Bins lie sampleRate / fftSize Hz apart, so 100 Hz with 4096 points at 48000 Hz is a radius
    // of about 8.5 bins.
    smoother.init(radiusHz * spectrum.fftSize() / spectrum.sampleRate(), 0);
    smoother.smooth(power.data(), static_cast<int>(power.size()));
    std::vector<float> smoothed(levels.size());
    // The floor keeps log10 away from 0: an empty bin comes out near -379 dB instead of minus
    // infinity.
    constexpr float smallest = std::numeric_limits<float>::min();
    for (size_t k = 0; k < levels.size(); ++k)
        smoothed[k] = 10.0f * std::log10(std::max(smoother.output[k], smallest));
    return smoothed;
}

std::vector<Options::FilterParam> ResonanceSpectrumMatch::fit(
    const LongTermAverageSpectrum& spectrum, int formantModel, double radiusHz)
{
    std::vector<Options::FilterParam> rows;
    if (spectrum.isEmpty())
        return rows;
    FormantFilterResponse response;
    response.setFilterModel(formantModel);
    response.setResolution(spectrum.fftSize(), spectrum.sampleRate());
    response.fitToSpectrum(smoothedLevels(spectrum, radiusHz), false, kMaxResonances);
    if (!response.formants().empty())
        response.formantIntensities(rows);
    return rows;
}

void ResonanceSpectrumMatch::store(const std::vector<Options::FilterParam>& rows, Options::ToneGeneratorOptions& preset)
{
    Options::ToneGeneratorNode& current = preset.currentNode();
    current.filters = rows;
    // The current node may be the default node itself, which then already has the rows.
    if (&current != &preset.defaultNode)
        preset.defaultNode.filters = current.filters;
    preset.defaultNode.lipdiameter = current.lipdiameter;
    // Comes last, because the path nodes are aligned with the default node's new filters.
    preset.syncNodeFilters();
}
