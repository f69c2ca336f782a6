#pragma once

#include "Analysis/Display/WaveDisplayGeometry.h"
#include "Core/Frames/FrameRange.h"

class TimeRulerState;
class WaveViewInput;

// The wave view's result record as the time-line event manager drives it (the wave view's model
// implements it). Threads: main thread only.
class WaveViewOutput {
public:
    virtual ~WaveViewOutput() = default;
    // Computes the columns of the input from the time ruler's display source.
    virtual void compute(const WaveViewInput& input, const TimeRulerState& ruler) = 0;
    virtual FrameRange columnRange() const = 0;
    virtual double framesPerColumn() const = 0;
    virtual WaveDisplayGeometry geometry() const = 0;
    virtual void setGeometry(const WaveDisplayGeometry& geometry) = 0;
    virtual void resetRangeModel() = 0;
};
