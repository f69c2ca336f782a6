/*
 * Keeps the newest audio in two rings and answers reads from them before turning to the source.
 * The append methods fill the rings, and read and getLength look in them first. New rings are made
 * before the lock is taken and swapped in under it, so readers wait only for the swap or the copy.
 */
#include "Audio/Recorders/RecordingDestCache.h"

#include <mutex>
#include <utility>

namespace {

constexpr int ringSeconds = 10;

} // namespace

RecordingDestCache::RecordingDestCache(PlaybackDataSource* source)
    : m_source(source)
{
    // The interleaved ring gets its room later, from reset, setSource or an appendInterleaved that
    // finds it unfit.
    m_single = makeRing(source->getSampleRate(), 1);
}

FrameRingBuffer RecordingDestCache::makeRing(int sampleRate, int channels)
{
    FrameRingBuffer ring;
    ring.setCapacity(sampleRate * ringSeconds, channels);
    return ring;
}

// The caller holds m_lock for writing. The swap leaves the old rings in the caller's locals; these
// were declared before the locker, so they are destroyed after it has unlocked.
void RecordingDestCache::resetLocked(FrameRingBuffer&& single, FrameRingBuffer&& interleaved)
{
    std::swap(m_single, single);
    std::swap(m_interleaved, interleaved);
}

void RecordingDestCache::reset()
{
    const int rate = m_source->getSampleRate();
    FrameRingBuffer single = makeRing(rate, 1);
    FrameRingBuffer interleaved = makeRing(rate, m_source->getNumChannels());
    std::unique_lock locker(m_lock);
    resetLocked(std::move(single), std::move(interleaved));
}

void RecordingDestCache::setSource(PlaybackDataSource* source)
{
    const int rate = source->getSampleRate();
    FrameRingBuffer single = makeRing(rate, 1);
    FrameRingBuffer interleaved = makeRing(rate, source->getNumChannels());
    std::unique_lock locker(m_lock);
    m_source = source;
    resetLocked(std::move(single), std::move(interleaved));
}

void RecordingDestCache::appendSingleChannel(const float* samples, int32_t frameCount, int32_t endFrame)
{
    std::unique_lock locker(m_lock);
    write(m_single, samples, frameCount, endFrame);
}

void RecordingDestCache::appendInterleaved(
    const float* samples, int32_t frameCount, int channels, int32_t endFrame)
{
    // Counted in floats, not frames: 2 channels at 48000 Hz need 2 x 48000 x 10 = 960000. A change
    // of rate or channel count therefore makes the ring unfit, and its replacement starts without
    // the old frames.
    const int32_t wanted = channels * m_source->getSampleRate() * ringSeconds;
    // Only this thread writes, so the ring checked here is still the ring written below.
    const bool fits = m_interleaved.valuesPerFrame() == channels && m_interleaved.capacity() == wanted;
    FrameRingBuffer fresh = fits ? FrameRingBuffer() : makeRing(m_source->getSampleRate(), channels);
    std::unique_lock locker(m_lock);
    if (!fits)
        std::swap(m_interleaved, fresh);
    write(m_interleaved, samples, frameCount, endFrame);
}

void RecordingDestCache::invalidateUnlessEndsAt(int32_t frame)
{
    std::unique_lock locker(m_lock);
    for (FrameRingBuffer* ring : { &m_single, &m_interleaved }) {
        if (ring->heldFrames().end != frame)
            ring->clear();
    }
}

int32_t RecordingDestCache::getLength() const
{
    {
        // The inner block ends the shared lock before the source is asked. Only the single-channel
        // ring decides the length.
        std::shared_lock locker(m_lock);
        if (!m_single.heldFrames().isEmpty())
            return m_single.heldFrames().end;
    }
    return m_source->getLength();
}

void RecordingDestCache::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    if (!otherChannel) {
        std::shared_lock locker(m_lock);
        if (singleChannel) {
            // All or nothing: when the ring starts at frame 150, a read of frames 100 to 200 goes
            // to the source whole.
            if (readInto(m_single, destination, start, count))
                return;
        } else if (m_interleaved.valuesPerFrame() == m_source->getNumChannels()) {
            if (readInto(m_interleaved, destination, start, count))
                return;
        }
    }
    m_source->read(destination, start, count, singleChannel, otherChannel);
}

void RecordingDestCache::write(
    FrameRingBuffer& ring, const float* samples, int32_t frameCount, int32_t endFrame)
{
    if (ring.capacity() > 0 && frameCount > 0)
        ring.writeFrames(samples, frameCount, endFrame);
}

bool RecordingDestCache::readInto(
    const FrameRingBuffer& ring, float* destination, int32_t start, int32_t count)
{
    return count > 0 && ring.readFrames(destination, FrameRange(start, start + count));
}
