#include "Analysis/Spectrum/FileSegmentBoundaries.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

FileSegmentBoundaries boundariesAt(std::initializer_list<int32_t> frames)
{
    FileSegmentBoundaries b;
    b.clear();
    for (int32_t f : frames)
        b.addStartPoint(f);
    b.rebuildAllBoundaries();
    return b;
}

} // namespace

TEST(FileSegmentBoundaries, WithoutBoundariesNothingIsDeleted)
{
    FileSegmentBoundaries b;
    FrameRange result(7, 8);
    EXPECT_FALSE(b.findRangeToDelete(FrameRange(0, 400), result));
    EXPECT_EQ(result, FrameRange(7, 8));
}

TEST(FileSegmentBoundaries, RebuildSortsTheStartPoints)
{
    const FileSegmentBoundaries b = boundariesAt({ 300, 100, 200 });
    EXPECT_EQ(b.allBoundaries(), (std::vector<int32_t> { 100, 200, 300 }));
}

TEST(FileSegmentBoundaries, FindsTheNearestBoundaryAndItsNeighbour)
{
    struct Case {
        std::vector<int32_t> frames; // added unsorted on purpose in some cases
        FrameRange window;
        bool found;
        FrameRange expected;
    };
    const Case cases[] = {
        // Equal distances: the later boundary is taken, its earlier neighbour bounds the start.
        { { 300, 100 }, { 0, 400 }, true, { 100, 300 } },
        // Single boundary left of the centre.
        { { 150 }, { 100, 300 }, true, { 50, -1 } },
        // Single boundary right of the centre.
        { { 250 }, { 100, 300 }, true, { -1, 150 } },
        // Left of the centre with a next boundary inside the window.
        { { 190, 280 }, { 100, 300 }, true, { 90, 180 } },
        // The next boundary lies at the window's end: not inside.
        { { 190, 300 }, { 100, 300 }, true, { 90, -1 } },
        // Right of the centre, the previous boundary at the window's start: not inside.
        { { 100, 210 }, { 100, 300 }, true, { -1, 110 } },
        // Boundaries exactly at the window's start or end are not inside.
        { { 100 }, { 100, 300 }, false, { 7, 8 } },
        { { 300 }, { 100, 300 }, false, { 7, 8 } },
        // Nearest boundary lies outside although another one is inside further away.
        { { 50, 290 }, { 100, 200 }, false, { 7, 8 } },
        // All boundaries before the centre: the last one is taken.
        { { 10, 20, 160 }, { 100, 300 }, true, { 60, -1 } },
    };
    for (const Case& c : cases) {
        FileSegmentBoundaries b;
        for (int32_t f : c.frames)
            b.addStartPoint(f);
        b.rebuildAllBoundaries();
        FrameRange result(7, 8);
        EXPECT_EQ(b.findRangeToDelete(c.window, result), c.found) << c.window.start << "," << c.window.end;
        EXPECT_EQ(result, c.expected) << c.window.start << "," << c.window.end;
    }
}

TEST(FileSegmentBoundaries, ClearForgetsEverything)
{
    FileSegmentBoundaries b = boundariesAt({ 150 });
    b.clear();
    FrameRange result;
    EXPECT_FALSE(b.findRangeToDelete(FrameRange(100, 300), result));
}
