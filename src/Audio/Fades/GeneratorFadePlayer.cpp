#include "Audio/Fades/GeneratorFadePlayer.h"

#include "Audio/Devices/AudioFactories.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"

#include <QMutexLocker>

#include <climits>
#include <cmath>

GeneratorFadePlayer::GeneratorFadePlayer(
    DeviceOptionsManager* options, PlaybackDataSource* source, int kind, PlaybackControllerListener* listener)
    : m_options(options)
    , m_source(source)
    , m_player(createPlayer(options, &m_playerMutex, kind, 0))
    , m_controller(listener)
    , m_fadeBuffer(nullptr)
{
    m_controller.setSource(m_source);
    m_player->setSource(&m_controller);
}

GeneratorFadePlayer::~GeneratorFadePlayer()
{
    m_player.reset();
}

void GeneratorFadePlayer::setSampleRate(int rate)
{
    if (rate != m_sampleRate && m_player->isPlaying(true)) {
        m_player->stop(true);
        m_player->waitUntilStopped();
    }
    m_sampleRate = rate;
    StreamFormat format;
    format.set(1, rate, 32);
    m_controller.setFormat(format, m_options->outputLatency, 512);
}

void GeneratorFadePlayer::configure(int fadeMs, int loopFrames)
{
    setSampleRate(m_options->waveGeneratorSamplingRate2);
    m_controller.setFadeLength(static_cast<int>(std::lround(fadeMs / 1000.0 * m_sampleRate)));
    if (loopFrames >= 1)
        m_controller.setPlayRange(FrameRange(0, loopFrames));
    m_controller.setStreamLength(INT_MAX);
    m_controller.setLoop(true);
}

void GeneratorFadePlayer::start(int fadeMs, int loopFrames)
{
    configure(fadeMs, loopFrames);
    m_controller.restart(true);
    m_player->setSource(&m_controller);
    m_player->start(false);
}

int GeneratorFadePlayer::stop(bool withTail)
{
    QMutexLocker locker(&m_playerMutex);
    const int frames = m_controller.fadeOutAndStop();
    const int channels = std::max<int>(m_controller.getFormat()->channels, 1);
    const int floats = frames * channels;
    const int tail = withTail ? channels * m_sampleRate * 10 : 0;
    if (floats + tail >= 1) {
        std::vector<float>& samples = m_fadeBuffer.prepare(floats, tail);
        if (floats >= 1)
            m_controller.render(samples.data(), floats, frames);
        m_player->setSource(&m_fadeBuffer);
    }
    return frames;
}

void GeneratorFadePlayer::restartAtZero()
{
    m_controller.seek(0, -1, 0);
}

void GeneratorFadePlayer::setGain(float gain)
{
    m_controller.setGain(gain);
}
