#pragma once

#include "AudioFiles/Store/FileManagerReader.h"

#include <cstdint>

class FileManager;

// The edited audio of a store from a first frame on, as one continuous stream at the store's
// rate, for the encoders. No end limit: the writer is told how many frames to read. A read
// delivers fewer frames than asked only where a file of the store no longer holds what it held.
// Threads: the thread that encodes (the main thread); the store locks each read itself. The
// store is not owned and outlives the reader.
class CopyFileAsReader : public FileManagerReader {
public:
    CopyFileAsReader(FileManager& store, int32_t startFrame);

    int sampleRate() const override;
    int channelCount() const override;
    // The depth of the store's format; 0 when the store cannot tell.
    int bitsPerSample() const override;
    void rewind() override { m_position = m_startFrame; }
    int32_t readFloatFrames(float* buffer, int32_t frames) override;

private:
    FileManager& m_store;
    int32_t m_startFrame;
    int32_t m_position;
};
