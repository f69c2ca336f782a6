#pragma once

#include "Core/Frames/FrameRange.h"

#include <utility>

// Bookkeeping of a view model whose computed columns live in a ring of fixed size:
// after the view or its data moved, which columns are still valid, by how far the
// view shifted, where the ring's origin lies and which (at most two) column ranges
// must be computed. All ranges are in columns.
//
// Threads: belongs to its owning view model and is used only on the thread that
// updates that model; no locking.
class RangeModel {
public:
    RangeModel() = default;
    virtual ~RangeModel() = default;

    // Clears both flags and the results of the last update; leaves the ranges, the
    // previous start, the ring and the frame columns.
    virtual void reset();

    // The owner has stored the new viewRange, availableRange and dataRange.
    void update(const FrameRange& previousViewRange, const FrameRange& previousDataRange, bool force);
    void invalidateAll();

    FrameRange oldValidRange() const;
    int32_t columnShift() const;
    int32_t previousStart() const;
    // index 0 or 1
    FrameRange invalidRange(int index) const;

    void setRingSize(int32_t size);
    int32_t ringSize() const { return m_ringSize; }
    int32_t ringOffset() const { return m_ringOffset; }

    // Expresses a frame range in columns relative to viewRange.start, rounded.
    void setFrameRange(bool valid, const FrameRange& frames, double framesPerColumn);
    // (start, end) of frames in unrounded columns relative to viewRange.start.
    std::pair<double, double> framesToColumns(const FrameRange& frames, double framesPerColumn) const;
    const FrameRange& frameColumns() const { return m_frameColumns; }
    double frameColumnStart() const { return m_frameColumnStart; }
    double frameColumnEnd() const { return m_frameColumnEnd; }

    bool needsFullUpdate() const { return m_needsFullUpdate; }
    bool fullRecompute() const { return m_fullRecompute; }
    void setFullRecompute(bool on) { m_fullRecompute = on; }

    // One line with the valid and invalid ranges on standard output.
    void dump() const;

    FrameRange viewRange;
    FrameRange availableRange;
    FrameRange dataRange;

private:
    FrameRange m_oldValidRange;
    int32_t m_previousStart = 0;
    int32_t m_columnShift = 0;
    FrameRange m_invalidRanges[2];
    int32_t m_ringSize = 0;
    int32_t m_ringOffset = 0;
    FrameRange m_frameColumns;
    double m_frameColumnStart = 0.0;
    double m_frameColumnEnd = 0.0;
    bool m_needsFullUpdate = true;
    bool m_fullRecompute = true;
};
