/*
 * Checks how a model of column ranges turns a change of view and data into work: which columns
 * stay valid, how far they shift, and which must be computed. The caller stores the new ranges in
 * the model's fields and then passes the previous ones to update(), whose results are read through
 * the getters. A new model asks for a full update until reset() is called, so most tests start
 * from readyModel(). The last test plays the owner, with a real ring that is filled only from the
 * invalid ranges.
 */
#include "Core/Frames/RangeModel.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using R = FrameRange;

// A model past its first full update, with ranges set for the next one.
struct Step {
    R previousView, view;
    R previousData, data;
    R available;
};

// reset() ends the full update that a new model asks for. Without it the getters would report an
// empty old valid range and no shift, whatever update() found.
RangeModel readyModel(int32_t ringSize)
{
    RangeModel model;
    model.setRingSize(ringSize);
    model.reset();
    return model;
}

// The new ranges must be in the fields before update() runs, since it compares them with the
// previous ones given as arguments.
void apply(RangeModel& model, const Step& s, bool force = false)
{
    model.viewRange = s.view;
    model.dataRange = s.data;
    model.availableRange = s.available;
    model.update(s.previousView, s.previousData, force);
}

TEST(RangeModelTest, UpdateFindsValidColumnsShiftAndWhatToCompute)
{
    const R all(0, 1000);
    struct Case {
        const char* name;
        Step step;
        R oldValid;
        // Negative when the view moves forward, as kept columns then move towards its start.
        int32_t shift;
        R invalid0, invalid1;
        int32_t ringOffset;
    };
    // In "forward" the view goes from 100..200 to 110..210. Columns 110..200 are in both and stay
    // valid, they shift by 100 - 110 = -10, only 200..210 is new, and the ring offset goes from 0
    // to 10. In "backward" the offset goes from 0 to -10, which is 90 in a ring of 100. After
    // "jump" nothing overlaps, so the whole view is invalid and the offset is 0. In "clipped to
    // available" the new part would be 200..250 but ends at 220 with the available columns.
    const Case cases[] = {
        { "forward", { { 100, 200 }, { 110, 210 }, all, all, all }, { 110, 200 }, -10, { 200, 210 }, {}, 10 },
        { "backward", { { 100, 200 }, { 90, 190 }, all, all, all }, { 100, 190 }, 10, { 90, 100 }, {}, 90 },
        { "grown both ends", { { 100, 200 }, { 90, 210 }, all, all, all }, { 100, 200 }, 10, { 90, 100 }, {},
            90 },
        { "jump", { { 0, 100 }, { 500, 600 }, all, all, all }, {}, 0, { 500, 600 }, {}, 0 },
        { "unchanged", { { 100, 200 }, { 100, 200 }, all, all, all }, {}, 0, {}, {}, 0 },
        { "data grown", { { 100, 200 }, { 100, 200 }, { 0, 150 }, { 0, 160 }, { 0, 160 } }, { 0, 150 }, 0,
            { 150, 160 }, {}, 0 },
        { "data grown while scrolling", { { 100, 200 }, { 110, 210 }, { 0, 205 }, { 0, 215 }, { 0, 215 } },
            { 110, 200 }, -10, { 200, 210 }, {}, 10 },
        { "data shrunk", { { 100, 200 }, { 100, 200 }, { 0, 180 }, { 0, 150 }, { 0, 190 } }, {}, 0,
            { 180, 190 }, {}, 0 },
        { "clipped to available", { { 100, 200 }, { 150, 250 }, all, all, { 0, 220 } }, { 150, 200 }, -50,
            { 200, 220 }, {}, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RangeModel model = readyModel(100);
        apply(model, c.step);
        EXPECT_EQ(model.oldValidRange(), c.oldValid);
        EXPECT_EQ(model.columnShift(), c.shift);
        EXPECT_EQ(model.invalidRange(0), c.invalid0);
        EXPECT_EQ(model.invalidRange(1), c.invalid1);
        EXPECT_EQ(model.ringOffset(), c.ringOffset);
        EXPECT_EQ(model.previousStart(), c.step.previousView.start);
    }
}

TEST(RangeModelTest, RingOffsetWrapsAndResetsOnShiftsOfTheWholeRing)
{
    const R all(0, 1000);
    RangeModel model = readyModel(5);
    apply(model, { { 100, 105 }, { 103, 108 }, all, all, all });
    EXPECT_EQ(model.ringOffset(), 3);
    apply(model, { { 103, 108 }, { 105, 110 }, all, all, all });
    EXPECT_EQ(model.ringOffset(), 0); // 3 + 2 wraps
    // One column back from offset 0 wraps to the last slot, 4, and not to -1.
    apply(model, { { 105, 110 }, { 104, 109 }, all, all, all });
    EXPECT_EQ(model.ringOffset(), 4);

    // A shift of the ring's size between overlapping ranges starts the ring over.
    apply(model, { { 104, 120 }, { 109, 125 }, all, all, all });
    EXPECT_EQ(model.ringOffset(), 0);

    // A ring of size 0 has nothing to wrap by, so the offset stays 0 although the view moved.
    RangeModel noRing = readyModel(0);
    apply(noRing, { { 100, 200 }, { 101, 201 }, all, all, all });
    EXPECT_EQ(noRing.ringOffset(), 0);
}

TEST(RangeModelTest, ForcedUpdateInvalidatesTheWholeView)
{
    const R all(0, 1000);
    RangeModel model = readyModel(100);
    apply(model, { { 100, 200 }, { 110, 210 }, all, all, all });
    // Makes sure the offset is not 0 beforehand, so that the forced update is seen to clear it.
    ASSERT_EQ(model.ringOffset(), 10);

    apply(model, { { 110, 210 }, { 120, 220 }, all, all, { 0, 215 } }, true);
    // The view 120..220 is cut where the available columns end, at 215.
    EXPECT_EQ(model.invalidRange(0), R(120, 215));
    EXPECT_EQ(model.invalidRange(1), R());
    EXPECT_EQ(model.oldValidRange(), R());
    EXPECT_EQ(model.columnShift(), 0);
    EXPECT_EQ(model.ringOffset(), 0);
    EXPECT_EQ(model.previousStart(), 100); // left from the last update
}

TEST(RangeModelTest, FullRecomputeHidesTheLastUpdate)
{
    RangeModel model;
    EXPECT_TRUE(model.needsFullUpdate());
    EXPECT_TRUE(model.fullRecompute());
    model.viewRange = R(100, 200);
    model.availableRange = R(0, 150);
    model.dataRange = model.availableRange;
    // Not forced, but the model still wants a full recompute, so the getters below answer as if
    // there were no earlier view. The start passed here, 90, is stored all the same and shows up
    // after reset().
    model.update(R(90, 190), model.dataRange, false);

    EXPECT_EQ(model.invalidRange(0), R(100, 150));
    EXPECT_EQ(model.oldValidRange(), R());
    EXPECT_EQ(model.columnShift(), 0);
    EXPECT_EQ(model.previousStart(), 0);

    // Clears both flags and the invalid range but leaves the view range as it is.
    model.reset();
    EXPECT_FALSE(model.needsFullUpdate());
    EXPECT_FALSE(model.fullRecompute());
    EXPECT_EQ(model.invalidRange(0), R());
    EXPECT_EQ(model.viewRange, R(100, 200));
    EXPECT_EQ(model.previousStart(), 90);
    // Only 0 and 1 name a range; index 2 gives an empty one.
    EXPECT_EQ(model.invalidRange(2), R());
}

TEST(RangeModelTest, InvalidateAllAsksForTheWholeView)
{
    RangeModel model = readyModel(100);
    model.viewRange = R(10, 20);
    model.invalidateAll();
    EXPECT_TRUE(model.needsFullUpdate());
    EXPECT_FALSE(model.fullRecompute());
    // The whole view is reported, though no available range was set that could hold it.
    EXPECT_EQ(model.invalidRange(0), R(10, 20));
    EXPECT_EQ(model.invalidRange(1), R());
    EXPECT_EQ(model.oldValidRange(), R());
}

TEST(RangeModelTest, FrameRangeInColumnsRoundsHalfAwayFromZero)
{
    struct Case {
        bool valid;
        R frames;
        double framesPerColumn;
        R columns;
        double start, end;
    };
    // A column is frame / framesPerColumn - view.start, with the start at 90: frame 1006 gives
    // 100.6 - 90 = 10.6, rounded to 11. Rounding comes before the subtraction: frame 855 gives
    // 85.5, rounded to 86, and 86 - 90 = -4, while the unrounded end stays -4.5. Frames 1001..1004
    // round to the same column, and then the unrounded start and end are 0 too.
    const Case cases[] = {
        { true, { 1000, 2000 }, 10.0, { 10, 110 }, 10.0, 110.0 },
        { true, { 1004, 1006 }, 10.0, { 10, 11 }, 10.4, 10.6 },
        { true, { 1001, 1004 }, 10.0, { 10, 10 }, 0.0, 0.0 },
        { true, { 0, 855 }, 10.0, { -90, -4 }, -90.0, -4.5 },
        { true, { 30, 30 }, 10.0, { 30, 30 }, 0.0, 0.0 },
        { false, { 1000, 2000 }, 10.0, {}, 0.0, 0.0 },
        { true, { 1000, 2000 }, 0.0, {}, 0.0, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames.toString());
        RangeModel model;
        model.viewRange = R(90, 200);
        model.setFrameRange(c.valid, c.frames, c.framesPerColumn);
        EXPECT_EQ(model.frameColumns(), c.columns);
        EXPECT_DOUBLE_EQ(model.frameColumnStart(), c.start);
        EXPECT_DOUBLE_EQ(model.frameColumnEnd(), c.end);
    }
}

TEST(RangeModelTest, DumpWritesOneLine)
{
    RangeModel model = readyModel(100);
    apply(model, { { 100, 200 }, { 110, 210 }, { 0, 1000 }, { 0, 1000 }, { 0, 1000 } });
    testing::internal::CaptureStdout();
    model.dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "OldValidRange: 110, 200  InvalidRange0: 200, 210  InvalidRange1: 0, 0\n");
}

