/*
 * Checks the mapping between frames and analysis columns for windows that end at a column's
 * position and for windows centred on it. The enclosing range holds the columns whose windows lie
 * within the given frames, and coveredFrames maps it back. The affected range holds the columns
 * whose windows touch a changed frame, and is compared with a direct overlap test.
 */
#include "Analysis/Pitch/SliceFrameCalculator.h"
#include "Analysis/Pitch/SliceCalculatorCenterAligned.h"

#include <gtest/gtest.h>

TEST(SliceFrameCalculator, EnclosingColumnsStayInsideTheData)
{
    struct Case {
        bool centred;
        FrameRange frames;
        int32_t dataLength;
        bool openEnd;
        FrameRange columns;
        FrameRange covered;
    };
    // Ranges are half-open. In the first end-aligned case column 19 covers [8704, 9728) and is the
    // last to fit into 10000 frames. An open end admits column 20 as well, whose window runs on to
    // 10240.
    const Case cases[] = {
        // Centred, window 1024, hop 512 over 10000 frames.
        { true, { 0, 10000 }, 10000, false, { 1, 19 }, { 0, 9728 } },
        { true, { 0, 10000 }, 10000, true, { 1, 20 }, { 0, 10240 } },
        // End-aligned: column c covers [512 c - 1024, 512 c).
        { false, { 0, 10000 }, 10000, false, { 2, 20 }, { 0, 9728 } },
        { false, { 0, 10000 }, 10000, true, { 2, 21 }, { 0, 10240 } },
        { false, { 1024, 3072 }, 10000, false, { 4, 7 }, { 1024, 3072 } },
        // Nothing inside the data.
        { false, { 12000, 13000 }, 10000, false, { 0, 0 }, { 0, 0 } },
        { true, { 500, 400 }, 10000, false, { 0, 0 }, { 0, 0 } },
    };
    const SliceFrameCalculator endAligned(1024, 512);
    const SliceCalculatorCenterAligned centred(1024, 512);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centred << " [" << c.frames.start << "," << c.frames.end << ")");
        const FrameRange columns = c.centred
            ? centred.getEnclosingSliceRange(c.frames, c.dataLength, c.openEnd)
            : endAligned.getEnclosingSliceRange(c.frames, c.dataLength, c.openEnd);
        EXPECT_EQ(columns, c.columns);
        // An empty column range has no frames to map back, so the covered field of those cases is
        // not compared.
        if (!columns.isEmpty()) {
            EXPECT_EQ(
                c.centred ? centred.coveredFrames(columns) : endAligned.coveredFrames(columns), c.covered);
        }
    }
}

TEST(SliceFrameCalculator, AffectedColumnsAreThoseWhoseWindowsHoldAChangedFrame)
{
    // Hop 300 (an inverse that is not exact), window 1000, half 500.
    const SliceFrameCalculator endAligned(1000, 300);
    const SliceCalculatorCenterAligned centred(1000, 300);
    // The starts sit on both sides of window edges: end-aligned column 1 covers [-700, 300), so it
    // holds frame 299 but not frame 300.
    for (int32_t start : { 0, 299, 300, 900, 901, 4500 }) {
        for (int32_t length : { 1, 250, 1000 }) {
            const FrameRange changed(start, start + length);
            const FrameRange a = endAligned.getAffectedSliceRange(changed);
            const FrameRange b = centred.getAffectedSliceRange(changed);
            // Direct: a window [w, w + 1000) holds a changed frame when w < end and w + 1000 > start.
            for (int32_t column = -5; column < 40; ++column) {
                // The columns tried reach past both ends of the expected ranges. Negative ones
                // matter: centred column -1 covers [-800, 200) and so is affected by a change at
                // frame 0.
                const int32_t w1 = endAligned.windowStart(column);
                const int32_t w2 = centred.windowStart(column);
                EXPECT_EQ(column >= a.start && column < a.end, w1 < changed.end && w1 + 1000 > changed.start)
                    << start << " " << length << " " << column;
                EXPECT_EQ(column >= b.start && column < b.end, w2 < changed.end && w2 + 1000 > changed.start)
                    << start << " " << length << " " << column;
            }
        }
    }
}
