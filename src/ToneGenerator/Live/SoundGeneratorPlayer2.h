#pragma once

#include "Audio/Fades/GeneratorFadePlayer.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "ToneGenerator/Live/SoundGeneratorDataSource.h"

class DeviceOptionsManager;

namespace Options {
class ToneGeneratorOptions;
}

// Plays the tone generator live: a looping generator stream through the
// output's fade player, which loops a pass of the settings' duration (an
// endless stream for "Constant Pitch") and fades at start and stop. Changes
// while it sounds: a new constant pitch glides, new resonances glide over the
// next hops, anything else starts the pass over with a crossfade.
// Threads: every operation on the main thread. The output pulls the data
// source on its audio thread under the fade player's mutex; each new voice and
// each glide is built before that mutex is taken and only swapped in under
// it, and replaced voices are freed after it is released, so the audio thread
// neither allocates nor waits for a rebuild. The device options and the
// settings (the engine's playing copy) are not owned.
class SoundGeneratorPlayer2 : public ToneGeneratorPlayer, public PlaybackControllerListener {
public:
    static constexpr uint32_t maxLiveHarmonics = 200;

    SoundGeneratorPlayer2(DeviceOptionsManager* options, const Options::ToneGeneratorOptions* settings);
    ~SoundGeneratorPlayer2() override;

    // ToneGeneratorPlayer.
    PlayerBase* outputPlayer() override { return m_fade.player(); }
    void prepare(int sampleRate, int value) override;
    void start(float gain) override;
    void stop(bool immediate) override;
    void setGain(float gain) override;

    // Only the start and end frequencies changed; false when nothing changes now.
    bool changeFundamental() override;
    // Only the resonances changed.
    void updateResonances() override;
    // Anything else changed: the pass starts over from the new settings with a crossfade.
    void restartWithFade() override;
    // A new pass from the settings, taken over at the next start-over of the output.
    void reconfigure();

    // Frames of the loop region of the current pass; 0 for an endless tone.
    int loopFrames() const { return m_loopFrames; }

    // PlaybackControllerListener, called under the output's mutex on the audio thread (or on the
    // main thread while a stop renders its fade-out).
    // A stop asks nothing more of the generator than the fade the output plays.
    void stopPlayback() override { }
    // The pass starts over from its settings where the loop fades back to its start: the data
    // source takes that over itself when the read position jumps back (a posted pass or its own
    // rewound one), so that nothing is built on the audio thread here.
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    // The engine ends the live tone itself; the end of the output's stream asks nothing of it.
    void onPlaybackEnded(int /*reason*/) override { }
    // The generator is the output's only source: there is never a switch to refuse.
    bool onSourceSwitch(const StreamFormat& /*format*/) override { return false; }

private:
    double generatorRate() const;
    int fadeMilliseconds() const;
    int passFrames(double rate) const;
    void collectRetired();

    DeviceOptionsManager* m_options;
    const Options::ToneGeneratorOptions* m_settings;
    SoundGeneratorDataSource m_source;
    GeneratorFadePlayer m_fade;
    int m_loopFrames = 0;
};
