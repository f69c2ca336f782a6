/*
 * Checks the operations on lists of half-open frame ranges: normalising, merging, searching,
 * intersecting, flattening and keeping a table of offsets. Fixed cases pin down the borders, such
 * as ranges that touch or are empty. Random lists are compared with a plain table that holds one
 * flag per frame, so the expected result doesn't depend on the range code under test. The random
 * set tests normalise their lists before they search or intersect them.
 */
#include "Core/Frames/FrameRangeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using R = FrameRange;
using List = std::vector<R>;

// Frames 0..kUniverse-1 as a membership table, to check the set operations against.
constexpr int kUniverse = 64;
using Frames = std::vector<bool>;

// Marks the frames from start up to but not including end. Parts outside the table are cut off,
// and an empty range marks nothing.
Frames framesOf(const List& list)
{
    Frames f(kUniverse, false);
    for (const R& r : list)
        for (int i = std::max(r.start, 0); i < std::min(r.end, kUniverse); ++i)
            f[static_cast<std::size_t>(i)] = true;
    return f;
}

// True if no range is empty and each one starts beyond the end of the one before. Ranges that
// merely touch, such as {0,5} and {5,9}, fail too, since they should have been joined.
bool isNormalised(const List& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].isEmpty())
            return false;
        if (i > 0 && list[i].start <= list[i - 1].end)
            return false;
    }
    return true;
}

// Gives up to maxEntries ranges in no order, which may overlap. Positions run to kUniverse itself
// because the end is exclusive, and two equal draws give an empty range.
List randomList(std::mt19937& rng, int maxEntries)
{
    std::uniform_int_distribution<int> count(0, maxEntries);
    std::uniform_int_distribution<int> pos(0, kUniverse);
    List list(static_cast<std::size_t>(count(rng)));
    for (R& r : list) {
        const int a = pos(rng);
        const int b = pos(rng);
        r = R(std::min(a, b), std::max(a, b));
    }
    return list;
}

