/*
 * Answers one-channel reads from a single held window of frames, refilled from the requested start
 * on a miss. Other reads, and those larger than the window, go straight to the source. Although
 * const, read replaces the held window, and it takes no lock itself.
 */
#include "Audio/Playback/PlaybackReadCache.h"

#include <algorithm>
#include <limits>

// Without a positive capacity the window holds ten seconds, 480000 frames at 48000; a source
// without a rate gets 0, and its reads then go straight through.
PlaybackReadCache::PlaybackReadCache(const WaveViewModelDataSource* source, int32_t capacity)
    : m_source(source)
    , m_capacity(capacity > 0 ? capacity : std::max(source->getSampleRate() * 10, 0))
{
    m_frames.resize(static_cast<size_t>(m_capacity));
}

void PlaybackReadCache::setSource(const WaveViewModelDataSource* source)
{
    m_source = source;
    invalidate();
}

bool PlaybackReadCache::copyHeld(float* destination, int32_t start, int32_t count) const
{
    if (!m_held.contains(FrameRange(start, start + count)))
        return false;
    std::copy_n(m_frames.begin() + (start - m_held.start), count, destination);
    return true;
}

void PlaybackReadCache::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    // A window whose end lies past the last frame number is read directly.
    if (!singleChannel || otherChannel || count > m_capacity || count < 1
        || start > std::numeric_limits<int32_t>::max() - count) {
        m_source->read(destination, start, count, singleChannel, otherChannel);
        return;
    }
    if (copyHeld(destination, start, count))
        return;
    // In 64 bits: a window before frame 0 of a source as long as the frame numbers reach.
    const auto n = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(m_source->getLength()) - start, m_capacity));
    // Nothing to hold at or past the source's end.
    if (n < 1) {
        m_held = FrameRange();
    } else {
        m_source->read(m_frames.data(), start, n, true, false);
        m_held = FrameRange(start, start + n);
    }
    // Still not held when the request runs past the source's end; the source then answers it whole
    // and decides what those frames contain.
    if (!copyHeld(destination, start, count))
        m_source->read(destination, start, count, true, false);
}