// An owner that keeps column c in ring slot (ringOffset + c - view.start) mod ringSize
// and computes only the invalid ranges: after every scroll and growth of the data, each
// visible column with data must hold its own number.
TEST(RangeModelTest, OwnerRingStaysConsistentWhileScrollingAndRecording)
{
    constexpr int32_t width = 100;
    RangeModel model;
    model.setRingSize(width);
    std::vector<int32_t> ring(width, -1);
    // Reads the model's current offset and view, so it is right only after update(). Adding width
    // before the second modulo keeps a negative remainder in range: -3 becomes 97.
    auto slot = [&](int32_t c) {
        return static_cast<std::size_t>(
            ((model.ringOffset() + c - model.viewRange.start) % width + width) % width);
    };

    std::mt19937 rng(5);
    // Scrolls may be longer than the width of 100, so some rounds jump to a view with no overlap.
    std::uniform_int_distribution<int> scroll(-130, 130);
    std::uniform_int_distribution<int> grow(0, 25);
    R view(0, width);
    R data(0, 50);
    for (int round = 0; round < 2000; ++round) {
        // The model still holds the last round's ranges here; they must be copied before the new
        // ones replace them.
        const R previousView = model.viewRange;
        const R previousData = model.dataRange;
        model.viewRange = view;
        model.dataRange = data;
        model.availableRange = data;
        const bool force = model.needsFullUpdate() || model.fullRecompute();
        model.update(previousView, previousData, force);
        // The invalid ranges must be used before reset(), which empties them.
        for (int i = 0; i < 2; ++i) {
            const R invalid = model.invalidRange(i);
            for (int32_t c = invalid.start; c < invalid.end; ++c)
                ring[slot(c)] = c;
        }
        if (force)
            model.reset();

        // Columns not computed this round must be found where an earlier round put them, so a
        // wrong offset or a missed range shows up as a wrong number.
        const R visible = view.intersection(data);
        for (int32_t c = visible.start; c < visible.end; ++c)
            ASSERT_EQ(ring[slot(c)], c) << "round " << round << " view " << view.toString();

        data.end += grow(rng);
        int32_t start = std::max(0, view.start + scroll(rng));
        view = R(start, start + width);
    }
}

} // namespace
