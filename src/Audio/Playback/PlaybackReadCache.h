#pragma once

#include "Core/Frames/WaveViewModelDataSource.h"
#include "Core/Frames/FrameRange.h"

#include <vector>

// A single read-ahead window of single-channel audio in front of a source. Other reads, and reads
// longer than the window, go to the source.
// Threads: belongs to one reader thread and has no lock. The source is not owned.
class PlaybackReadCache : public WaveViewModelDataSource {
public:
    // A capacity of 0 holds ten seconds at the source's rate.
    PlaybackReadCache(const WaveViewModelDataSource* source, int32_t capacity);

    void setSource(const WaveViewModelDataSource* source);
    void invalidate() { m_held = FrameRange(); }

    int32_t getLength() const override { return m_source->getLength(); }
    int32_t getReadStart(int32_t frame) const override { return m_source->getReadStart(frame); }
    int getNumChannels() const override { return m_source->getNumChannels(); }
    int getStoredChannelCount() const override { return m_source->getStoredChannelCount(); }
    int32_t getChannelFormat() const override { return m_source->getChannelFormat(); }
    uint64_t getChannelRoles() const override { return m_source->getChannelRoles(); }
    int getSampleRate() const override { return m_source->getSampleRate(); }
    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override;

private:
    bool copyHeld(float* destination, int32_t start, int32_t count) const;

    const WaveViewModelDataSource* m_source;
    int32_t m_capacity;
    mutable std::vector<float> m_frames;
    mutable FrameRange m_held;
};
