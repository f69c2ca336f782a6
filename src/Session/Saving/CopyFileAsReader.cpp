#include "Session/Saving/CopyFileAsReader.h"

#include "AudioFiles/Store/FileManager.h"

CopyFileAsReader::CopyFileAsReader(FileManager& store, int32_t startFrame)
    : m_store(store)
    , m_startFrame(startFrame)
    , m_position(startFrame)
{
}

int CopyFileAsReader::sampleRate() const
{
    return static_cast<int>(m_store.getSampleRate());
}

int CopyFileAsReader::channelCount() const
{
    return m_store.getChannelCount();
}

int CopyFileAsReader::bitsPerSample() const
{
    uint32_t rate = 0;
    int channels = 0;
    int bits = 0;
    if (!m_store.getSourceFormat(rate, channels, &bits, nullptr))
        return 0;
    return m_store.getSourceBits() != 0 ? static_cast<int>(m_store.getSourceBits()) : bits;
}

int32_t CopyFileAsReader::readFloatFrames(float* buffer, int32_t frames)
{
    if (frames < 1)
        return 0;
    // A file cut short under the store ends the stream where it stops delivering, so that the
    // writer fails instead of writing silence for the frames it lost.
    const int32_t whole = m_store.readFrames(buffer, m_position, frames, false, false);
    m_position += whole;
    return whole;
}
