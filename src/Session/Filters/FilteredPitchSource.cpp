/*
 * Reads the filtered audio but takes length and rate from the track, padding with zeros wherever a
 * request reaches outside it.
 */
#include "Session/Filters/FilteredPitchSource.h"

#include "Audio/Playback/PitchSourceReadCache.h"
#include "Audio/Playback/PlaybackDataSource.h"

#include <algorithm>

FilteredPitchSource::FilteredPitchSource(const PlaybackDataSource& filtered, const PlaybackDataSource& track)
    : m_filtered(filtered)
    , m_track(track)
{
}

int32_t FilteredPitchSource::getLength() const
{
    return m_track.getLength();
}

int FilteredPitchSource::getSampleRate() const
{
    return m_track.getSampleRate();
}

void FilteredPitchSource::readFirstChannel(float* destination, int32_t start, int32_t count) const
{
    if (count < 1)
        return;
    // Frames [first, end) are inside the track; the rest reads as silence.
    const int32_t first = start + std::min(count, std::max(0, -start));
    // With start -100, count 300 and length 150, first is 0 and end 150: 100 zeros, 150 read
    // frames, 50 zeros. The outer max keeps end from falling below first when the request starts
    // past the track's end.
    const int32_t end = std::max(first, std::min(start + count, getLength()));
    std::fill(destination, destination + (first - start), 0.0f);
    if (first < end)
        m_filtered.read(destination + (first - start), first, end - first, true, false);
    std::fill(destination + (end - start), destination + count, 0.0f);
}

std::unique_ptr<PitchAudioSource> FilteredPitchSource::createCachedReader() const
{
    return std::make_unique<PitchSourceReadCache>(*this);
}
