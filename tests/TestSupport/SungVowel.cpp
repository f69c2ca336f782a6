/*
 * Renders the whole vowel in the constructor: pulses at the momentary fundamental, their
 * difference, the formant filters in series, then scaling and noise. The time queries work from
 * the same stored voice, and the rendering itself calls f0At, so a test can compare a detected
 * pitch with the one the samples were built from.
 */
#include "TestSupport/SungVowel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace TestSupport {

namespace {

constexpr double kPi = std::numbers::pi;
// Rosenberg pulse: opening and closing phases as fractions of the period.
constexpr double kOpenPhase = 0.4;
constexpr double kClosingPhase = 0.16;

// Takes a phase in [0, 1). The pulse rises to 1 at 0.4, falls to 0 at 0.56 and stays closed for
// the rest: phase 0.2 gives 0.5, phase 0.48 about 0.707.
double rosenberg(double phase)
{
    if (phase < kOpenPhase)
        return 0.5 * (1.0 - std::cos(kPi * phase / kOpenPhase));
    if (phase < kOpenPhase + kClosingPhase)
        return std::cos(kPi * (phase - kOpenPhase) / (2.0 * kClosingPhase));
    return 0.0;
}

} // namespace

SungVowel::SungVowel(Voice voice)
    : m_voice(std::move(voice))
{
    const double rate = m_voice.sampleRate;
    const auto n = static_cast<std::size_t>(std::max(seconds() * rate, 0.0));
    std::vector<double> x(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = rosenberg(phase);
        phase += f0At(static_cast<double>(i) / rate) / rate;
        // Only the whole periods are dropped; the fraction carries over, so pulses keep their true
        // spacing between samples and across note changes.
        phase -= std::floor(phase);
    }
    // Runs backwards so that each sample subtracts its neighbour's original value, not one already
    // differenced.
    for (std::size_t i = n; i-- > 1;)
        x[i] -= x[i - 1];
    if (n > 0)
        x[0] = 0.0;
    for (const Formant& formant : m_voice.formants) {
        // The pole radius sets the decay: 80 Hz at 44100 Hz gives about 0.9943. A wider band gives
        // a smaller radius and a faster decay.
        const double r = std::exp(-kPi * formant.bandwidth / rate);
        const double a1 = 2.0 * r * std::cos(2.0 * kPi * formant.frequency / rate);
        const double a2 = -r * r;
        double y1 = 0.0;
        double y2 = 0.0;
        for (double& v : x) {
            const double y = v + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double peak = 0.0;
    for (double v : x)
        peak = std::max(peak, std::fabs(v));
    std::minstd_rand noise(1);
    std::uniform_real_distribution<double> uniform(-m_voice.noiseAmplitude, m_voice.noiseAmplitude);
    m_samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // An all-zero signal has no peak to divide by and stays silent. Noise comes on top, so the
        // sum can reach 0.5 plus noiseAmplitude.
        const double voiced = peak > 0.0 ? 0.5 * x[i] / peak : 0.0;
        m_samples[i] = static_cast<float>(voiced + (m_voice.noiseAmplitude > 0.0 ? uniform(noise) : 0.0));
    }
}

double SungVowel::seconds() const
{
    double total = 0.0;
    for (const Note& note : m_voice.notes)
        total += note.seconds;
    return total;
}

double SungVowel::noteAt(double t) const
{
    double end = 0.0;
    for (const Note& note : m_voice.notes) {
        end += note.seconds;
        // A time exactly on a boundary belongs to the next note, in step with changeTimes.
        if (t < end)
            return note.f0;
    }
    return m_voice.notes.empty() ? 0.0 : m_voice.notes.back().f0;
}

double SungVowel::vibratoFactor(double t) const
{
    return std::pow(2.0, m_voice.vibratoExtentCents / 1200.0 * std::sin(2.0 * kPi * m_voice.vibratoRateHz * t));
}

double SungVowel::glideFactor(double t) const
{
    // The glide counts from the start of the voice, not of each note: 100 cents per second reach
    // an octave after 12 s.
    return std::pow(2.0, m_voice.glideCentsPerSecond * t / 1200.0);
}

std::vector<double> SungVowel::changeTimes() const
{
    std::vector<double> times;
    double end = 0.0;
    // The last note's end is no change: three notes of 0.5 s give 0.5 and 1.0, and a single note
    // gives none.
    for (std::size_t i = 0; i + 1 < m_voice.notes.size(); ++i) {
        end += m_voice.notes[i].seconds;
        times.push_back(end);
    }
    return times;
}

SungVowel::Voice SungVowel::majorScaleC3ToC5(double secondsPerNote, double vibratoRateHz, double vibratoExtentCents)
{
    // Semitones above C3 of the major scale over two octaves.
    const int steps[] = { 0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24 };
    constexpr double kC3 = 130.8127826502993;
    Voice voice;
    // Nine semitones, for example, give 220 Hz.
    for (int semitones : steps)
        voice.notes.push_back({ kC3 * std::pow(2.0, semitones / 12.0), secondsPerNote });
    voice.vibratoRateHz = vibratoRateHz;
    voice.vibratoExtentCents = vibratoExtentCents;
    return voice;
}

} // namespace TestSupport
