#pragma once

#include "Audio/Playback/PlayerSource.h"
#include "AudioFiles/Codecs/SoundFile.h"

#include <QMutex>
#include <QString>

#include <memory>

class DeviceOptionsManager;
class PlayerBase;

// Plays one sound file through a device player of its own (the speaker test).
// Threads: open, play, start, isPlaying, stop and the destructor run on one caller thread; play
// blocks it until the file has played, start returns at once. render runs on the audio output thread under the player mutex. The options are not
// owned.
class SoundFilePlayer : public PlayerSource {
public:
    SoundFilePlayer(DeviceOptionsManager* options, const QString& path = QString());
    ~SoundFilePlayer() override;

    bool open(const QString& path);
    void play();
    // Starts playing and returns; isPlaying tells when the file has ended, stop ends it sooner.
    void start();
    bool isPlaying();
    void stop();
    // The open file's length; 0 when none is open.
    double durationSeconds() const;

    bool renderSamples(float* buffer, int floatCount) override;
    const StreamFormat* getFormat() const override { return m_hasFormat ? &m_format : nullptr; }
    // A file played to its end wants no short latency: 250 ms, the buffer size left to the
    // audio interface.
    int getLatencyMs() const override { return 250; }
    int getFramesPerBuffer() const override { return 0; }

private:
    DeviceOptionsManager* m_options;
    SoundFile m_file;
    StreamFormat m_format;
    bool m_hasFormat = false;
    QMutex m_playerMutex;
    std::unique_ptr<PlayerBase> m_player;
};
