#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport {

// Test signals as float samples in [-1, 1]. Phases start at 0 unless given.

std::vector<float> sine(double frequency, double sampleRate, std::size_t frames,
                        double amplitude = 0.5, double phase = 0.0);

// Sum of harmonics k*f0 (k = 1..amplitudes.size()) with the given amplitudes.
std::vector<float> harmonics(double f0, double sampleRate, std::size_t frames,
                             const std::vector<double>& amplitudes);

// Sine whose frequency moves as f0 * 2^(extentCents/1200 * sin(2 pi rate t)).
std::vector<float> vibrato(double f0, double rateHz, double extentCents, double sampleRate,
                           std::size_t frames, double amplitude = 0.5);

// Frequency of the vibrato tone above at time t (seconds).
double vibratoFrequency(double f0, double rateHz, double extentCents, double t);

// Uniform white noise, reproducible for a seed.
std::vector<float> whiteNoise(std::size_t frames, double amplitude = 0.5, std::uint32_t seed = 1);

// Exponential sweep from f0 to f1 over the whole length.
std::vector<float> sweep(double f0, double f1, double sampleRate, std::size_t frames,
                         double amplitude = 0.5);

// Interleaves equal-length channels into one buffer.
std::vector<float> interleave(const std::vector<std::vector<float>>& channels);

// Root mean square of a buffer.
double rms(const std::vector<float>& samples);

// Level in dB of one frequency (Goertzel) over count samples from first, every step-th: a sine of
// amplitude a at that frequency gives 20 log10(a / 2).
double toneLevelDb(const std::vector<float>& samples, double frequency, double sampleRate, std::size_t first,
    std::size_t count, std::size_t step = 1);

} // namespace TestSupport
