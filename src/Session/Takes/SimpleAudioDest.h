#pragma once

#include "AudioFiles/Store/AudioDestBase.h"

class SoundFile;

// One sound file opened for writing (not owned), as the sink of the format converter and of
// recordings. Threads: the thread that writes.
class SimpleAudioDest : public AudioDestBase {
public:
    explicit SimpleAudioDest(SoundFile& file);

    // Writes count interleaved float frames; with flush the header is updated and the file synced.
    int32_t appendFloatFrames(const float* frames, int32_t count, bool flush) override;

private:
    SoundFile& m_file;
};
