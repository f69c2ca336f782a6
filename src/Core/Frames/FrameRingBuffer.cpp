/*
 * Keeps the newest values of a stream by writing round a fixed array. Both write methods go
 * through append, which moves the write position and notes when the ring has filled; the reads
 * check their request against the number of valid values and then share copyBack. Frame numbers
 * are a label on top, kept up by writeFrames alone.
 */
#include "Core/Frames/FrameRingBuffer.h"

#include <algorithm>

// Both initialisers clamp the argument themselves, because m_storage is declared, and so built,
// before m_capacity.
FrameRingBuffer::FrameRingBuffer(int capacity)
    : m_storage(static_cast<std::size_t>(std::max(capacity, 0)), 0.0f)
    , m_capacity(std::max(capacity, 0))
{
}

void FrameRingBuffer::setCapacity(int frames, int valuesPerFrame)
{
    m_valuesPerFrame = std::max(valuesPerFrame, 1);
    m_capacity = m_valuesPerFrame * std::max(frames, 0);
    m_storage.resize(static_cast<std::size_t>(m_capacity), 0.0f);
    clear();
}

void FrameRingBuffer::clear()
{
    m_writePos = 0;
    m_full = false;
    m_heldFrames = FrameRange();
}

void FrameRingBuffer::append(const float* values, int count)
{
    if (count <= 0)
        return;
    // Only the last m_capacity values survive. A capacity of 0 also ends here, with nothing
    // copied.
    if (count >= m_capacity) {
        std::copy(values + (count - m_capacity), values + count, m_storage.begin());
        m_writePos = 0;
        m_full = true;
        return;
    }
    // With capacity 8, write position 6 and 5 values, 2 go to the end and 3 to the front; the
    // position becomes 11 - 8 = 3.
    const int head = std::min(count, m_capacity - m_writePos);
    std::copy(values, values + head, m_storage.begin() + m_writePos);
    std::copy(values + head, values + count, m_storage.begin());
    m_writePos += count;
    if (m_writePos >= m_capacity) {
        m_writePos -= m_capacity;
        m_full = true;
    }
}

void FrameRingBuffer::write(const float* values, int count)
{
    append(values, count);
}

void FrameRingBuffer::writeFrames(const float* values, int frames, int32_t endFrame)
{
    const int count = std::max(frames, 0);
    append(values, count * m_valuesPerFrame);
    if (endFrame < 0)
        endFrame = m_heldFrames.end + count;
    // Must follow append, since validValues counts the new data. In a ring of 4 frames, two writes
    // of 3 frames from empty give [0,3), then [2,6).
    m_heldFrames = FrameRange(endFrame - validValues() / m_valuesPerFrame, endFrame);
}

void FrameRingBuffer::copyBack(float* destination, int distance, int count) const
{
    if (count == 0)
        return;
    // Callers have ensured count <= distance <= validValues(), so adding the capacity once is
    // enough to wrap.
    int first = m_writePos - distance;
    if (first < 0)
        first += m_capacity;
    const int head = std::min(count, m_capacity - first);
    std::copy(m_storage.begin() + first, m_storage.begin() + first + head, destination);
    std::copy(m_storage.begin(), m_storage.begin() + (count - head), destination + head);
}

bool FrameRingBuffer::readLatest(float* destination, int count) const
{
    return readBack(destination, count, count);
}

bool FrameRingBuffer::readBack(float* destination, int distance, int count) const
{
    if (count < 0 || count > distance || distance > validValues())
        return false;
    copyBack(destination, distance, count);
    return true;
}

bool FrameRingBuffer::readFrames(float* destination, const FrameRange& range) const
{
    if (!m_heldFrames.contains(range))
        return false;
    // Computed in 64 bits and compared with validValues() before being narrowed to int for
    // copyBack.
    const int64_t distance = int64_t(m_heldFrames.end - range.start) * m_valuesPerFrame;
    const int64_t count = int64_t(range.length()) * m_valuesPerFrame;
    if (range.isEmpty())
        return true;
    if (distance > validValues())
        return false;
    copyBack(destination, static_cast<int>(distance), static_cast<int>(count));
    return true;
}
