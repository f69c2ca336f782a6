#pragma once

#include "Analysis/Pitch/PitchAudioSource.h"
#include "Audio/Playback/PitchSourceReadCache.h"
#include "AudioFiles/Store/FileManager.h"

// The pitch cache's view of an audio store: its audio read as one channel, silence before the start
// and past the end.
// Threads: read from the pitch workers and the main thread; the store takes its own lock. The
// store is not owned and outlives the source. A worker's cached reader reads the store ten seconds
// at a time, each under one take of the store's lock.
class StorePitchSource : public PitchAudioSource {
public:
    explicit StorePitchSource(FileManager& store)
        : m_store(store)
    {
    }
    int32_t getLength() const override { return m_store.getEndFrame(); }
    int getSampleRate() const override { return static_cast<int>(m_store.getSampleRate()); }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        m_store.readFrames(destination, start, count, true, false);
    }
    std::unique_ptr<PitchAudioSource> createCachedReader() const override
    {
        return std::make_unique<PitchSourceReadCache>(*this);
    }

private:
    FileManager& m_store;
};
