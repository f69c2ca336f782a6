#pragma once

#include <cstdint>

// A sink of interleaved float frames.
class AudioDestBase {
public:
    virtual ~AudioDestBase() = default;
    // Returns the frames written.
    virtual int32_t appendFloatFrames(const float* frames, int32_t count, bool sync) = 0;
};