TEST(FrameRangeListTest, NormalizeDropsEmptySortsAndJoinsTouching)
{
    // Without the empty entry and sorted by start, {8,9} lies inside {5,10} and {10,12} touches
    // its end, so the three become {5,12}.
    List list { { 30, 40 }, { 0, 0 }, { 5, 10 }, { 10, 12 }, { 8, 9 } };
    normalizeFrameRanges(list);
    EXPECT_EQ(list, (List { { 5, 12 }, { 30, 40 } }));

    List empty { { 0, 0 }, { 4, 4 } };
    normalizeFrameRanges(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(FrameRangeListTest, NormalizeMatchesTheSetItCovers)
{
    // A fixed seed gives the same lists on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        const List input = randomList(rng, 8);
        List list = input;
        normalizeFrameRanges(list);
        EXPECT_TRUE(isNormalised(list));
        EXPECT_EQ(framesOf(list), framesOf(input));

        // The fixed-array forms agree and zero the fixed left over.
        List fixed = input;
        // Works in place on an array that keeps its size. The joined ranges move to the front and
        // the entries behind them become {0,0}.
        normalizeFrameRangeSlots(fixed.data(), static_cast<int>(fixed.size()));
        ASSERT_GE(fixed.size(), list.size());
        EXPECT_TRUE(std::equal(list.begin(), list.end(), fixed.begin()));
        EXPECT_TRUE(std::all_of(fixed.begin() + static_cast<long>(list.size()), fixed.end(),
            [](const R& r) { return r == R(); }));

        List array = input;
        // This form returns how many entries at the front are valid, and only those are compared.
        EXPECT_EQ(normalizeFrameRangeArray(array.data(), static_cast<int>(array.size())),
            static_cast<int>(list.size()));
        EXPECT_TRUE(std::equal(list.begin(), list.end(), array.begin()));
    }
}

TEST(FrameRangeListTest, MergeSortedCompactsToTheFrontAndZeroFills)
{
    // {0,5} and {3,8} overlap and {8,9} touches them, which gives {0,9}, while {22,23} lies inside
    // {20,25}. The empty entry in between is passed over although it breaks the order. Two of the
    // six entries stay in use.
    R fixed[] = { { 0, 5 }, { 0, 0 }, { 3, 8 }, { 8, 9 }, { 20, 25 }, { 22, 23 } };
    EXPECT_EQ(mergeSortedFrameRanges(std::begin(fixed), std::end(fixed)), 2);
    const List expected { { 0, 9 }, { 20, 25 }, {}, {}, {}, {} };
    EXPECT_EQ(List(std::begin(fixed), std::end(fixed)), expected);

    // {7,8} stays apart because frame 6 lies between it and {1,6}.
    List sorted { { 1, 3 }, { 2, 6 }, { 7, 8 } };
    mergeFrameRanges(sorted);
    EXPECT_EQ(sorted, (List { { 1, 6 }, { 7, 8 } }));
}

TEST(FrameRangeListTest, MergeSortedOfOneOrNoEntries)
{
    // Empty, but not written as {0,0}. It counts as no range and is reset to that form.
    R one[] = { { 3, 3 } };
    EXPECT_EQ(mergeSortedFrameRanges(std::begin(one), std::end(one)), 0);
    EXPECT_EQ(one[0], R());
    // Two null pointers make a sequence of no length, which must not be read from.
    EXPECT_EQ(mergeSortedFrameRanges(nullptr, nullptr), 0);
}

TEST(FrameRangeListTest, SetContainsFindsTheContainerOrReportsOverlap)
{
    const List set { { 10, 20 }, { 30, 40 }, { 50, 60 } };
    // "contained" asks for one entry that holds the whole query, "partial" for shared frames
    // without such an entry.
    struct Case {
        R query;
        bool contained;
        bool partial;
        R container;
    };
    // Ends are exclusive, so {0,10} and {20,30} share no frame with the set although they touch
    // its entries. {30,41} goes just one frame beyond its entry and is therefore partial.
    const Case cases[] = {
        { { 10, 20 }, true, false, { 10, 20 } },
        { { 12, 15 }, true, false, { 10, 20 } },
        { { 30, 35 }, true, false, { 30, 40 } },
        { { 55, 60 }, true, false, { 50, 60 } },
        { { 0, 5 }, false, false, {} },
        { { 0, 10 }, false, false, {} },
        { { 5, 15 }, false, true, {} },
        { { 15, 35 }, false, true, {} },
        { { 20, 30 }, false, false, {} },
        { { 25, 31 }, false, true, {} },
        { { 58, 70 }, false, true, {} },
        { { 60, 70 }, false, false, {} },
        { { 41, 45 }, false, false, {} },
        { { 30, 41 }, false, true, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toString());
        // Starts with the wrong answer, so the test fails if the function doesn't set it.
        bool partial = !c.partial;
        // A value that no entry has: without a container it must come back untouched.
        R container(-1, -1);
        EXPECT_EQ(frameRangeSetContains(set, c.query, &partial, &container), c.contained);
        EXPECT_EQ(partial, c.partial);
        EXPECT_EQ(container, c.contained ? c.container : R(-1, -1));
    }
}

TEST(FrameRangeListTest, SetContainsOfSmallSets)
{
    bool partial = true;
    // An empty set has to clear the flag, which was true before. The container argument can be
    // left out.
    EXPECT_FALSE(frameRangeSetContains(List {}, R(1, 2), &partial));
    EXPECT_FALSE(partial);

    const List one { { 10, 20 } };
    R container;
    EXPECT_TRUE(frameRangeSetContains(one, R(10, 20), &partial, &container));
    EXPECT_EQ(container, R(10, 20));
    EXPECT_FALSE(frameRangeSetContains(one, R(15, 25), &partial));
    EXPECT_TRUE(partial);
    EXPECT_FALSE(frameRangeSetContains(one, R(20, 25), &partial));
    EXPECT_FALSE(partial);
}

TEST(FrameRangeListTest, SetContainsAgreesWithMembership)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pos(0, kUniverse);
    for (int round = 0; round < 500; ++round) {
        List set = randomList(rng, 6);
        normalizeFrameRanges(set);
        const Frames members = framesOf(set);
        const int a = pos(rng);
        const int b = pos(rng);
        // The added 1 keeps the query from being empty when both draws are equal.
        const R query(std::min(a, b), std::max(a, b) + 1);
        // The added 1 can push the end to 65, and the loop below would then read past the table.
        if (query.end > kUniverse)
            continue;
        bool any = false;
        for (int i = query.start; i < query.end; ++i)
            any = any || members[static_cast<std::size_t>(i)];
        // Being covered frame by frame isn't enough, one single entry has to hold the query. In a
        // normalised set both come to the same, as neighbours never touch.
        const bool inOneEntry
            = std::any_of(set.begin(), set.end(), [&](const R& e) { return e.contains(query); });

        bool partial = false;
        SCOPED_TRACE(query.toString());
        EXPECT_EQ(frameRangeSetContains(set, query, &partial), inOneEntry);
        if (!inOneEntry) {
            EXPECT_EQ(partial, any);
        }
    }
}

TEST(FrameRangeListTest, IntersectSetsSplitsBIntoInsideAndOutside)
{
    const List a { { 0, 10 }, { 20, 30 }, { 50, 60 } };
    List inside, outside;
    // The second list is divided: "inside" takes what it shares with the first, "outside" the
    // rest. Frames found only in the first list appear in neither.
    intersectFrameRangeSets(a, List { { 12, 15 }, { 35, 40 }, { 55, 58 } }, inside, outside, false);
    EXPECT_EQ(inside, (List { { 55, 58 } }));
    EXPECT_EQ(outside, (List { { 12, 15 }, { 35, 40 } }));

    inside.clear();
    outside.clear();
    // One range across three entries is cut at each of their borders, giving three shared pieces
    // and the two gaps between them.
    intersectFrameRangeSets(a, List { { 5, 55 } }, inside, outside, false);
    EXPECT_EQ(inside, (List { { 5, 10 }, { 20, 30 }, { 50, 55 } }));
    EXPECT_EQ(outside, (List { { 10, 20 }, { 30, 50 } }));

    inside.clear();
    outside.clear();
    // The two touching entries would cut {5,15} at 10. With the last argument true the pieces come
    // out as one range.
    intersectFrameRangeSets(List { { 0, 10 }, { 10, 20 } }, List { { 5, 15 } }, inside, outside, true);
    EXPECT_EQ(inside, (List { { 5, 15 } }));
    EXPECT_TRUE(outside.empty());
}

