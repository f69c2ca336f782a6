#pragma once

#include <cstdint>

// The readable audio of a document. Implementations take their own lock in every call, so the
// analysis threads may read while the main thread appends.
class WaveViewModelDataSource {
public:
    virtual ~WaveViewModelDataSource() = default;
    // Fills buffer with count frames from start (one value per frame with mono set); frames before 0
    // or at or beyond the end of the data read as zeros.
    virtual void read(float* buffer, int32_t start, int32_t count, bool mono, bool channel) = 0;
    // Whether the end of the data is still open (a recording in progress).
    virtual bool isEndOpen() const = 0;
    virtual int32_t sampleRate() const = 0;
};
