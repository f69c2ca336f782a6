#pragma once

#include "Core/Frames/FrameRange.h"

// Hears new spectrogram columns, on the main thread.
class FreqViewRangeThreadListener {
public:
    virtual ~FreqViewRangeThreadListener() = default;
    virtual void spectrogramColumnsUpdated(const FrameRange& frames) = 0;
};
