#pragma once

#include "AudioFiles/Store/DataManager.h"

#include <cstdint>
#include <vector>

class FileManager;

// A growable byte buffer owned by the store and lent to a policy; it never shrinks.
using ScratchBuffer = std::vector<char>;

// The store's strategy for one sample type (16-bit or float) and channel layout (mono, stereo,
// left or right of two). Policies hold no state: everything they touch belongs to their store.
// Threads: no locks; the store decides which calls run under its mutex. readFrames reads the
// playback handles (the output thread); the other readers and writeInput use the main handles.
class FileManagerPolicy {
public:
    virtual ~FileManagerPolicy() = default;

    virtual int bitsPerSample() const = 0;
    virtual int sndfileFormat() const = 0;
    virtual int fileChannels() const = 0;
    // Reads n frames from document frame d through the store's edit list; returns n.
    virtual int32_t readFrames(void* buffer, int32_t n, int32_t d, ScratchBuffer& scratch) = 0;
    // Reads n frames from track frame t through the table, or from document frame t through the
    // store's edit list when there is none. Returns the frames before the first that a file did
    // not deliver although it held it when last told (another program cut the file short): n
    // when every one came; the missing frames read as silence.
    virtual int32_t readFloatFrames(float* /*buffer*/, int32_t /*t*/, int32_t /*n*/, bool /*average*/,
        ScratchBuffer& /*scratch*/, const DataManager::BlockIndexTable* /*table*/)
    {
        return 0;
    }
    // Multiplies the float buffer by the fade gains from curve frame c on (mono gains per frame,
    // stereo gains two per frame).
    virtual void applyFade(
        float* buffer, int32_t n, int32_t c, const float* monoGains, const float* stereoGains)
        = 0;
    // Writes an input buffer to the store's recording file; returns the frames written.
    virtual int32_t writeInput(const void* input, uint32_t byteCount, ScratchBuffer& scratch) = 0;
    virtual bool inputToFloat(const void* input, float* output, int32_t n) = 0;
    virtual int32_t inputFrames(uint32_t byteCount) const = 0;
    virtual uint32_t fileBytes(int32_t frames) const = 0;

    FileManager* owner = nullptr;
};
