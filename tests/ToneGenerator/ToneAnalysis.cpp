/*
 * Turns generator output into plain sample vectors and measures them for the tone tests. The two
 * render functions collect blocks until the source runs dry; the others take such a vector and
 * give a pitch, a spectrum or a ratio on a logarithmic scale.
 */
#include "ToneAnalysis.h"

#include "Analysis/Fft/FFT_s.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/Tartini3.h"
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

#include <cmath>
#include <numbers>

namespace ToneTest {

std::vector<float> renderAll(SoundGenerator& generator)
{
    std::vector<float> all;
    // A block of 0 samples ends the loop, so the generator must be set to finish by itself. Each
    // block is copied before the next call renders again.
    for (uint32_t n = generator.renderCounted(nullptr); n > 0; n = generator.renderCounted(nullptr))
        all.insert(all.end(), generator.output(), generator.output() + n);
    return all;
}

std::vector<float> renderPreset(const Options::ToneGeneratorOptions& options, unsigned seed)
{
    SoundGenerator generator;
    ResonanceFilterStage stage(&generator, false);
    stage.configure(options, seed, 0.0);
    std::vector<float> all;
    for (uint32_t n = stage.render(nullptr); n > 0; n = stage.render(nullptr))
        all.insert(all.end(), stage.output(), stage.output() + n);
    return all;
}

double pitchAt(const std::vector<float>& samples, std::size_t at, double rate)
{
    tartini::Tartini3 detector;
    detector.initTartini2(0.0, rate, 0.85, 4096, 4096);
    PitchRecord record;
    // The length check comes first, so the detector never reads past the end. Too few samples and
    // no pitch found both give 0.
    if (at + 4096 > samples.size() || !detector.findPitch(samples.data() + at, 4096, record, 0.0f))
        return 0.0;
    return record.frequency;
}

double cents(double frequency, double reference)
{
    // An octave is 1200 cents: 880 against 440 gives 1200, and 220 gives -1200.
    return 1200.0 * std::log2(frequency / reference);
}

std::vector<double> powerSpectrum(
    const std::vector<float>& samples, std::size_t at, int n, int frames, bool hann)
{
    // Left at 1.0, the window does not alter the samples, which is the rectangular case.
    std::vector<float> window(static_cast<std::size_t>(n), 1.0f);
    if (hann) {
        // Dividing by n rather than n - 1 makes the window periodic: 0 at i = 0 and 1 at i = n /
        // 2.
        for (int i = 0; i < n; ++i)
            window[std::size_t(i)] = float(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n));
    }
    std::vector<float> frame(static_cast<std::size_t>(n));
    std::unique_ptr<FFT_s> fft = FFT_s::create(n);
    std::vector<float> power(static_cast<std::size_t>(n / 2));
    std::vector<double> sum(static_cast<std::size_t>(n / 2), 0.0);
    for (int f = 0; f < frames; ++f) {
        const std::size_t start = at + std::size_t(f) * std::size_t(n);
        // An incomplete frame is dropped, so the sum may cover fewer frames than requested.
        if (start + std::size_t(n) > samples.size())
            break;
        for (int i = 0; i < n; ++i)
            frame[std::size_t(i)] = samples[start + std::size_t(i)] * window[std::size_t(i)];
        fft->powerSpectrum(frame.data(), power.data());
        for (int k = 0; k < n / 2; ++k)
            sum[std::size_t(k)] += power[std::size_t(k)];
    }
    return sum;
}

double decibels(double a, double b)
{
    // Takes powers, not amplitudes: a ratio of 100 gives 20 dB.
    return 10.0 * std::log10(a / b);
}

} // namespace ToneTest
