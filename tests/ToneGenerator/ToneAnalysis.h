#pragma once

#include "Settings/Options/ToneGeneratorOptions.h"

#include <vector>

class SoundGenerator;

namespace ToneTest {

// Renders a whole pass of the generator (already configured) block by block.
std::vector<float> renderAll(SoundGenerator& generator);
// A one-shot render of the settings through the resonance filter stage in block mode.
std::vector<float> renderPreset(const Options::ToneGeneratorOptions& options, unsigned seed = 1);

// The pitch at a frame by the McLeod detector; 0 when none.
double pitchAt(const std::vector<float>& samples, std::size_t at, double rate);
// Cents from reference to frequency.
double cents(double frequency, double reference);

// Power per bin of an n-point FFT (n a power of two) of samples[at .. at + n), summed over
// `frames` consecutive hops of n: rectangular (exact for bin-aligned partials) or Hann windows.
std::vector<double> powerSpectrum(
    const std::vector<float>& samples, std::size_t at, int n, int frames = 1, bool hann = false);
// 10 log10(a / b).
double decibels(double a, double b);

} // namespace ToneTest
