#include "Audio/Fades/GeneratorFadePlayer.h"

#include "Audio/Devices/AudioFactories.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Playback/PlayerBase.h"

#include <QMutexLocker>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The largest device buffer a fade-out is expected to span.
constexpr int maxBufferFrames = 8192;

} // namespace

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
    // Waiting for the player happens before the mutex is taken: its callback takes it.
    if (rate != m_sampleRate && m_player->isPlaying(true)) {
        m_player->stop(true);
        m_player->waitUntilStopped();
    }
    StreamFormat format;
    format.set(1, rate, 32);
    QMutexLocker locker(&m_playerMutex);
    m_sampleRate = rate;
    m_controller.setFormat(format, m_options->outputLatency, 512);
}

void GeneratorFadePlayer::configure(int fadeMs, int loopFrames)
{
    setSampleRate(m_options->waveGeneratorSamplingRate2);
    FadeController::Curves curves(static_cast<int>(std::lround(fadeMs / 1000.0 * m_sampleRate)));
    QMutexLocker locker(&m_playerMutex);
    applyConfiguration(curves, loopFrames);
}

void GeneratorFadePlayer::applyConfiguration(FadeController::Curves& curves, int loopFrames)
{
    m_controller.setFadeLength(curves);
    if (loopFrames >= 1)
        m_controller.setPlayRange(FrameRange(0, loopFrames));
    m_controller.setStreamLength(INT_MAX);
    m_controller.setLoop(true);
}

void GeneratorFadePlayer::start(int fadeMs, int loopFrames)
{
    setSampleRate(m_options->waveGeneratorSamplingRate2);
    const int fadeFrames = static_cast<int>(std::lround(fadeMs / 1000.0 * m_sampleRate));
    // Made here, so that nothing is allocated under the mutex; the old curves go after it.
    FadeController::Curves curves(fadeFrames);
    {
        // The player may still be playing a tail from the fade buffer, or the controller itself.
        QMutexLocker locker(&m_playerMutex);
        applyConfiguration(curves, loopFrames);
        m_controller.restart(true);
        m_player->setSource(&m_controller);
    }
    // The fade buffer is no longer played: room for the fade-out of the next stop.
    reserveFadeBuffer(fadeFrames);
    m_player->start(false);
}

void GeneratorFadePlayer::reserveFadeBuffer(int fadeFrames)
{
    // A stop renders what remains of a running fade and a full fade-out, plus a device buffer.
    const int channels = std::max<int>(m_controller.getFormat()->channels, 1);
    m_fadeBuffer.reserve((3 * std::max(fadeFrames, 0) + maxBufferFrames) * channels);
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

void GeneratorFadePlayer::restartLoopHere(int loopFrames)
{
    if (loopFrames < 1) {
        m_controller.setPlayRange(FrameRange());
        return;
    }
    const int here = std::min(m_controller.readPosition(), INT_MAX - loopFrames);
    m_controller.setPlayRange(FrameRange(here, here + loopFrames));
}

void GeneratorFadePlayer::setGain(float gain)
{
    QMutexLocker locker(&m_playerMutex);
    m_controller.setGain(gain);
}
