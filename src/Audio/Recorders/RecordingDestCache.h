#pragma once

#include "Audio/Playback/PlaybackDataSource.h"
#include "Core/Frames/FrameRingBuffer.h"

#include <shared_mutex>
#include <vector>

// The last ten seconds of a recording in two rings (one float per frame, and interleaved), so
// that readers see fresh audio without going to the file; reads the ring cannot serve go to the
// wrapped source.
// Threads: written on the main thread, read from the audio output, analysis and pitch threads.
// A read-write lock guards the rings; it is released before a read falls through to the source,
// and no allocation happens while it is held for writing. It is a standard lock, so that
// ThreadSanitizer sees it (Qt's read-write lock works inside the Qt library). The source is not
// owned.
class RecordingDestCache : public PlaybackDataSource {
public:
    explicit RecordingDestCache(PlaybackDataSource* source);

    void reset();
    void setSource(PlaybackDataSource* source);
    // A negative endFrame continues from the ring's end frame.
    void appendSingleChannel(const float* samples, int32_t frameCount, int32_t endFrame);
    void appendInterleaved(const float* samples, int32_t frameCount, int channels, int32_t endFrame);
    // Empties each ring whose end frame is not frame.
    void invalidateUnlessEndsAt(int32_t frame);

    int32_t getLength() const override;
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;
    int32_t getReadStart(int32_t frame) const override { return m_source->getReadStart(frame); }
    int getNumChannels() const override { return m_source->getNumChannels(); }
    int getStoredChannelCount() const override { return m_source->getStoredChannelCount(); }
    int32_t getChannelFormat() const override { return m_source->getChannelFormat(); }
    uint64_t getChannelRoles() const override { return m_source->getChannelRoles(); }
    int getSampleRate() const override { return m_source->getSampleRate(); }
    bool isRandomAccess() const override { return m_source->isRandomAccess(); }
    bool readNext(float* destination, int floatCount, int32_t& position) override
    {
        return m_source->readNext(destination, floatCount, position);
    }
    void applyEnvelope(float* buffer, int count, int offset, const float* curve) const override
    {
        m_source->applyEnvelope(buffer, count, offset, curve);
    }

private:
    // Room for ten seconds of frames of the channel count; empty.
    static FrameRingBuffer makeRing(int sampleRate, int channels);
    // Nothing is written into a ring without room, or of no frames.
    static void write(FrameRingBuffer& ring, const float* samples, int32_t frameCount, int32_t endFrame);
    // False (nothing read) unless the ring holds all of [start, start + count), count above 0.
    static bool readInto(const FrameRingBuffer& ring, float* destination, int32_t start, int32_t count);
    void resetLocked(FrameRingBuffer&& single, FrameRingBuffer&& interleaved);

    PlaybackDataSource* m_source;
    FrameRingBuffer m_single;
    FrameRingBuffer m_interleaved;
    mutable std::shared_mutex m_lock;
};
