#include "Audio/Playback/MixedPlaybackDataSource.h"

#include "Audio/Recorders/RecordingDestination.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <algorithm>

MixedPlaybackDataSource::MixedPlaybackDataSource(RecordingDestination* primary)
    : m_primary(primary)
{
}

int32_t MixedPlaybackDataSource::getLength() const
{
    return m_primary->getLength();
}

int MixedPlaybackDataSource::getNumChannels() const
{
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
    const int channels = singleChannel ? 1 : getNumChannels();
    if (count <= 0 || channels <= 0)
        return;
    std::lock_guard lock(m_mutex);
    std::fill_n(destination, static_cast<size_t>(channels) * static_cast<size_t>(count), 0.0f);
    for (PlaybackDataSource* source : m_sources) {
        const int32_t available = std::min(source->getReadableLength() - start, count);
        if (available < 1)
            continue;
        const auto frames = static_cast<size_t>(available);
        const bool sameLayout
            = source->getNumChannels() == channels && audioChannelMask(source->getChannelFormat()) == 3;
        if (channels == 1 || !sameLayout) {
            if (m_scratch.size() < frames)
                m_scratch.resize(frames);
            source->read(m_scratch.data(), start, available, true, channels == 1 && otherChannel);
            for (size_t f = 0; f < frames; ++f) {
                for (int c = 0; c < channels; ++c)
                    destination[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] += m_scratch[f];
            }
        } else {
            const size_t floats = frames * static_cast<size_t>(channels);
            if (m_scratch.size() < floats)
                m_scratch.resize(floats);
            source->read(m_scratch.data(), start, available, false, otherChannel);
            for (size_t i = 0; i < floats; ++i)
                destination[i] += m_scratch[i];
        }
    }
}

bool MixedPlaybackDataSource::readNext(float* destination, int floatCount, int32_t& position)
{
    const int channels = getNumChannels();
    if (channels < 1)
        return false;
    const int32_t frames = std::min(getLength() - position, floatCount / channels);
    if (frames < 1)
        return false;
    read(destination, position, frames, false, false);
    position += frames;
    std::fill(destination + frames * channels, destination + floatCount, 0.0f);
    return true;
}

bool MixedPlaybackDataSource::setFilterRange(const FrameRange& range)
{
    bool changed = false;
    for (PlaybackDataSource* source : m_sources)
        changed = source->setFilterRange(range) || changed;
    return changed;
}
