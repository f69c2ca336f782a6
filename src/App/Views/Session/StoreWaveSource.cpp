/*
 * Forwards each query to the store that m_store names at that moment and keeps no sizes or frames
 * of its own, so setStore() takes effect from the next call.
 */
#include "App/Views/Session/StoreWaveSource.h"

#include "AudioFiles/Store/FileManager.h"

StoreWaveSource::StoreWaveSource(FileManager& store)
    : m_store(&store)
{
}

int32_t StoreWaveSource::getLength() const
{
    return m_store->getEndFrame();
}

int StoreWaveSource::getNumChannels() const
{
    return m_store->getChannelCount();
}

int StoreWaveSource::getStoredChannelCount() const
{
    return m_store->getChannelCount();
}

int StoreWaveSource::getSampleRate() const
{
    // The cast drops any fraction of the rate.
    return int(m_store->getSampleRate());
}

void StoreWaveSource::read(
    float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const
{
    m_store->readFrames(destination, start, count, singleChannel, otherChannel);
}
