#pragma once

#include "Analysis/Display/WaveDisplayGeometry.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>

// The wave view's request record as the time-line event manager drives it (the wave view
// implements it). Update levels: lower means more work; 4 nothing pending, 3 only the cursor moved.
// Threads: main thread only.
class WaveViewInput {
public:
    static constexpr int kNothingPending = 4;
    static constexpr int kCursorOnly = 3;

    virtual ~WaveViewInput() = default;
    virtual int updateLevel() const = 0;
    virtual void setUpdateLevel(int level) = 0;
    // Lowers the update level to level.
    virtual void requestUpdate(int level) = 0;
    virtual FrameRange frameRange() const = 0;
    // A changed range turns a level of 2 or more into 1.
    virtual void setFrameRange(const FrameRange& range) = 0;
    virtual int32_t width() const = 0;
    virtual int32_t columns() const = 0;
    // Columns = min(width, count), less the wave view's margin with reserve.
    virtual void setColumns(int32_t count, bool reserve, bool linked) = 0;
    // Stores both and sets the level to nothing pending.
    virtual void commit(const FrameRange& range, int32_t columns) = 0;
    virtual WaveDisplayGeometry geometry() const = 0;
    virtual void setGeometry(const WaveDisplayGeometry& geometry) = 0;
};
