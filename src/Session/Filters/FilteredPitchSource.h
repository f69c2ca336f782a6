#pragma once

#include "Analysis/Pitch/PitchAudioSource.h"

class PlaybackDataSource;

// The pitch cache's view of track 0 through the document's frequency filter: the first channel
// of the filtered source over the length and rate of the unfiltered track (the filtered source
// ends up to two filter hops earlier; the track keeps its slices), silence outside.
// Threads: read from the pitch workers and the main thread; both sources lock themselves. Neither
// is owned and both must outlive this object (the document points the pitch cache elsewhere
// before it drops the filter). Each worker reads through a read cache of its own.
class FilteredPitchSource : public PitchAudioSource {
public:
    FilteredPitchSource(const PlaybackDataSource& filtered, const PlaybackDataSource& track);

    int32_t getLength() const override;
    int getSampleRate() const override;
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override;
    std::unique_ptr<PitchAudioSource> createCachedReader() const override;

private:
    const PlaybackDataSource& m_filtered;
    const PlaybackDataSource& m_track;
};
