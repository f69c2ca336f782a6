#pragma once

#include "Core/FrameRange.h"

// Hears new spectrogram columns, on the main thread.
class FreqViewRangeThreadListener {
public:
    virtual ~FreqViewRangeThreadListener() = default;
    virtual void spectrogramColumnsUpdated(const FrameRange& frames) = 0;
};
