/*
 * Checks the cache and timing arithmetic with fixed numbers, so no clip, decoder or thread takes
 * part. The cache tests cover the frame window around an anchor, the byte budget with its
 * admission rule, and the choice of the next frame to fill. The last test covers conversions
 * between seconds and frame indexes, including unusable rates and missing timestamps. Every call
 * gets its whole state as arguments, so the tests share nothing and can run in any order.
 */
#include "Video/Decode/BrowseCachePolicy.h"
#include "Video/Decode/VideoTiming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace BrowseCachePolicy;

TEST(BrowseCachePolicy, WindowStaysUntilAnchorLeavesItsMargins)
{
    struct Case {
        int centre, reference, last;
        int lo, hi, newCentre;
    };
    // At 30 fps the window reaches 300 frames to each side and its margin is 60. Centre 1000 gives
    // 700 to 1300, so references 760 to 1240 keep it, while 759 moves it to 459 to 1059. A last
    // frame of -1 sets no upper limit.
    const Case cases[] = {
        { 1000, 760, -1, 700, 1300, 1000 }, // inner edge: stays
        { 1000, 1240, -1, 700, 1300, 1000 }, { 1000, 759, -1, 459, 1059, 759 }, // left the margin: recentred
        { 1000, 1241, -1, 941, 1541, 1241 },
        { 100, 0, -1, 0, 400, 100 }, // no margin at the start of the file
        { 100, 340, -1, 0, 400, 100 }, { 100, 341, -1, 41, 641, 341 },
        { 1000, 1100, 1150, 700, 1150, 1000 }, // limited by the last frame, no margin at the end
        { -1, 50, -1, 0, 350, 50 }, // no centre: placed on the reference
    };
    for (const Case& c : cases) {
        const Window w = window(30.0, c.centre, c.reference, c.last);
        EXPECT_EQ(w.lo, c.lo) << c.centre << " " << c.reference;
        EXPECT_EQ(w.hi, c.hi) << c.centre << " " << c.reference;
        EXPECT_EQ(w.centre, c.newCentre) << c.centre << " " << c.reference;
    }
}

TEST(BrowseCachePolicy, BudgetFollowsAvailableMemory)
{
    constexpr uint64_t MiB = 1048576;
    EXPECT_EQ(budget(0, 123), 1073741824);
    EXPECT_EQ(budget(400 * MiB, 0), 0); // below 512 MiB the cache does not grow
    EXPECT_EQ(budget(400 * MiB, 5000), 5000);
    // Bytes the cache already holds count as available to it: 0.7 * (1000 + 24) MiB.
    EXPECT_EQ(budget(1000 * MiB, 24 * MiB), static_cast<int64_t>(0.7 * 1024 * MiB));
    EXPECT_FALSE(admits(0, 0, 0, 0, true)); // nothing enters a zero budget
    EXPECT_TRUE(admits(10, 11, 99, 0, true));
    // With the last argument false, the third must be below the fourth: 4 against 5 enters, 5
    // against 5 does not.
    EXPECT_TRUE(admits(20, 10, 4, 5, false));
    EXPECT_FALSE(admits(20, 10, 5, 5, false));
}

TEST(BrowseCachePolicy, FillTargetIsNearestGapWithTiesForward)
{
    auto gapsOnly = [](std::initializer_list<int> gaps, int lo, int hi) {
        std::map<int, int> cached;
        for (int i = lo; i <= hi; ++i)
            cached[i] = 0;
        for (int g : gaps)
            cached.erase(g);
        return cached;
    };
    const std::set<int> noHoles;
    // From anchor 500 the gap at 490 is 10 away and the one at 520 is 20 away, so the backward one
    // wins.
    FillTarget t = nextFillTarget(gapsOnly({ 520, 490 }, 200, 800), noHoles, 500, 200, 800);
    EXPECT_EQ(t.index, 490);
    EXPECT_FALSE(t.forward);
    t = nextFillTarget(gapsOnly({ 510, 490 }, 200, 800), noHoles, 500, 200, 800);
    EXPECT_EQ(t.index, 510);
    EXPECT_TRUE(t.forward);
    // Holes are never tried again.
    t = nextFillTarget(gapsOnly({ 510, 490 }, 200, 800), std::set<int> { 510, 490 }, 500, 200, 800);
    EXPECT_EQ(t.index, -1);
    // Backward needs room below the anchor.
    t = nextFillTarget(gapsOnly({}, 0, 10), noHoles, 0, 0, 10);
    EXPECT_EQ(t.index, -1);
}

TEST(VideoTiming, FrameIndexConversions)
{
    EXPECT_EQ(VideoTiming::lastFrameIndex(2.5, 30.0), 74);
    EXPECT_EQ(VideoTiming::lastFrameIndex(0.01, 30.0), 0); // shorter than one frame
    EXPECT_EQ(VideoTiming::lastFrameIndex(0.0, 30.0), -1);
    EXPECT_EQ(VideoTiming::lastFrameIndex(2.5, 0.0), -1);
    EXPECT_EQ(VideoTiming::frameIndexAt(0.05, 30.0), 2); // 1.5 rounds away from zero
    EXPECT_EQ(VideoTiming::frameIndexAt(-0.05, 30.0), -2);
    // A time computed from a frame's own number must give that number back, even if the division
    // leaves a rounding error. 1.24 s is 37.2 frames and goes up to 38.
    EXPECT_EQ(VideoTiming::firstFrameIndexAtOrAfter(37.0 / 30.0, 30.0), 37);
    EXPECT_EQ(VideoTiming::firstFrameIndexAtOrAfter(1.24, 30.0), 38);
    EXPECT_EQ(VideoTiming::firstFrameIndexAtOrAfter(-3.0, 30.0), 0);
    EXPECT_EQ(VideoTiming::firstFrameIndexAtOrAfter(1.0, 0.0), 0);
    EXPECT_EQ(VideoTiming::frameIndexAt(1e300, 30.0), std::numeric_limits<int>::max());
    constexpr int64_t unset = std::numeric_limits<int64_t>::min();
    // An unset first timestamp falls back to the second, 512 / 512 = 1 s. With both unset the
    // result is 0.
    EXPECT_DOUBLE_EQ(VideoTiming::presentationTime(unset, 512, 1.0 / 512), 1.0);
    EXPECT_DOUBLE_EQ(VideoTiming::presentationTime(1024, 512, 1.0 / 512), 2.0);
    EXPECT_EQ(VideoTiming::presentationTime(unset, unset, 1.0 / 512), 0.0);
}
