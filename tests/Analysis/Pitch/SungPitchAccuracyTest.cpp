// Pitch accuracy of the pitch cache on synthetic sung vowels with an exact fundamental: steady and
// gliding tones, a scale with note steps, a soprano and a low voice with vibrato, clean and with
// noise.
#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchCache.h"
#include "TestSupport/SungVowel.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using TestSupport::SungVowel;

constexpr double kGrossCents = 50.0;

// Keeps a reference to the voice, which therefore has to outlive the source.
class SungSource : public PitchAudioSource {
public:
    explicit SungSource(const SungVowel& voice)
        : m_voice(voice)
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_voice.samples().size()); }
    int getSampleRate() const override { return static_cast<int>(m_voice.sampleRate()); }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        const std::vector<float>& samples = m_voice.samples();
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }

private:
    const SungVowel& m_voice;
};

// Both percentages are shares of the slices evaluated, voiced or not. With no voiced slice the
// median stays 0 and would meet its limit, so the voiced share has to be checked along with it.
struct Scores {
    double medianCents = 0.0;
    double grossPercent = 0.0;
    double voicedPercent = 0.0;
    // Voiced slices more than 50 cents below every note their window touches.
    int subharmonics = 0;
    QString firstGross;
};

// Runs the pitch cache over the voice as the program does (background workers, default settings)
// and scores every slice whose detector window lies inside the signal. A slice is right when it is
// within 50 cents of the exact fundamental at its centre or, when its window spans a note change,
// of either note (with the vibrato of the centre). Gross errors are counted over all these slices.
Scores score(const SungVowel& voice)
{
    // Declared before the cache, which gets a pointer to it, so that it is destroyed after the
    // cache.
    const SungSource source(voice);
    PitchCache cache(&source, 0, nullptr);
    cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
    cache.recalculate(false, true);
    // The workers run in the background; the track is read only after their results have been
    // waited for and merged.
    cache.waitAndMergeAll();

    const double rate = voice.sampleRate();
    const int32_t half = cache.pitchWindowSize() / 2;
    const std::vector<float>& pitch = cache.track().pitch;
    std::vector<double> errors;
    int evaluated = 0;
    int gross = 0;
    Scores scores;
    for (int32_t s = 0; s < static_cast<int32_t>(pitch.size()); ++s) {
        // A slice's position s * hop is the end of its window, so the centre lies half a window
        // earlier. With a windowSize of 4096, a slice at frame 10000 would be centred at 7952. The
        // detector window has its own length, pitchWindowSize, around the same centre.
        const int64_t centre = static_cast<int64_t>(s) * cache.hop() - cache.windowSize() / 2;
        if (centre - half < 0 || centre + half > source.getLength())
            continue;
        // Counted before the voicing check, so that a slice without a pitch lowers the voiced
        // share instead of dropping out.
        ++evaluated;
        if (pitch[s] <= 0.0f)
            continue;
        const double t = static_cast<double>(centre) / rate;
        const double modulation = voice.vibratoFactor(t) * voice.glideFactor(t);
        const double before = voice.noteAt(static_cast<double>(centre - half) / rate) * modulation;
        // The window is half-open, so its last frame is centre + half - 1; the note at centre +
        // half may already be the next one.
        const double after = voice.noteAt(static_cast<double>(centre + half - 1) / rate) * modulation;
        const auto cents = [&](double truth) { return 1200.0 * std::log2(pitch[s] / truth); };
        // The smallest of three distances counts. In a window across a step from 200 to 225 Hz, a
        // result of 225 Hz has error 0 against the later note although it is 204 cents above the
        // earlier one.
        const double error
            = std::min({ std::fabs(cents(voice.f0At(t))), std::fabs(cents(before)), std::fabs(cents(after)) });
        errors.push_back(error);
        if (error <= kGrossCents)
            continue;
        ++gross;
        // Has to lie below both notes: 110 Hz for a held 220 Hz is -1200 cents and counts, while
        // 440 Hz is a gross error but no subharmonic.
        if (cents(before) < -kGrossCents && cents(after) < -kGrossCents)
            ++scores.subharmonics;
        if (scores.firstGross.isEmpty())
            scores.firstGross = QString::asprintf("%.1f Hz at %.3f s for %.1f / %.1f Hz", pitch[s], t, before, after);
    }
    if (!errors.empty()) {
        // Only the middle element has to be in its sorted place, so a full sort is not needed. For
        // an even count this is the upper of the two middle values: of four errors, the third
        // smallest.
        const auto middle = errors.begin() + static_cast<std::ptrdiff_t>(errors.size() / 2);
        std::nth_element(errors.begin(), middle, errors.end());
        scores.medianCents = *middle;
    }
    // A signal shorter than the detector window leaves nothing to evaluate, and the division would
    // be by zero.
    if (evaluated > 0) {
        scores.grossPercent = 100.0 * gross / evaluated;
        scores.voicedPercent = 100.0 * static_cast<double>(errors.size()) / evaluated;
    }
    return scores;
}

