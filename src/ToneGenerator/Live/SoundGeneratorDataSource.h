#pragma once

#include "Audio/Playback/PlaybackDataSource.h"
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

#include <memory>

// The live tone as a readable stream: a looping sound generator through a
// streaming resonance filter stage, endless. Every new pass is built where
// allocating is allowed (makeVoice) and swapped in under the output's mutex:
// install at once, or post to take over where the output starts the stream
// over (its read position jumps back), which otherwise rewinds the voice.
// Threads: readNext runs on the audio output thread (or the main thread for
// a stop's fade-out) under the output's player mutex, and so do install,
// post, takeRetired and every call reaching voice(); makeVoice runs anywhere
// without the mutex. Owns its voices.
class SoundGeneratorDataSource : public PlaybackDataSource {
public:
    // One generator with its filter stage.
    struct Voice {
        Voice();
        SoundGenerator generator;
        ResonanceFilterStage stage;
    };

    // A configured voice for the settings at the rate, the partials limited to maxHarmonics.
    static std::unique_ptr<Voice> makeVoice(
        const Options::ToneGeneratorOptions& settings, double sampleRate, uint32_t maxHarmonics);

    // Returns the previous voice, to be freed after the mutex is released.
    std::unique_ptr<Voice> install(std::unique_ptr<Voice> voice);
    // The voice that takes over at the next start-over; returns one posted before and not taken.
    std::unique_ptr<Voice> post(std::unique_ptr<Voice> voice);
    // A voice replaced at a start-over, to be freed off the audio thread.
    std::unique_ptr<Voice> takeRetired() { return std::move(m_retired); }
    bool hasPosted() const { return m_posted != nullptr; }
    Voice* voice() const { return m_voice.get(); }

    int32_t getLength() const override;
    int getSampleRate() const override;
    bool isRandomAccess() const override { return false; }
    bool readNext(float* destination, int floatCount, int32_t& position) override;

private:
    void startOver();

    std::unique_ptr<Voice> m_voice;
    std::unique_ptr<Voice> m_posted;
    std::unique_ptr<Voice> m_retired;
    uint32_t m_pending = 0;
    uint32_t m_readPosition = 0;
    int32_t m_expectedPosition = 0;
};
