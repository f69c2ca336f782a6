/*
 * Sums the sources into a zeroed destination, piece by piece through a scratch buffer. read and
 * readNext both end in mix but bring their own mutex and scratch, so neither blocks the other
 * here. Length, rate and channel layout come from the primary, whether or not it is among the
 * summed sources.
 */
#include "Audio/Playback/MixedPlaybackDataSource.h"

#include "Audio/Recorders/RecordingDestination.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <algorithm>

MixedPlaybackDataSource::MixedPlaybackDataSource(RecordingDestination* primary)
    : m_primary(primary)
    , m_scratch(static_cast<size_t>(pieceFrames) * maxPieceChannels)
    , m_streamScratch(m_scratch.size())
{
}

int32_t MixedPlaybackDataSource::getLength() const
{
    return m_primary->getLength();
}

int MixedPlaybackDataSource::getNumChannels() const
{
    // The channel count in the wave format wins; the recording's own count is used when that one
    // is not positive.
    const int channels = m_primary->getWaveFormat().readChannelCount();
    return channels > 0 ? channels : m_primary->getNumChannels();
}

int MixedPlaybackDataSource::getStoredChannelCount() const
{
    return m_primary->getStoredChannelCount();
}

int32_t MixedPlaybackDataSource::getChannelFormat() const
{
    return m_primary->getChannelFormat();
}

uint64_t MixedPlaybackDataSource::getChannelRoles() const
{
    return m_primary->getChannelRoles();
}

int MixedPlaybackDataSource::getSampleRate() const
{
    return m_primary->getSampleRate();
}

void MixedPlaybackDataSource::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    std::lock_guard lock(m_mutex);
    mix(destination, start, count, singleChannel, otherChannel, m_scratch);
}

void MixedPlaybackDataSource::mix(float* destination, int32_t start, int32_t count, bool singleChannel,
    bool otherChannel, std::vector<float>& scratch) const
{
    const int channels = singleChannel ? 1 : getNumChannels();
    if (count <= 0 || channels <= 0)
        return;
    // Clearing first matters beyond the summing: frames that no source reaches stay silent.
    std::fill_n(destination, static_cast<size_t>(channels) * static_cast<size_t>(count), 0.0f);
    for (PlaybackDataSource* source : m_sources) {
        // A source may be shorter than the mix: with 1000 readable frames, a read of 256 from 900
        // adds 100 and leaves 156 as they are. At or past its end the value is not positive and
        // the loop below is skipped.
        const int32_t available = std::min(source->getReadableLength() - start, count);
        const bool sameLayout
            = source->getNumChannels() == channels && audioChannelMask(source->getChannelFormat()) == 3;
        // In pieces that fit the scratch, which is sized at construction: a read for playback on
        // the output thread allocates nothing.
        const auto room = static_cast<int32_t>(scratch.size() / static_cast<size_t>(channels));
        // The scratch holds 8192 floats, so a piece is at most 8192 frames for one channel and
        // 4096 for two.
        for (int32_t done = 0; done < available; done += room) {
            const int32_t piece = std::min(available - done, room);
            const auto frames = static_cast<size_t>(piece);
            float* out = destination + static_cast<size_t>(done) * static_cast<size_t>(channels);
            // For one output channel, or a source whose layout differs, a single channel is read
            // and added to every output channel. otherChannel counts only with one output channel;
            // a spread source is read with it off.
            if (channels == 1 || !sameLayout) {
                source->read(scratch.data(), start + done, piece, true, channels == 1 && otherChannel);
                for (size_t f = 0; f < frames; ++f) {
                    for (int c = 0; c < channels; ++c)
                        out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] += scratch[f];
                }
            } else {
                source->read(scratch.data(), start + done, piece, false, otherChannel);
                const size_t floats = frames * static_cast<size_t>(channels);
                for (size_t i = 0; i < floats; ++i)
                    out[i] += scratch[i];
            }
        }
    }
}

bool MixedPlaybackDataSource::readNext(float* destination, int floatCount, int32_t& position)
{
    const int channels = getNumChannels();
    if (channels < 1)
        return false;
    // Near the end the block is cut short: at position 900 of 1000, 512 floats in stereo give 100
    // frames, the remaining 312 floats are zeroed and the result is still true. The next call
    // finds no frames and returns false.
    const int32_t frames = std::min(getLength() - position, floatCount / channels);
    if (frames < 1)
        return false;
    {
        std::lock_guard lock(m_streamMutex);
        mix(destination, position, frames, false, false, m_streamScratch);
    }
    position += frames;
    std::fill(destination + frames * channels, destination + floatCount, 0.0f);
    return true;
}

bool MixedPlaybackDataSource::setFilterRange(const FrameRange& range)
{
    bool changed = false;
    // setFilterRange stands left of the ||, so that every source gets the range even after one has
    // reported a change.
    for (PlaybackDataSource* source : m_sources)
        changed = source->setFilterRange(range) || changed;
    return changed;
}
