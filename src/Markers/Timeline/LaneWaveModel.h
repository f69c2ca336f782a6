#pragma once

#include "Analysis/Display/WaveDisplayGeometry.h"
#include "AudioFiles/Store/DataManager.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>

class WaveViewInput;

// One wave-view model of a window's lane view models: the computed columns of one lane (the
// wave view's model implements it). Threads: main thread only.
class LaneWaveModel {
public:
    virtual ~LaneWaveModel() = default;
    virtual int32_t laneIndex() const = 0;
    virtual void setLaneIndex(int32_t index) = 0;
    // Brings the model's ranges up to date with the request record and block table (or none).
    virtual void syncFromInput(const WaveViewInput& input, const DataManager::BlockIndexTable* table) = 0;
    // The frames whose columns need computing; empty when none.
    virtual FrameRange validRange() const = 0;
    virtual WaveDisplayGeometry geometry() const = 0;
    // Resets the range bookkeeping after an update.
    virtual void resetRangeModel() = 0;
};
