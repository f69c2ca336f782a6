#pragma once

#include "Audio/Playback/PlayerSource.h"

#include <QBasicMutex>

#include <fluidsynth/types.h>

// Renders the software synthesizer's stereo float output as a player source.
// Threads: render runs on the audio output thread under mutex(), which the synthesizer's player
// is made with; setSynth takes the same mutex, so the synthesizer is never replaced during a
// render. The synthesizer is not owned.
class FluidSynthPortAudioDriver : public PlayerSource {
public:
    explicit FluidSynthPortAudioDriver(int latencyMs);

    // Reads the stream format and period size from the synthesizer's settings.
    void configure(fluid_settings_t* settings);
    void setSynth(fluid_synth_t* synth);
    QBasicMutex* mutex() { return &m_mutex; }

    bool render(float* buffer, int floatCount, int frameCount) override;
    const StreamFormat* getFormat() const override { return &m_format; }
    int getLatencyMs() const override { return m_latency; }
    int getFramesPerBuffer() const override { return m_framesPerBuffer; }

private:
    StreamFormat m_format;
    int m_latency;
    int m_framesPerBuffer = 0;
    QBasicMutex m_mutex;
    fluid_synth_t* m_synth = nullptr;
};
