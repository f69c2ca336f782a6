#pragma once

#include "Audio/Playback/PlayerSource.h"
#include "Audio/Midi/TonePlayer.h"
#include "Audio/Playback/WavePlayer.h"
#include "AudioFiles/Formats/StreamFormat.h"

#include <QBasicMutex>

class PlayerBase;

// Plays a channel's tones as sine waves through its own output player.
// Threads: tone operations run on the thread that drives the tone selection; the player renders on
// the audio output thread. Every operation that touches the wave player or the gain takes the
// player mutex, which the player also holds around each render; start and stop are called after it
// is released. The player and its mutex are not owned and must outlive the adapter.
class WavePlayerAdapter : public PlayerSource, public TonePlayer {
public:
    WavePlayerAdapter(PlayerBase* player, QBasicMutex* playerMutex, int sampleRate);

    void configure(int sampleRate, int latencyMs, int channels);

    bool renderSamples(float* buffer, int floatCount) override;
    const StreamFormat* getFormat() const override { return &m_format; }
    int getLatencyMs() const override { return m_latencyMs; }
    // The audio interface chooses the buffer size.
    int getFramesPerBuffer() const override { return 0; }

    void setTones(const std::vector<ToneSelection>& tones) override;
    void stopAll(bool immediate) override;
    void retrigger(const ToneSelection& tone) override;
    void setGain(float value) override;
    void setVelocity(float fraction) override;

    const WavePlayer& wavePlayer() const { return m_wavePlayer; }

private:
    StreamFormat m_format;
    int m_latencyMs = 250;
    WavePlayer m_wavePlayer;
    PlayerBase* m_player;
    QBasicMutex* m_mutex;
    int m_silence = 0;
};
