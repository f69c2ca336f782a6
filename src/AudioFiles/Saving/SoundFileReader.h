#pragma once

#include "AudioFiles/Store/FileManagerReader.h"

class SoundFile;

// Reads one open sound file (not owned) for an encoder. Threads: the encoding thread, with
// the file's store locked by the caller.
class SoundFileReader : public FileManagerReader {
public:
    explicit SoundFileReader(SoundFile& file)
        : m_file(file)
    {
    }

    int sampleRate() const override;
    int channelCount() const override;
    int bitsPerSample() const override;
    void rewind() override;
    int32_t readFloatFrames(float* buffer, int32_t frames) override;

private:
    SoundFile& m_file;
};
