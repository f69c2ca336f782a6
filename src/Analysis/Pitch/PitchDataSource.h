#pragma once

#include <cstdint>

// A pitch track (the pitch cache implements it). Implementations guard themselves; callers may be
// analysis threads.
class PitchDataSource {
public:
    virtual ~PitchDataSource() = default;
    // Pitch in Hz at a frame; only values above 0 count as voiced.
    virtual double pitchAtFrame(int32_t frame) const = 0;
    // Length in frames of the pitch analysis window.
    virtual int32_t windowLength() const = 0;
};
