#include "Audio/Recorders/RecordingDestCache.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

constexpr int ringSeconds = 10;

} // namespace

RecordingDestCache::RecordingDestCache(PlaybackDataSource* source)
    : m_source(source)
{
    m_single = makeRing(source->getSampleRate(), 1);
}

RecordingDestCache::Ring RecordingDestCache::makeRing(int sampleRate, int channels)
{
    Ring ring;
    ring.samplesPerFrame = std::max(channels, 1);
    ring.data.resize(static_cast<size_t>(std::max(sampleRate * ringSeconds, 0))
        * static_cast<size_t>(ring.samplesPerFrame));
    return ring;
}

void RecordingDestCache::resetLocked(Ring&& single, Ring&& interleaved)
{
    std::swap(m_single, single);
    std::swap(m_interleaved, interleaved);
}

void RecordingDestCache::reset()
{
    const int rate = m_source->getSampleRate();
    Ring single = makeRing(rate, 1);
    Ring interleaved = makeRing(rate, m_source->getNumChannels());
    std::unique_lock locker(m_lock);
    resetLocked(std::move(single), std::move(interleaved));
}

void RecordingDestCache::setSource(PlaybackDataSource* source)
{
    const int rate = source->getSampleRate();
    Ring single = makeRing(rate, 1);
    Ring interleaved = makeRing(rate, source->getNumChannels());
    std::unique_lock locker(m_lock);
    m_source = source;
    resetLocked(std::move(single), std::move(interleaved));
}

void RecordingDestCache::appendSingleChannel(const float* samples, int32_t frameCount, int32_t endFrame)
{
    std::unique_lock locker(m_lock);
    m_single.write(samples, frameCount, endFrame);
}

void RecordingDestCache::appendInterleaved(
    const float* samples, int32_t frameCount, int channels, int32_t endFrame)
{
    const int32_t wanted = channels * m_source->getSampleRate() * ringSeconds;
    // Only this thread writes, so the ring checked here is still the ring written below.
    const bool fits = m_interleaved.samplesPerFrame == channels && m_interleaved.capacity() == wanted;
    Ring fresh = fits ? Ring() : makeRing(m_source->getSampleRate(), channels);
    std::unique_lock locker(m_lock);
    if (!fits)
        std::swap(m_interleaved, fresh);
    m_interleaved.write(samples, frameCount, endFrame);
}

void RecordingDestCache::invalidateUnlessEndsAt(int32_t frame)
{
    std::unique_lock locker(m_lock);
    for (Ring* ring : { &m_single, &m_interleaved }) {
        if (ring->range.end != frame)
            ring->clear();
    }
}

int32_t RecordingDestCache::getLength() const
{
    {
        std::shared_lock locker(m_lock);
        if (!m_single.range.isEmpty())
            return m_single.range.end;
    }
    return m_source->getLength();
}

void RecordingDestCache::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    if (!otherChannel) {
        std::shared_lock locker(m_lock);
        if (singleChannel) {
            if (m_single.readInto(destination, start, count))
                return;
        } else if (m_interleaved.samplesPerFrame == m_source->getNumChannels()) {
            if (m_interleaved.readInto(destination, start, count))
                return;
        }
    }
    m_source->read(destination, start, count, singleChannel, otherChannel);
}

void RecordingDestCache::Ring::clear()
{
    writePos = 0;
    wrapped = false;
    range = FrameRange();
}

void RecordingDestCache::Ring::write(const float* samples, int32_t frameCount, int32_t endFrame)
{
    const int32_t cap = capacity();
    if (cap <= 0 || frameCount <= 0)
        return;
    const int32_t n = samplesPerFrame * frameCount;
    if (n < cap) {
        const int32_t first = std::min(n, cap - writePos);
        std::memcpy(data.data() + writePos, samples, sizeof(float) * static_cast<size_t>(first));
        if (n > first)
            std::memcpy(data.data(), samples + first, sizeof(float) * static_cast<size_t>(n - first));
        writePos += n;
        if (writePos >= cap) {
            writePos -= cap;
            wrapped = true;
        }
    } else {
        writePos = 0;
        wrapped = true;
        std::memcpy(data.data(), samples + (n - cap), sizeof(float) * static_cast<size_t>(cap));
    }
    const int32_t end = endFrame < 0 ? range.end + frameCount : endFrame;
    range = FrameRange(end - (wrapped ? cap : writePos) / samplesPerFrame, end);
}

bool RecordingDestCache::Ring::readInto(float* destination, int32_t start, int32_t count) const
{
    if (count <= 0 || range.isEmpty() || start < range.start || start + count > range.end)
        return false;
    const int32_t cap = capacity();
    const int32_t span = (range.end - start) * samplesPerFrame;
    if (span > cap)
        return false;
    const int32_t n = count * samplesPerFrame;
    int32_t from = writePos - span;
    if (!wrapped && from < 0)
        return false;
    if (from < 0)
        from += cap;
    const int32_t first = std::min(n, cap - from);
    std::memcpy(destination, data.data() + from, sizeof(float) * static_cast<size_t>(first));
    if (n > first)
        std::memcpy(destination + first, data.data(), sizeof(float) * static_cast<size_t>(n - first));
    return true;
}
