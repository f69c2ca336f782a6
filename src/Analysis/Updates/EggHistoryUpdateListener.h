#pragma once

#include "Core/Frames/FrameRange.h"

// Hears new EGG history columns, on the main thread.
class EggHistoryUpdateListener {
public:
    virtual ~EggHistoryUpdateListener() = default;
    virtual void eggHistoryUpdated(const FrameRange& frames) = 0;
};
