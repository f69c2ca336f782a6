#pragma once

#include "Analysis/Pitch/PitchAudioSource.h"
#include "Audio/Playback/PlaybackReadCache.h"
#include "Core/Frames/WaveViewModelDataSource.h"

// One pitch worker's reader of a pitch source: the source's first channel through a
// PlaybackReadCache of its own, which holds ten seconds at the source's rate, so that the
// overlapping windows of successive slices read each frame from the source about once. Sources
// hand one to each worker from createCachedReader.
// Threads: used by its worker's job only and has no lock; the worker empties it only while no job
// runs. The source guards itself, is not owned and outlives the reader.
class PitchSourceReadCache final : public PitchAudioSource {
public:
    explicit PitchSourceReadCache(const PitchAudioSource& source)
        : m_firstChannel(source)
        , m_cache(&m_firstChannel, 0)
    {
    }
    PitchSourceReadCache(const PitchSourceReadCache&) = delete;
    PitchSourceReadCache& operator=(const PitchSourceReadCache&) = delete;

    int32_t getLength() const override { return m_cache.getLength(); }
    int getSampleRate() const override { return m_cache.getSampleRate(); }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        m_cache.read(destination, start, count, true, false);
    }
    void invalidateCache() override { m_cache.invalidate(); }

private:
    // The pitch source as readable audio of one channel, which the read cache wraps.
    class FirstChannel final : public WaveViewModelDataSource {
    public:
        explicit FirstChannel(const PitchAudioSource& source)
            : m_source(source)
        {
        }
        int32_t getLength() const override { return m_source.getLength(); }
        int getSampleRate() const override { return m_source.getSampleRate(); }
        // Every read delivers the first channel: the source has no other.
        void read(float* destination, int32_t start, int32_t count, bool, bool) const override
        {
            m_source.readFirstChannel(destination, start, count);
        }

    private:
        const PitchAudioSource& m_source;
    };

    FirstChannel m_firstChannel;
    PlaybackReadCache m_cache;
};
