#pragma once

#include "Core/Frames/FrameRange.h"

#include <vector>

// The newest values of a stream of float samples (interleaved frames) in a ring of
// fixed capacity, with the range of frames it holds.
//
// Threads: no lock of its own. The owner serialises writers and readers (the recording
// cache guards it with its read-write lock); nothing allocates after setCapacity, so
// it may be written from the audio thread.
class FrameRingBuffer {
public:
    explicit FrameRingBuffer(int capacity = 0);

    // Room for frames × valuesPerFrame values (at least one value per frame); clears.
    void setCapacity(int frames, int valuesPerFrame);
    // Forgets what was written; the stored values stay.
    void clear();

    // Appends count values; the held frames stay as they are.
    void write(const float* values, int count);
    // Appends frames whole frames ending before endFrame, or continuing the held frames
    // when endFrame is negative, and updates the held frames.
    void writeFrames(const float* values, int frames, int32_t endFrame = -1);

    // The newest count values, oldest first.
    bool readLatest(float* destination, int count) const;
    // count values starting distance values before the write position. Only values
    // written and not yet overwritten are read: count may not exceed distance.
    bool readBack(float* destination, int distance, int count) const;
    // The values of the frames of range, when the ring holds them all.
    bool readFrames(float* destination, const FrameRange& range) const;

    int capacity() const { return m_capacity; }
    int valuesPerFrame() const { return m_valuesPerFrame; }
    int writePosition() const { return m_writePos; }
    bool isFull() const { return m_full; }
    const FrameRange& heldFrames() const { return m_heldFrames; }

private:
    int validValues() const { return m_full ? m_capacity : m_writePos; }
    void append(const float* values, int count);
    void copyBack(float* destination, int distance, int count) const;

    std::vector<float> m_storage;
    int m_writePos = 0;
    int m_capacity = 0;
    int m_valuesPerFrame = 1;
    bool m_full = false;
    FrameRange m_heldFrames;
};
