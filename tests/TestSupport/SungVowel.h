#pragma once

#include <cstddef>
#include <vector>

namespace TestSupport {

// A synthetic sung vowel with an exactly known fundamental: a Rosenberg glottal pulse train whose
// rate follows a sequence of notes (abrupt steps) and a sinusoidal vibrato, differentiated (lip
// radiation) and sent through formant resonators, normalised to a peak of 0.5, with optional noise.
class SungVowel {
public:
    struct Note {
        double f0;
        double seconds;
    };
    struct Formant {
        double frequency;
        double bandwidth;
    };
    struct Voice {
        std::vector<Note> notes;
        double vibratoRateHz = 0.0;
        double vibratoExtentCents = 0.0;
        // A steady glide of the whole voice from its notes, in cents per second (0: none).
        double glideCentsPerSecond = 0.0;
        // An /a/ by default.
        std::vector<Formant> formants { { 700.0, 80.0 }, { 1220.0, 90.0 }, { 2600.0, 120.0 } };
        double sampleRate = 44100.0;
        // White noise (uniform, reproducible) added after normalisation, as a peak amplitude.
        double noiseAmplitude = 0.0;
    };

    explicit SungVowel(Voice voice);

    const std::vector<float>& samples() const { return m_samples; }
    double sampleRate() const { return m_voice.sampleRate; }
    double seconds() const;
    // The note sung at time t (seconds), without vibrato; the last note after the end.
    double noteAt(double t) const;
    // The factor by which the vibrato raises the note at time t.
    double vibratoFactor(double t) const;
    // The factor by which the glide has moved the note at time t.
    double glideFactor(double t) const;
    // The exact fundamental at time t.
    double f0At(double t) const { return noteAt(t) * vibratoFactor(t) * glideFactor(t); }
    // Times of the note changes.
    std::vector<double> changeTimes() const;

    // The scale C3 .. C5 in whole and half steps of a major scale (15 notes, 14 steps).
    static Voice majorScaleC3ToC5(double secondsPerNote, double vibratoRateHz, double vibratoExtentCents);

private:
    Voice m_voice;
    std::vector<float> m_samples;
};

} // namespace TestSupport
