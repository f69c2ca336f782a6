/*
 * Plays out the prepared samples, then counts down the silent tail, and passes the end of the
 * stream on to the listener.
 */
#include "Audio/Fades/WavePlaybackFadeBuffer.h"

#include "Audio/Playback/PlaybackControllerListener.h"

#include <algorithm>

WavePlaybackFadeBuffer::WavePlaybackFadeBuffer(PlaybackControllerListener* listener)
    : m_listener(listener)
{
}

std::vector<float>& WavePlaybackFadeBuffer::prepare(int floatCount, int tailFloats)
{
    m_readPosition = 0;
    m_remaining = std::max(floatCount, 0);
    m_samples.resize(static_cast<size_t>(m_remaining));
    m_tail = tailFloats;
    return m_samples;
}

bool WavePlaybackFadeBuffer::render(float* buffer, int floatCount, int /*frameCount*/)
{
    const int n = std::clamp(m_remaining, 0, std::max(floatCount, 0));
    std::copy_n(m_samples.data() + m_readPosition, n, buffer);
    std::fill(buffer + n, buffer + std::max(floatCount, n), 0.0f);
    m_readPosition += n;
    m_remaining -= n;
    if (m_remaining > 0)
        return true;
    if (m_tail < 1)
        return false;
    // Only the zeros in this block count against the tail: with 200 samples left, a tail of 1000
    // and a block of 512, 312 are zeroed and 688 remain.
    const int zeroed = floatCount - n;
    const bool more = m_tail > zeroed;
    m_tail -= zeroed;
    return more;
}

void WavePlaybackFadeBuffer::onStreamFinished(int reason)
{
    if (m_listener)
        m_listener->onPlaybackEnded(reason);
}
