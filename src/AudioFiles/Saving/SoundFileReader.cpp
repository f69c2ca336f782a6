/*
 * Adapts an open SoundFile to the reader interface by forwarding each call; rate and channels come
 * from its info record, and the bit depth is 0 when sampleWidth fails.
 */
#include "AudioFiles/Saving/SoundFileReader.h"

#include "AudioFiles/Codecs/SoundFile.h"

#include <cstdio>

int SoundFileReader::sampleRate() const
{
    return m_file.info().samplerate;
}

int SoundFileReader::channelCount() const
{
    return m_file.info().channels;
}

int SoundFileReader::bitsPerSample() const
{
    int bits = 0;
    bool isFloat = false;
    return m_file.sampleWidth(bits, isFloat) ? bits : 0;
}

void SoundFileReader::rewind()
{
    m_file.seek(0, SEEK_SET);
}

int32_t SoundFileReader::readFloatFrames(float* buffer, int32_t frames)
{
    return static_cast<int32_t>(m_file.readf_float(buffer, frames));
}
