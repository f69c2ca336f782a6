#include "Audio/Playback/WavePlayerAdapter.h"

#include "Audio/Playback/PlayerBase.h"
#include "Platform/Accelerate/VectorOps.h"

#include <QMutexLocker>

WavePlayerAdapter::WavePlayerAdapter(PlayerBase* player, QBasicMutex* playerMutex, int sampleRate)
    : m_wavePlayer(static_cast<float>(sampleRate), true)
    , m_player(player)
    , m_mutex(playerMutex)
{
    configure(sampleRate, 250, 1);
    m_player->setSource(this);
}

void WavePlayerAdapter::configure(int sampleRate, int latencyMs, int channels)
{
    // Read without the mutex: only this thread changes them.
    const bool stereo = channels >= 2;
    const bool layoutChanged
        = static_cast<float>(sampleRate) != m_wavePlayer.sampleRate() || stereo != m_wavePlayer.isStereo();
    const bool changed = layoutChanged || latencyMs != m_latencyMs;
    // The player stops first (it reopens its stream with the new format at its next start), so
    // that rebuilding the envelope tables under the mutex holds up no output callback.
    if (changed)
        m_player->stop(true);
    QMutexLocker locker(m_mutex);
    m_format.set(channels, sampleRate, 32);
    if (layoutChanged)
        m_wavePlayer.reset(static_cast<float>(sampleRate), stereo);
    m_latencyMs = latencyMs;
}

bool WavePlayerAdapter::renderSamples(float* buffer, int floatCount)
{
    const bool voices = m_wavePlayer.render(buffer, floatCount);
    if (gain < 1.0f)
        Accelerate::vsmul(buffer, gain, buffer, static_cast<std::size_t>(floatCount));
    if (voices)
        return true;
    m_silence += floatCount;
    const int limit = static_cast<int>(m_wavePlayer.sampleRate() * m_format.channels * 12);
    return m_silence <= limit;
}

void WavePlayerAdapter::setTones(const std::vector<ToneSelection>& tones)
{
    bool sounding = false;
    {
        QMutexLocker locker(m_mutex);
        m_wavePlayer.setTones(tones);
        sounding = m_wavePlayer.voiceCount() > 0;
        if (sounding)
            m_silence = 0;
    }
    if (sounding)
        m_player->start(true);
}

void WavePlayerAdapter::stopAll(bool immediate)
{
    {
        QMutexLocker locker(m_mutex);
        m_wavePlayer.releaseAll(immediate);
    }
    if (immediate)
        m_player->stop(true);
}

void WavePlayerAdapter::retrigger(const ToneSelection& tone)
{
    QMutexLocker locker(m_mutex);
    m_wavePlayer.addTone(tone);
}

void WavePlayerAdapter::setGain(float value)
{
    QMutexLocker locker(m_mutex);
    gain = value;
}

// Sine tones have no velocity: their level follows the gain alone.
void WavePlayerAdapter::setVelocity(float /*fraction*/) { }
