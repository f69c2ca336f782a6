/*
 * Streams a sound file into its own device player, reading the file inside the audio callback;
 * play and start do nothing until open has set m_hasFormat.
 */
#include "Audio/Playback/SoundFilePlayer.h"

#include "Audio/Devices/AudioFactories.h"
#include "Audio/Playback/PlayerBase.h"

#include <algorithm>

SoundFilePlayer::SoundFilePlayer(DeviceOptionsManager* options, const QString& path)
    : m_options(options)
    , m_player(createPlayer(options, &m_playerMutex, PlayerBase::SoundFilePreview, 0))
{
    m_player->setSource(this);
    if (!path.isEmpty())
        open(path);
}

SoundFilePlayer::~SoundFilePlayer()
{
    // The player goes first, since its audio thread may still be reading m_file.
    m_player.reset();
    m_file.close();
}

bool SoundFilePlayer::open(const QString& path)
{
    // Cleared first, so that a failed open leaves nothing to play, even if another file was open
    // before.
    m_hasFormat = false;
    m_file.clearInfo();
    if (!m_file.open(path.toUtf8().constData(), SFM_READ) || m_file.info().channels < 1)
        return false;
    m_format.set(m_file.info().channels, m_file.info().samplerate, 32);
    m_hasFormat = true;
    return true;
}

void SoundFilePlayer::play()
{
    if (!m_hasFormat)
        return;
    m_player->start(true);
    m_player->waitUntilStopped();
}

void SoundFilePlayer::start()
{
    if (m_hasFormat)
        m_player->start(true);
}

bool SoundFilePlayer::isPlaying()
{
    return m_hasFormat && m_player->isPlaying(true);
}

void SoundFilePlayer::stop()
{
    m_player->stop(true);
}

double SoundFilePlayer::durationSeconds() const
{
    return m_hasFormat && m_file.info().samplerate > 0
        ? static_cast<double>(m_file.info().frames) / m_file.info().samplerate
        : 0.0;
}

bool SoundFilePlayer::renderSamples(float* buffer, int floatCount)
{
    const int channels = m_hasFormat ? m_format.channels : 1;
    const sf_count_t frames = floatCount / channels;
    const sf_count_t read = m_hasFormat ? std::max<sf_count_t>(m_file.readf_float(buffer, frames), 0) : 0;
    const auto filled = static_cast<int>(read * channels);
    std::fill(buffer + filled, buffer + floatCount, 0.0f);
    // A short read ends playback: with 512 frames asked and 300 read, 212 are silent and the
    // result is false. A file ending exactly on a buffer's edge takes one more, silent buffer to
    // report its end.
    return read == frames;
}
