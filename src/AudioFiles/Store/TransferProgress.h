#pragma once

#include <cstdint>

// Counts the frames a long copy has moved. Main thread only.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // Adds frames to the count; false when the user cancelled.
    virtual bool addFrames(int64_t frames) = 0;
};
