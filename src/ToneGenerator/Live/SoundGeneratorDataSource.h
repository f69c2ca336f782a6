#pragma once

#include "Audio/Playback/PlaybackDataSource.h"
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

#include <memory>
#include <vector>

// The live tone as a readable stream: a looping sound generator through a
// streaming resonance filter stage, endless. Every new pass is built where
// allocating is allowed (makeVoice) and swapped in under the output's mutex:
// install at once, or post to take over where the output starts the stream
// over (its read position jumps back), which otherwise rewinds the voice. A
// posted voice prepared for a crossfade takes over at the next read instead:
// the old and the new pass sound together over the crossfade, the new one
// shifted by less than a period so that a constant pitch they share keeps its
// phase and level.
// Threads: readNext runs on the audio output thread (or the main thread for
// a stop's fade-out) under the output's player mutex, and so do install,
// post, takeRetired and every call reaching voice(); makeVoice and
// prepareCrossfade run anywhere without the mutex. Owns its voices.
class SoundGeneratorDataSource : public PlaybackDataSource {
public:
    // One generator with its filter stage.
    struct Voice {
        Voice();
        // Makes room for a crossfade of that many frames into this voice, and for its alignment.
        void prepareCrossfade(uint32_t frames);
        // Up to frames frames of this voice; fewer only when a pass ends that does not loop.
        uint32_t read(float* out, uint32_t frames);

        SoundGenerator generator;
        ResonanceFilterStage stage;
        // Frames of the stage's output not yet delivered, and where they start.
        uint32_t pending = 0;
        uint32_t readPosition = 0;
        // The crossfade into this voice: its length (0: none), the longest shift that aligns
        // it, and its room: the outgoing sound (mixed in place and then played from there) and
        // this voice's first frames.
        uint32_t crossfadeFrames = 0;
        uint32_t alignmentFrames = 0;
        std::vector<float> mixed;
        std::vector<float> incoming;
        // Frames of mixed still to play first, and where they start.
        uint32_t queued = 0;
        uint32_t queuePosition = 0;
    };

    // A configured voice for the settings at the rate, the partials limited to maxHarmonics.
    static std::unique_ptr<Voice> makeVoice(
        const Options::ToneGeneratorOptions& settings, double sampleRate, uint32_t maxHarmonics);

    // Returns the previous voice, to be freed after the mutex is released.
    std::unique_ptr<Voice> install(std::unique_ptr<Voice> voice);
    // The voice that takes over at the next start-over, or at the next read with a crossfade
    // when prepared for one; returns one posted before and not taken.
    std::unique_ptr<Voice> post(std::unique_ptr<Voice> voice);
    // A voice replaced at a start-over or a crossfade, to be freed off the audio thread.
    std::unique_ptr<Voice> takeRetired() { return std::move(m_retired); }
    bool hasPosted() const { return m_posted != nullptr; }
    Voice* voice() const { return m_voice.get(); }

    int32_t getLength() const override;
    int getSampleRate() const override;
    // A live stream: it is read in order only, and starts over when the position jumps back.
    bool isRandomAccess() const override { return false; }
    bool readNext(float* destination, int floatCount, int32_t& position) override;

private:
    void startOver();
    void crossfadeToPosted();
    // The shift of the incoming voice that puts its fundamental in phase with the outgoing one,
    // or 0 when the two do not share a constant pitch.
    uint32_t alignment(const Voice& incoming) const;

    std::unique_ptr<Voice> m_voice;
    std::unique_ptr<Voice> m_posted;
    std::unique_ptr<Voice> m_retired;
    int32_t m_expectedPosition = 0;
};
