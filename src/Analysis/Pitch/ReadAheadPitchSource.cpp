/*
 * Serves runs of frames from one held block and goes to the wrapped source only when a request
 * leaves that block.
 */
#include "Analysis/Pitch/ReadAheadPitchSource.h"

#include <algorithm>

ReadAheadPitchSource::ReadAheadPitchSource(const PitchAudioSource& source)
    : m_source(source)
{
}

void ReadAheadPitchSource::readFirstChannel(float* destination, int32_t start, int32_t count) const
{
    if (count < 1)
        return;
    const int64_t end = static_cast<int64_t>(start) + count;
    const auto held = static_cast<int64_t>(m_block.size());
    // A miss reloads from the requested start, so windows that move forward stay inside the block,
    // while one starting a single frame earlier reloads it.
    if (start < m_blockStart || end > m_blockStart + held) {
        m_block.resize(static_cast<std::size_t>(std::max(count, kBlockFrames)));
        m_blockStart = start;
        m_source.readFirstChannel(m_block.data(), start, static_cast<int32_t>(m_block.size()));
    }
    const auto first = m_block.begin() + (start - m_blockStart);
    std::copy(first, first + count, destination);
}

void ReadAheadPitchSource::invalidateCache()
{
    // An empty block makes the next request for one or more frames a miss.
    m_block.clear();
    m_blockStart = 0;
}
