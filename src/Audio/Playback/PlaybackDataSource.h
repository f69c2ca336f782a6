#pragma once

#include "Core/Frames/WaveViewModelDataSource.h"
#include "Core/Frames/FrameRange.h"

// Readable audio that a player streams block by block.
class PlaybackDataSource : public WaveViewModelDataSource {
public:
    void read(float* /*destination*/, int32_t /*start*/, int32_t /*count*/, bool /*singleChannel*/,
        bool /*otherChannel*/) const override
    {
    }
    // Writes floatCount floats from position (advanced by the frames read); returns whether
    // streaming should go on.
    virtual bool readNext(float* destination, int floatCount, int32_t& position) = 0;
    // buffer[i] *= curve[offset + i] for i < count.
    virtual void applyEnvelope(float* buffer, int count, int offset, const float* curve) const;
    // Returns whether the source changed.
    virtual bool setFilterRange(const FrameRange& /*range*/) { return false; }
};
