#pragma once

#include <cstdint>

// Sequential reading of a store's audio as interleaved floats, for encoders. Used on the thread
// that encodes; implementations state their own locking.
class FileManagerReader {
public:
    virtual ~FileManagerReader() = default;
    virtual int sampleRate() const = 0;
    virtual int channelCount() const = 0;
    virtual int bitsPerSample() const = 0;
    // Back to the first frame.
    virtual void rewind() = 0;
    // Reads up to frames frames into buffer; returns the frames read.
    virtual int32_t readFloatFrames(float* buffer, int32_t frames) = 0;
};
