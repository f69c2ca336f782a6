/*
 * Fills float buffers with tones, sweeps and seeded noise, and measures buffers by their overall
 * or single-frequency level. Each function keeps no state between calls. Time is the sample index
 * divided by the sample rate, and phases are computed in double before the samples are narrowed to
 * float.
 */
#include "TestSupport/SignalGenerators.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace TestSupport {

namespace {
constexpr double twoPi = 2.0 * std::numbers::pi;
}

std::vector<float> sine(double frequency, double sampleRate, std::size_t frames, double amplitude,
                        double phase)
{
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = float(amplitude * std::sin(twoPi * frequency * double(i) / sampleRate + phase));
    return out;
}

std::vector<float> harmonics(double f0, double sampleRate, std::size_t frames,
                             const std::vector<double>& amplitudes)
{
    std::vector<float> out(frames, 0.0f);
    for (std::size_t k = 0; k < amplitudes.size(); ++k) {
        const double f = f0 * double(k + 1);
        for (std::size_t i = 0; i < frames; ++i)
            out[i] += float(amplitudes[k] * std::sin(twoPi * f * double(i) / sampleRate));
    }
    return out;
}

double vibratoFrequency(double f0, double rateHz, double extentCents, double t)
{
    // An extent of 100 cents swings 440 Hz between about 415.3 and 466.2 Hz.
    return f0 * std::pow(2.0, extentCents / 1200.0 * std::sin(twoPi * rateHz * t));
}

std::vector<float> vibrato(double f0, double rateHz, double extentCents, double sampleRate,
                           std::size_t frames, double amplitude)
{
    std::vector<float> out(frames);
    // The phase is summed step by step from the momentary frequency. Multiplying a changing
    // frequency by t instead would make the pitch swing grow with time.
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        out[i] = float(amplitude * std::sin(phase));
        phase += twoPi * vibratoFrequency(f0, rateHz, extentCents, double(i) / sampleRate) / sampleRate;
    }
    return out;
}

std::vector<float> whiteNoise(std::size_t frames, double amplitude, std::uint32_t seed)
{
    // The generator is local, so two calls with one seed return the same samples; channels that
    // must differ need different seeds.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(-amplitude, amplitude);
    std::vector<float> out(frames);
    for (auto& s : out)
        s = float(dist(rng));
    return out;
}

std::vector<float> sweep(double f0, double f1, double sampleRate, std::size_t frames, double amplitude)
{
    std::vector<float> out(frames);
    const double duration = double(frames) / sampleRate;
    const double k = std::log(f1 / f0) / duration;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        // This is the integral of the frequency f0 * exp(k t). From 100 to 1600 Hz in 2 s, k is
        // ln(16) / 2, one octave every half second. Equal ends give k = 0, where the integral's
        // formula would divide by zero.
        const double phase = (k == 0.0) ? twoPi * f0 * t : twoPi * f0 * (std::exp(k * t) - 1.0) / k;
        out[i] = float(amplitude * std::sin(phase));
    }
    return out;
}

std::vector<float> interleave(const std::vector<std::vector<float>>& channels)
{
    if (channels.empty())
        return {};
    const std::size_t frames = channels.front().size();
    for (const auto& c : channels)
        if (c.size() != frames)
            throw std::invalid_argument("channels differ in length");
    std::vector<float> out(frames * channels.size());
    // With two channels, frame 3 of channel 1 lands at index 7.
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < channels.size(); ++c)
            out[i * channels.size() + c] = channels[c][i];
    return out;
}

double rms(const std::vector<float>& samples)
{
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * double(s);
    return std::sqrt(sum / double(samples.size()));
}

double toneLevelDb(const std::vector<float>& samples, double frequency, double sampleRate, std::size_t first,
    std::size_t count, std::size_t step)
{
    // w is the phase advance between two samples read, so for one channel of interleaved data step
    // is the channel count and sampleRate stays the frame rate. The caller keeps first + (count -
    // 1) * step inside the buffer.
    const double w = twoPi * frequency / sampleRate;
    double s1 = 0.0;
    double s2 = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double s = samples[first + i * step] + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
    // Over whole periods an amplitude of 0.5 gives a ratio of 0.0625, about -12 dB. The tiny
    // addend holds silence at -300 dB instead of minus infinity.
    return 10.0 * std::log10(power / (double(count) * double(count)) + 1e-30);
}

} // namespace TestSupport