TEST(FrameRangeListTest, IntersectSetsAgreesWithMembership)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 1000; ++round) {
        List a = randomList(rng, 6);
        List b = randomList(rng, 6);
        normalizeFrameRanges(a);
        normalizeFrameRanges(b);
        List inside, outside;
        intersectFrameRangeSets(a, b, inside, outside, true);

        const Frames fa = framesOf(a);
        const Frames fb = framesOf(b);
        Frames expectedInside(kUniverse), expectedOutside(kUniverse);
        for (int i = 0; i < kUniverse; ++i) {
            // Inside is membership in both lists, outside is membership in the second but not in
            // the first.
            expectedInside[static_cast<std::size_t>(i)]
                = fa[static_cast<std::size_t>(i)] && fb[static_cast<std::size_t>(i)];
            expectedOutside[static_cast<std::size_t>(i)]
                = !fa[static_cast<std::size_t>(i)] && fb[static_cast<std::size_t>(i)];
        }
        EXPECT_EQ(framesOf(inside), expectedInside);
        EXPECT_EQ(framesOf(outside), expectedOutside);
        // The flags alone would not notice pieces that are empty, out of order or left unjoined,
        // so the form of both lists is checked as well.
        EXPECT_TRUE(isNormalised(outside));
        EXPECT_TRUE(isNormalised(inside));
    }
}

TEST(FrameRangeListTest, FlattenCutsOverlapsAndReportsGaps)
{
    struct Case {
        List input;
        List output;
        bool gaps;
    };
    // Unlike normalising, flattening keeps touching ranges apart and only cuts away what earlier
    // ones cover. After {0,30}, the entry {5,10} vanishes and {20,40} becomes {30,40}. The result
    // is true only if frames are missing between two ranges; touching ones leave no gap.
    const Case cases[] = {
        { {}, {}, false },
        { { { 3, 9 } }, { { 3, 9 } }, false },
        { { { 0, 10 }, { 5, 20 } }, { { 0, 10 }, { 10, 20 } }, false },
        { { { 0, 10 }, { 12, 20 } }, { { 0, 10 }, { 12, 20 } }, true },
        { { { 0, 30 }, { 5, 10 }, { 20, 40 } }, { { 0, 30 }, { 30, 40 } }, false },
        { { { 0, 10 }, { 10, 20 } }, { { 0, 10 }, { 10, 20 } }, false },
    };
    for (const Case& c : cases) {
        List out;
        EXPECT_EQ(flattenFrameRanges(c.input, out), c.gaps);
        EXPECT_EQ(out, c.output);
    }
}

TEST(FrameRangeListTest, OffsetTableShiftsEverythingFromTheInsertionOn)
{
    using Table = std::vector<FrameOffset>;
    // The ranges inserted below are positions in the stream as it has grown so far. The first
    // number of a table entry is a position in the original stream of 100 frames, the second how
    // far the frames from there on have moved.
    int32_t total = 100;
    Table table;
    insertIntoOffsetTable(total, R(40, 50), table);
    EXPECT_EQ(total, 110);
    EXPECT_EQ(table, (Table { { 40, 10 } }));

    // At the end: only the total grows.
    insertIntoOffsetTable(total, R(110, 115), table);
    EXPECT_EQ(total, 115);
    EXPECT_EQ(table, (Table { { 40, 10 } }));

    // Before the first entry: a new entry, and the later one moves on too.
    insertIntoOffsetTable(total, R(10, 12), table);
    EXPECT_EQ(total, 117);
    // The insertion of 2 frames at 10 adds them to the later entry, whose 10 becomes 12.
    EXPECT_EQ(table, (Table { { 10, 2 }, { 40, 12 } }));

    // At an existing position: that entry takes the length.
    insertIntoOffsetTable(total, R(52, 55), table);
    EXPECT_EQ(total, 120);
    // Original frame 40 has moved by 12 and now stands at 52, just where the 3 new frames go in.
    // So its entry grows to 15 and no new one is made.
    EXPECT_EQ(table, (Table { { 10, 2 }, { 40, 15 } }));

    // After the last entry, inside the stream: its displacement carries over.
    insertIntoOffsetTable(total, R(100, 101), table);
    EXPECT_EQ(total, 121);
    // Position 100 lies behind a displacement of 15, so it was frame 85 originally. The new entry
    // takes over the 15 and adds its own frame, which gives 16.
    EXPECT_EQ(table, (Table { { 10, 2 }, { 40, 15 }, { 85, 16 } }));
}

} // namespace