SungVowel::Voice steady(double f0, double seconds, double vibratoRateHz, double vibratoExtentCents,
    double noise = 0.0)
{
    SungVowel::Voice voice;
    voice.notes = { { f0, seconds } };
    voice.vibratoRateHz = vibratoRateHz;
    voice.vibratoExtentCents = vibratoExtentCents;
    voice.noiseAmplitude = noise;
    return voice;
}

// The slope is signed: 800 cents a second over 3 seconds rises 2400 cents, two octaves, and -400
// falls one.
SungVowel::Voice glide(double fromF0, double seconds, double centsPerSecond)
{
    SungVowel::Voice voice = steady(fromF0, seconds, 0.0, 0.0);
    voice.glideCentsPerSecond = centsPerSecond;
    return voice;
}

SungVowel::Voice scale(double secondsPerNote, double vibratoRateHz, double vibratoExtentCents, double noise = 0.0)
{
    SungVowel::Voice voice = SungVowel::majorScaleC3ToC5(secondsPerNote, vibratoRateHz, vibratoExtentCents);
    voice.noiseAmplitude = noise;
    return voice;
}

} // namespace

TEST(SungPitchAccuracy, MedianAndGrossErrorOfSungVowels)
{
    struct Case {
        const char* name;
        SungVowel::Voice voice;
        // The limits are inclusive. A gross limit of 0.0 allows not one wrong slice; 0.3 allows
        // three in a thousand, and is used for the scales, whose windows can span a note change.
        double maxMedianCents;
        double maxGrossPercent;
        double minVoicedPercent;
    };
    const Case cases[] = {
        { "steady A3", steady(220.0, 3.0, 0.0, 0.0), 0.5, 0.0, 99.0 },
        { "steady C5", steady(523.251, 3.0, 0.0, 0.0), 0.5, 0.0, 99.0 },
        { "glide G2 up two octaves", glide(97.999, 3.0, 800.0), 2.0, 0.0, 99.0 },
        { "glide C6 down an octave", glide(1046.502, 3.0, -400.0), 2.0, 0.0, 99.0 },
        { "vibrato A3", steady(220.0, 3.0, 5.5, 50.0), 2.5, 0.0, 99.0 },
        { "scale C3-C5, 0.5 s a note, vibrato", scale(0.5, 5.5, 40.0), 3.0, 0.3, 95.0 },
        { "scale C3-C5, 0.413 s a note, no vibrato", scale(0.413, 0.0, 0.0), 1.0, 0.3, 95.0 },
        { "scale C3-C5, 0.37 s a note, vibrato", scale(0.37, 5.5, 40.0), 3.0, 0.3, 94.0 },
        { "scale C3-C5 with noise", scale(0.5, 5.5, 40.0, 0.05), 4.0, 0.3, 90.0 },
        { "soprano C6, vibrato", steady(1046.502, 3.0, 5.5, 60.0), 3.0, 0.0, 99.0 },
        { "low voice G2, vibrato", steady(97.999, 3.0, 5.0, 30.0), 3.0, 0.0, 99.0 },
        { "low voice G2, wide vibrato", steady(97.999, 3.0, 6.5, 100.0), 8.0, 0.0, 99.0 },
        { "low voice G2 with noise", steady(97.999, 3.0, 5.0, 30.0, 0.1), 3.0, 0.0, 95.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary voice lives until score returns, which is as long as the source inside
        // refers to it.
        const Scores s = score(SungVowel(c.voice));
        std::printf("%-40s median %.3f cents, gross %.2f %%, voiced %.1f %%\n", c.name, s.medianCents,
            s.grossPercent, s.voicedPercent);
        EXPECT_LE(s.medianCents, c.maxMedianCents);
        EXPECT_LE(s.grossPercent, c.maxGrossPercent) << qPrintable(s.firstGross);
        EXPECT_GE(s.voicedPercent, c.minVoicedPercent);
        // Subharmonics get no allowance, even in the cases that tolerate a few gross errors.
        EXPECT_EQ(s.subharmonics, 0) << qPrintable(s.firstGross);
    }
}
