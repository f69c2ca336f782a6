/*
 * Works out what a scrolled or extended view can reuse and what it must compute. update compares
 * the previous ranges with the new public ones, stores the surviving columns, the shift and up to
 * two invalid ranges, and rotates the ring origin to match. The accessors hide these results while
 * the full-recompute flag is set, without erasing them. The frame columns are computed apart from
 * this, but also relative to viewRange.start, so they must be set again when the view moves.
 */
#include "Core/Frames/RangeModel.h"

#include "Core/Frames/FrameRangeList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// 2.5 gives 3 and -2.5 gives -3; truncation drops the fraction towards zero after the half is
// added away from it.
double roundHalfAway(double x)
{
    return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
}

} // namespace

void RangeModel::reset()
{
    m_needsFullUpdate = false;
    m_fullRecompute = false;
    m_oldValidRange = FrameRange();
    m_columnShift = 0;
    m_invalidRanges[0] = FrameRange();
    m_invalidRanges[1] = FrameRange();
}

// The new ranges must be in place before the call. Neither flag is touched here, and a forced
// update also leaves the previous start as it was.
void RangeModel::update(const FrameRange& previousViewRange, const FrameRange& previousDataRange, bool force)
{
    int count = 0;
    if (force) {
        m_oldValidRange = FrameRange();
        m_columnShift = 0;
        m_invalidRanges[0] = viewRange;
        m_invalidRanges[1] = FrameRange();
        m_ringOffset = 0;
        count = 1;
    } else {
        m_previousStart = previousViewRange.start;
        m_oldValidRange = FrameRange();
        m_columnShift = 0;
        m_invalidRanges[0] = FrameRange();
        m_invalidRanges[1] = FrameRange();

        if (previousViewRange != viewRange) {
            FrameRange unused;
            // The shift is the old start minus the new one: moving from [0,100) to [10,110) gives
            // -10, with [10,100) still valid and [100,110) to compute.
            previousViewRange.subtractWithOffset(
                viewRange, m_oldValidRange, m_columnShift, m_invalidRanges[0], unused);
            count = m_invalidRanges[0].isEmpty() ? 0 : 1;
        }
        const bool viewPiece = count == 1;

        if (previousDataRange != dataRange) {
            if (dataRange.end < previousDataRange.end) {
                // min and max keep start <= end whichever of the two ends is larger.
                m_invalidRanges[count++] = FrameRange(std::min(previousDataRange.end, availableRange.end),
                    std::max(previousDataRange.end, availableRange.end));
            } else {
                FrameRange common;
                int32_t offset = 0;
                FrameRange first;
                FrameRange second;
                previousDataRange.subtractWithOffset(dataRange, common, offset, first, second);
                // Slot 0 already holds the view's piece, so the data adds only its first piece and
                // the valid range and shift from the view stay in force.
                if (viewPiece) {
                    m_invalidRanges[1] = first;
                } else {
                    m_oldValidRange = common;
                    m_columnShift = offset;
                    m_invalidRanges[0] = first;
                    m_invalidRanges[1] = second;
                }
                count = 2;
            }
        }

        if (!m_oldValidRange.isEmpty() && m_columnShift != 0) {
            if (std::abs(m_columnShift) < m_ringSize) {
                // With a ring of 100, an origin of 95 and a shift of -10 the origin becomes 105,
                // then 5. The shift is smaller than the ring, so one correction is enough.
                m_ringOffset -= m_columnShift;
                if (m_ringOffset >= m_ringSize)
                    m_ringOffset -= m_ringSize;
                else if (m_ringOffset < 0)
                    m_ringOffset += m_ringSize;
            } else {
                m_ringOffset = 0;
            }
        }
    }

    for (int i = 0; i < count; ++i)
        m_invalidRanges[i].intersect(viewRange, m_invalidRanges[i]);
    // Joins the view and data pieces where they meet, so that no column is listed twice: [100,110)
    // and [105,110) become [100,110).
    normalizeFrameRangeSlots(m_invalidRanges, count);
    // This clipping comes after the sorting, so slot 0 can end up empty while slot 1 still holds
    // columns; test both.
    for (FrameRange& r : m_invalidRanges)
        r.intersect(availableRange, r);
}

void RangeModel::invalidateAll()
{
    // Stays set until reset() clears it. The invalid range below is the whole view, not clipped to
    // availableRange as update does.
    m_needsFullUpdate = true;
    m_oldValidRange = FrameRange();
    m_columnShift = 0;
    m_invalidRanges[0] = viewRange;
    m_invalidRanges[1] = FrameRange();
}

FrameRange RangeModel::oldValidRange() const
{
    return m_fullRecompute ? FrameRange() : m_oldValidRange;
}

int32_t RangeModel::columnShift() const
{
    return m_fullRecompute ? 0 : m_columnShift;
}

int32_t RangeModel::previousStart() const
{
    return m_fullRecompute ? 0 : m_previousStart;
}

FrameRange RangeModel::invalidRange(int index) const
{
    if (index < 0 || index > 1)
        return FrameRange();
    // Computed from the current ranges, so it holds even when no update has run yet.
    if (index == 0 && m_fullRecompute)
        return viewRange.intersection(availableRange);
    return m_invalidRanges[index];
}

void RangeModel::setRingSize(int32_t size)
{
    m_ringSize = size;
    // The origin was a position within the old size, so it starts afresh.
    m_ringOffset = 0;
}

void RangeModel::setFrameRange(bool valid, const FrameRange& frames, double framesPerColumn)
{
    m_frameColumnStart = 0.0;
    m_frameColumnEnd = 0.0;
    if (!valid || framesPerColumn <= 0.0) {
        m_frameColumns = FrameRange();
        return;
    }
    // An empty range is stored as given, without conversion to columns.
    if (frames.isEmpty()) {
        m_frameColumns = frames;
        return;
    }
    const auto [start, end] = framesToColumns(frames, framesPerColumn);
    // Rounds the absolute column before subtracting the view start, so scrolling cannot change the
    // rounding. At 100 frames per column and view start 2, frame 150 gives 2 - 2 = 0, whereas
    // rounding -0.5 would give -1.
    m_frameColumns
        = FrameRange(static_cast<int32_t>(roundHalfAway(frames.start / framesPerColumn)) - viewRange.start,
            static_cast<int32_t>(roundHalfAway(frames.end / framesPerColumn)) - viewRange.start);
    // A short range can round to nothing: [100,120) at 100 frames per column gives column 1 for
    // both ends, and the unrounded ends then stay 0.
    if (!m_frameColumns.isEmpty()) {
        m_frameColumnStart = start;
        m_frameColumnEnd = end;
    }
}

std::pair<double, double> RangeModel::framesToColumns(const FrameRange& frames, double framesPerColumn) const
{
    // Divides without a check, so framesPerColumn must not be 0.
    return { frames.start / framesPerColumn - viewRange.start,
        frames.end / framesPerColumn - viewRange.start };
}

void RangeModel::dump() const
{
    // Prints the stored members, not what the accessors return during a full recompute.
    std::printf("OldValidRange: %d, %d  InvalidRange0: %d, %d  InvalidRange1: %d, %d\n",
        m_oldValidRange.start, m_oldValidRange.end, m_invalidRanges[0].start, m_invalidRanges[0].end,
        m_invalidRanges[1].start, m_invalidRanges[1].end);
    std::fflush(stdout);
}
