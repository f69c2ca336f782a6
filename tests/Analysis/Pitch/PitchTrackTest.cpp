/*
 * Checks how a track derives clamped pitch and jumps in cents from its raw pitch. Updates over a
 * range leave the jump at the range's first slice alone, and fixBoundaries fills in those jumps
 * where separate ranges meet.
 */
#include "Analysis/Pitch/PitchTrack.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PitchTrack, UnvoicedSliceIsClampedAndJumpsAreInCents)
{
    PitchTrack track;
    track.resize(3, true);
    track.pitch = { 0.0f, 200.0f, 400.0f };
    track.updateFrom(0);
    ASSERT_EQ(track.clampedPitch.size(), 3u);
    EXPECT_FLOAT_EQ(track.clampedPitch[0], 0.1f);
    EXPECT_FLOAT_EQ(track.clampedPitch[2], 400.0f);
    EXPECT_EQ(track.jumpCents[0], 0.0f);
    // The unvoiced slice counts as 0.1 Hz, so the jump to 200 Hz is a ratio of 2000, about 13159
    // cents.
    EXPECT_NEAR(track.jumpCents[1], 1200.0 * std::log2(2000.0), 0.05);
    EXPECT_NEAR(track.jumpCents[2], 1200.0, 0.01);
}

TEST(PitchTrack, UpdatesTouchOnlyTheirSlices)
{
    struct Case {
        const char* name;
        void (*apply)(PitchTrack&);
        std::vector<float> clamped;
        std::vector<float> jumps;
    };
    // Slice 4 of the second case keeps jump 0 although 200 to 400 Hz is an octave: it opens the
    // range. Slice 5 lies inside and gets its 1200.
    const Case cases[] = {
        { "from the last slice: its clamped value, no jump", [](PitchTrack& t) { t.updateFrom(5); },
            { 0, 0, 0, 0, 0, 800 }, { 0, 0, 0, 0, 0, 0 } },
        { "range beyond the end is cut", [](PitchTrack& t) { t.updateRange(FrameRange(4, 40)); },
            { 0, 0, 0, 0, 400, 800 }, { 0, 0, 0, 0, 0, 1200 } },
        { "range of one slice changes nothing", [](PitchTrack& t) { t.updateRange(FrameRange(2, 3)); },
            { 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PitchTrack track;
        track.resize(6, true);
        track.pitch = { 100, 100, 200, 200, 400, 800 };
        // Zeros let a slice that was written stand out from one left alone.
        track.clampedPitch.assign(6, 0.0f);
        c.apply(track);
        ASSERT_EQ(track.clampedPitch.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(track.clampedPitch[i], c.clamped[i]) << i;
            EXPECT_NEAR(track.jumpCents[i], c.jumps[i], 0.01) << i;
        }
    }
}

TEST(PitchTrack, FixBoundariesSkipsARangeAtZero)
{
    PitchTrack track;
    track.resize(4, true);
    track.pitch = { 100, 200, 0, 300 };
    // Slices 2 and 3 open a range and get their jump; slice 1 lies inside the first range and
    // stays 0 despite its octave. Jumps have no sign: the fall from 200 to 0.1 Hz is positive too.
    track.fixBoundaries({ FrameRange(0, 2), FrameRange(2, 3), FrameRange(3, 4) });
    EXPECT_EQ(track.jumpCents[0], 0.0f);
    EXPECT_EQ(track.jumpCents[1], 0.0f);
    EXPECT_NEAR(track.jumpCents[2], 1200.0 * std::log2(200.0 / 0.1), 0.05);
    EXPECT_NEAR(track.jumpCents[3], 1200.0 * std::log2(300.0 / 0.1), 0.05);
}

TEST(PitchTrack, ClearRangeOnlyInsideTheArray)
{
    std::vector<float> values(4, 1.0f);
    // A range that runs past the end is ignored as a whole, not cut as updateRange does. An end
    // equal to the size, as below, is still inside.
    PitchTrack::clearRange(values, FrameRange(2, 5));
    EXPECT_EQ(values, std::vector<float>(4, 1.0f));
    PitchTrack::clearRange(values, FrameRange(1, 4));
    EXPECT_EQ(values, (std::vector<float> { 1, 0, 0, 0 }));
}

TEST(PitchTrack, ResizeKeepsOrResets)
{
    PitchTrack track;
    track.resize(2, true);
    track.pitch = { 5.0f, 6.0f };
    track.resize(3, false);
    EXPECT_EQ(track.pitch, (std::vector<float> { 5, 6, 0 }));
    // With true even the values that would fit are zeroed; with false the old ones stay and the
    // new slice is 0.
    track.resize(2, true);
    EXPECT_EQ(track.pitch, (std::vector<float> { 0, 0 }));
    EXPECT_TRUE(track.clampedPitch.empty());
    EXPECT_NEAR(PitchTrack::jumpBetween(0.0f, 400.0f), 1200.0 * std::log2(4000.0), 0.05);
}
