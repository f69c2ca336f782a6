/*
 * Evaluates resonance filters as linear magnitudes. Each shape's constructor reduces a formant to
 * constants, so the call operator does only the work that depends on the frequency asked for. The
 * factory pairs a shape with a combine policy by model number, and the resulting array folds its
 * shapes at that frequency. The sample rate is fixed at creation, and setFormants has to run
 * first, since an array without shapes returns the policy's neutral value.
 */
#include "Analysis/Formants/FormantFunctions.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace FormantFunctions {

FantFormant::FantFormant(const Options::FilterParamBase& formant, float)
    : frequency(static_cast<float>(formant.frequency))
{
    const float halfBandwidth = static_cast<float>(formant.bandwidth) / 2.0f;
    halfBandwidthSquared = halfBandwidth * halfBandwidth;
    // At 0 Hz both root terms equal this value's square root, which makes the response exactly 1
    // there. F 500 and B 100 give 252500, and a response of about 5.04 at 500 Hz. The gain is not
    // used by this shape.
    poleMagnitudeSquared = frequency * frequency + halfBandwidthSquared;
}

float FantFormant::operator()(float f) const
{
    const float below = f - frequency;
    const float above = f + frequency;
    return poleMagnitudeSquared
        / (std::sqrt(below * below + halfBandwidthSquared) * std::sqrt(above * above + halfBandwidthSquared));
}

ComplexFormant::ComplexFormant(const Options::FilterParamBase& formant, float rate)
    : frequency(formant.frequency)
    , bandwidth(formant.bandwidth)
    , gain(formant.gain)
    , sampleRate(rate)
    , twoPiOverRate(2.0 * std::numbers::pi / rate)
    , omega0(twoPiOverRate * formant.frequency)
    , omega0Squared(omega0 * omega0)
    , gamma(std::numbers::pi * formant.bandwidth / rate)
{
}

double ComplexFormant::operator()(float f) const
{
    const double omega = twoPiOverRate * f;
    const std::complex<double> numerator(omega0Squared, -omega * gamma);
    const std::complex<double> denominator(omega0Squared - omega * omega, -omega * gamma);
    const std::complex<double> h = numerator / denominator;
    // Raising to a power through the logarithm scales the level in dB by G: 0 gives a flat 1, 2
    // doubles the dB. The phase drops out in the outer abs because G is real.
    return std::abs(std::exp(gain * std::complex<double>(std::log(std::abs(h)), std::arg(h))));
}

CosineFormant::CosineFormant(const Options::FilterParamBase& formant, float rate)
    : frequency(static_cast<float>(formant.frequency))
    , bandwidth(static_cast<float>(formant.bandwidth))
    , gain(static_cast<float>(formant.gain))
    , sampleRate(rate)
    , radius(std::exp(-std::numbers::pi_v<float> * bandwidth / rate))
    , angle(2.0f * std::numbers::pi_v<float> * frequency / rate)
{
}

float CosineFormant::operator()(float f) const
{
    const float omega = 2.0f * std::numbers::pi_v<float> * f / sampleRate;
    // The squared distance from the pole to the unit circle at omega, smallest at the pole's
    // angle. Radius 0.9 gives 0.01 there, so G 0.5 returns 1 + 0.5 * 99 = 50.5.
    const float d = 1.0f - 2.0f * radius * std::cos(omega - angle) + radius * radius;
    return 1.0f + gain * (1.0f / d - 1.0f);
}

template <typename Shape, typename Policy>
void FormantArray<Shape, Policy>::intensities(
    const std::vector<Options::FilterParamBase>& formants, std::vector<Options::FilterParam>& out) const
{
    out.clear();
    out.reserve(formants.size());
    for (const Options::FilterParamBase& formant : formants) {
        Options::FilterParam row;
        row.frequency = formant.frequency;
        row.bandwidth = formant.bandwidth;
        row.gain = formant.gain;
        row.enabled = true;
        row.hasIntensity = false;
        // The level is that of the whole array, neighbouring formants included, and comes from the
        // shapes of the last setFormants call; the list passed in supplies only the frequencies
        // and row values.
        row.intensity = 20.0 * std::log10(evaluate(static_cast<float>(formant.frequency)));
        out.push_back(row);
    }
}

// The header declares these instantiations extern and intensities is defined only here, so a new
// shape needs a line in both places to link.
template class FormantArray<FantFormant, MultiplyPolicy>;
template class FormantArray<ComplexFormant, MultiplyPolicy>;
template class FormantArray<CosineFormant, MultiplyPolicy>;
template class FormantArray<LorentzianFormant<float>, SumPolicy>;

std::unique_ptr<FormantArrayBase> FormantArrayBase::create(int modelType, float sampleRate)
{
    switch (modelType) {
    case 0:
        return std::make_unique<FantArray>(sampleRate);
    case 1:
        return std::make_unique<ComplexArray>(sampleRate);
    case 2:
        return std::make_unique<CosineArray>(sampleRate);
    case 3:
        return std::make_unique<LorentzianArray>(sampleRate);
    default:
        return nullptr;
    }
}

} // namespace FormantFunctions
