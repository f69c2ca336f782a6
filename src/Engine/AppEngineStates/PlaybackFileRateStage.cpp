/*
 * Passes the fade controller's audio through a rate proxy and, once a stop is requested, scales
 * the proxy's output along the controller's curve and then ends the stream. The proxy pulls its
 * input through m_input, which locks the mutex for each block; render takes no lock itself, as its
 * caller already holds it. m_fadedFrames joins fadeOutAndEnd to render: negative passes the sound
 * through, otherwise it is the next index into the curve.
 */
#include "Engine/AppEngineStates/PlaybackFileRateStage.h"

#include "Audio/Fades/CrossfadeCurve.h"
#include "Audio/Fades/FadeController.h"
#include "Audio/Stretch/ResamplerProxy.h"
#include "Audio/Stretch/TimeStretchProxy.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace AppEngineStates {

PlaybackFileRateStage::LockedInput::LockedInput(FadeController& fades, QMutex& mutex)
    : m_fades(fades)
    , m_mutex(mutex)
{
}

bool PlaybackFileRateStage::LockedInput::render(float* buffer, int floatCount, int frameCount)
{
    QMutexLocker locker(&m_mutex);
    return m_fades.render(buffer, floatCount, frameCount);
}

const StreamFormat* PlaybackFileRateStage::LockedInput::getFormat() const
{
    return m_fades.getFormat();
}

PlaybackFileRateStage::PlaybackFileRateStage(FadeController& fades, QMutex& playerMutex, int channels,
    int sampleRate, double speed, bool keepPitch, EndHandler onEnded)
    : m_fades(fades)
    , m_input(fades, playerMutex)
    , m_channels(channels)
    , m_keepPitch(keepPitch)
    , m_onEnded(std::move(onEnded))
{
    if (keepPitch)
        m_proxy = std::make_unique<TimeStretchProxy>(&m_input, channels, sampleRate, speed);
    else
        m_proxy = std::make_unique<ResamplerProxy>(&m_input, channels, speed);
}

// m_proxy is declared last and so destroyed first, while the m_input it reads from still exists.
PlaybackFileRateStage::~PlaybackFileRateStage() = default;

bool PlaybackFileRateStage::isActive() const
{
    return m_proxy->isActive();
}

void PlaybackFileRateStage::fadeOutAndEnd()
{
    // A repeated call must not set a running fade back to full length.
    if (m_fadedFrames < 0)
        m_fadedFrames = 0;
}

bool PlaybackFileRateStage::render(float* buffer, int floatCount, int frameCount)
{
    if (m_fadedFrames < 0)
        return m_proxy->render(buffer, floatCount, frameCount);
    // The curve is the controller's, which keeps it while the player runs.
    const CrossfadeCurve& curve = m_fades.curve();
    // With a half length of 1000, 900 frames faded and 256 requested, fading is 100: those frames
    // are scaled, the other 156 are zeroed, and the result is false. A half length of 0 gives
    // silence and ends at once, without reading the proxy.
    const int fading = std::clamp(curve.halfLength() - m_fadedFrames, 0, frameCount);
    const bool more = fading > 0 && m_proxy->render(buffer, floatCount, frameCount);
    const float* gains = curve.values().data() + m_fadedFrames;
    for (int f = 0; f < fading; ++f) {
        for (int c = 0; c < m_channels; ++c)
            buffer[f * m_channels + c] *= gains[f];
    }
    std::fill(buffer + std::min(fading * m_channels, floatCount), buffer + floatCount, 0.0f);
    m_fadedFrames += fading;
    return more && m_fadedFrames < curve.halfLength();
}

void PlaybackFileRateStage::onStreamFinished(int reason)
{
    m_onEnded(reason);
}

const StreamFormat* PlaybackFileRateStage::getFormat() const
{
    return m_fades.getFormat();
}

int PlaybackFileRateStage::getLatencyMs() const
{
    return m_fades.getLatencyMs();
}

int PlaybackFileRateStage::getFramesPerBuffer() const
{
    return m_fades.getFramesPerBuffer();
}

} // namespace AppEngineStates
