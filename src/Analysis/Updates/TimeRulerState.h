#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

class WaveViewInput;
struct WaveDisplayGeometry;

// A window's time-line state (selection, view range, playback cursor) as the time-line event
// manager reads and commits it (the window's time-line markers implement it).
// Threads: main thread only.
class TimeRulerState {
public:
    virtual ~TimeRulerState() = default;
    // The time ruler's own wave input.
    virtual WaveViewInput& rulerWaveInput() = 0;
    // The window's view range: the frames the wave view shows.
    virtual FrameRange viewRange() const = 0;
    virtual void setRulerGeometry(const WaveDisplayGeometry& geometry) = 0;
    // Up to two frame ranges in which the previous and the current selection differ ([0,0] none).
    virtual void selectionChangeRanges(FrameRange& first, FrameRange& second) const = 0;
    virtual double secondsPerFrame() const = 0;
    // Whether the wave view's columns follow the frequency view.
    virtual bool linksWaveToFreqView() const = 0;
    // -1 for none.
    virtual int32_t playbackCursorFrame() const = 0;
    virtual bool playbackCursorFlag() const = 0;
    // True while the frequency-view range marker is dragged.
    virtual bool isMarkerDragged() const = 0;
    // Stores range and columns into its own wave input (level: nothing pending), records the
    // playback cursor as drawn, and with commitSelection makes the selection the previous one.
    virtual void commitDrawnState(const FrameRange& range, int32_t columns, bool commitSelection) = 0;
};
