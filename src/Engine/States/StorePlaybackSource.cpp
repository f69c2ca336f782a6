/*
 * Forwards each read to the current store, testing the pointer every time because it is null until
 * setStore provides one. Without a store the source reports no frames, one channel and a rate of
 * 0, and its reads deliver silence.
 */
#include "Engine/States/StorePlaybackSource.h"

#include "AudioFiles/Store/FileManager.h"

#include <algorithm>

int32_t StorePlaybackSource::getLength() const
{
    return m_store ? m_store->getEndFrame() : 0;
}

int StorePlaybackSource::getNumChannels() const
{
    return m_store ? m_store->getStreamFormat().channels : 1;
}

int StorePlaybackSource::getStoredChannelCount() const
{
    return m_store ? m_store->getChannelCount() : 1;
}

int32_t StorePlaybackSource::getChannelFormat() const
{
    return m_store ? m_store->getFileChannelFormat() : 0;
}

int StorePlaybackSource::getSampleRate() const
{
    return m_store ? static_cast<int>(m_store->getSampleRate()) : 0;
}

void StorePlaybackSource::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    if (m_store)
        m_store->readFrames(destination, start, count, singleChannel, otherChannel);
    else if (count > 0)
        std::fill_n(destination, static_cast<size_t>(count) * (singleChannel ? 1 : getNumChannels()), 0.0f);
}

bool StorePlaybackSource::readNext(float* destination, int floatCount, int32_t& position)
{
    if (m_store)
        return m_store->readPlaybackBlock(destination, floatCount, position);
    // A negative floatCount is clamped to 0 for the fill, and position stays as the caller passed
    // it.
    std::fill_n(destination, std::max(floatCount, 0), 0.0f);
    return false;
}
