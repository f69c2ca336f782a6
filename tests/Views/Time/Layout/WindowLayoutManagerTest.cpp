/*
 * Checks how a window is cut into panes by a chain of splits. Each test calls reset() with the
 * outer rectangle and the number of items, then adds splits, parents before children, since a
 * split whose parent is not found cuts the outer rectangle instead. A split stores its two halves
 * in a node and copies them to the items it names; the tests read both, and look up handles and
 * windows by position on the same nodes. The last tests go the other way and search for the outer
 * size that gives a view a wanted size.
 */
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <gtest/gtest.h>

namespace {

// Takes two corners, the second one past the last pixel, unlike QRect(x, y, width, height), which
// the tests pass to reset().
LayoutRect rect(int x1, int y1, int x2, int y2)
{
    return { x1, y1, x2, y2 };
}

// The id must have been added since the last reset: nodeIndex() gives -1 for an unknown id, which
// as a size_t would index far outside the list. The reference points into the manager, so read it
// before changing the layout.
const LayoutNode& nodeOf(const WindowLayoutManager& m, int id)
{
    return m.allNodes()[size_t(m.nodeIndex(id))];
}

} // namespace

TEST(WindowLayoutManager, SplitTableOnOuterRect)
{
    // Outer rectangle 10..110 x 20..220.
    struct Case {
        // 1 cuts across x into left and right, 0 across y into top and bottom.
        int orientation;
        // Positive sizes count from the start, negative ones from the end: over x 10..110, -30
        // puts the line at 80. A size of -101 would give 9 and is held at 10.
        int size;
        LayoutRect first, second;
        int position, handle;
    } cases[] = {
        { 1, 30, rect(10, 20, 40, 220), rect(40, 20, 110, 220), 40, 7 },
        { 0, 50, rect(10, 20, 110, 70), rect(10, 70, 110, 220), 70, 7 },
        { 1, -30, rect(10, 20, 80, 220), rect(80, 20, 110, 220), 80, 7 },
        { 0, -50, rect(10, 20, 110, 170), rect(10, 170, 110, 220), 170, 7 },
        // Size 0: first side zeroed, no handle.
        { 1, 0, rect(0, 0, 0, 0), rect(10, 20, 110, 220), 10, -1 },
        // Reaching or passing the end: second side zeroed, no handle.
        { 1, 100, rect(10, 20, 110, 220), rect(0, 0, 0, 0), 110, -1 },
        { 0, 5000, rect(10, 20, 110, 220), rect(0, 0, 0, 0), 220, -1 },
        // Negative past the start: the first side is empty but not zeroed.
        { 1, -101, rect(10, 20, 10, 220), rect(10, 20, 110, 220), 10, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << " size " << c.size);
        WindowLayoutManager m(4);
        m.reset(QRect(10, 20, 100, 200), 4);
        // After id, orientation and size come handle 7, no parent (-1), the parent's side, items 2
        // and 3 for the two halves, and the kind of handle zone.
        m.addSplit(1, c.orientation, c.size, 7, -1, 0, 2, 3, 0);
        const LayoutNode& node = nodeOf(m, 1);
        EXPECT_EQ(node.firstRect, c.first);
        EXPECT_EQ(node.secondRect, c.second);
        EXPECT_EQ(node.splitPosition, c.position);
        // A size of 0 or one that reaches the end leaves nothing to drag, so the handle becomes
        // -1. The negative size past the start keeps its handle.
        EXPECT_EQ(node.handleId, c.handle);
        EXPECT_EQ(node.parent, -1);
        EXPECT_EQ(m.itemAtConst(2).rect, c.first);
        EXPECT_EQ(m.itemAtConst(3).rect, c.second);
    }
}

// Node 20 takes the second side of node 10, and node 30 the first side of node 20, so each cut
// works on what its parent left.
TEST(WindowLayoutManager, NestedSplitsAndChildLinks)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 400, 300), 6);
    m.addSplit(10, 0, 40, -1, -1, 0, 1, -1, 0);  // 40 px band on top
    m.addSplit(20, 1, -60, 5, 10, 1, 2, 3, 0);   // lower part: view | 60 px scale
    m.addSplit(30, 0, -20, -1, 20, 0, 4, -1, 0); // view: 20 px strip at its foot
    EXPECT_EQ(m.itemAtConst(1).rect, rect(0, 0, 400, 40));
    // Item 2 still reaches down to 300 although node 30 cuts 20 pixels off that region: a later
    // split fills its own items and does not shrink those of its parent.
    EXPECT_EQ(m.itemAtConst(2).rect, rect(0, 40, 340, 300));
    EXPECT_EQ(m.itemAtConst(3).rect, rect(340, 40, 400, 300));
    EXPECT_EQ(m.itemAtConst(4).rect, rect(0, 40, 340, 280));
    // Child and parent links are positions in the node list, not ids, hence the nodeIndex() on the
    // right.
    EXPECT_EQ(nodeOf(m, 10).secondChild, m.nodeIndex(20));
    EXPECT_EQ(nodeOf(m, 20).firstChild, m.nodeIndex(30));
    EXPECT_EQ(nodeOf(m, 30).parent, m.nodeIndex(20));
    // The parent rectangle is the region a node divides; for a node without a parent it is the
    // outer rectangle.
    EXPECT_EQ(m.parentRect(m.nodeIndex(30)), rect(0, 40, 340, 300));
    EXPECT_EQ(m.parentRect(m.nodeIndex(10)), rect(0, 0, 400, 300));
    QRect first, second;
    ASSERT_TRUE(m.nodeRects(20, first, second));
    // The same halves as QRects, with width and height: rows 40 to 300 become a height of 260.
    EXPECT_EQ(first, QRect(0, 40, 340, 260));
    EXPECT_EQ(second, QRect(340, 40, 60, 260));
    EXPECT_FALSE(m.nodeRects(99, first, second));
    // Copies the first half of the node. With an unknown id, as in the second call, the item keeps
    // what it had.
    m.copyNodeRectToItem(20, 5);
    EXPECT_EQ(m.itemAtConst(5).rect, rect(0, 40, 340, 300));
    m.copyNodeRectToItem(99, 5);
    EXPECT_EQ(m.itemAtConst(5).rect, rect(0, 40, 340, 300));
}

TEST(WindowLayoutManager, UnknownParentSplitsOuterRect)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 200, 100), 2);
    // Parent 42 does not exist, so its side 1 has no meaning either, and item 0 gets the left 50
    // pixels of the whole rectangle.
    m.addSplit(1, 1, 50, -1, 42, 1, 0, 1, 0);
    EXPECT_EQ(nodeOf(m, 1).parent, -1);
    EXPECT_EQ(m.itemAtConst(0).rect, rect(0, 0, 50, 100));
    // The placeholder root (id 0) is no node a split can name.
    m.addSplit(2, 0, 10, -1, 0, 0, -1, -1, 0);
    EXPECT_EQ(nodeOf(m, 2).parent, -1);
}

// Adding an id again appends a node instead of replacing the old one. Lookups by id find the newer
// node, while links made earlier still lead to the older.
TEST(WindowLayoutManager, ReAddedIdPointsAtNewerNode)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 200, 100), 0);
    m.addSplit(1, 1, 100, -1, -1, 0, -1, -1, 0);
    m.addSplit(2, 0, 30, -1, 1, 0, -1, -1, 0);
    const int older = m.nodeIndex(2);
    m.addSplit(2, 0, 60, -1, -1, 0, -1, -1, 0);
    EXPECT_NE(m.nodeIndex(2), older);
    // The placeholder root plus three splits.
    EXPECT_EQ(m.allNodes().size(), 4u);
    EXPECT_EQ(nodeOf(m, 1).firstChild, older);
    EXPECT_EQ(nodeOf(m, 2).splitPosition, 60);
}

// The parent is looked up before the new node takes over the id, so the split does not become its
// own parent: it cuts the older node's right part, x 80 to 200, at y 30.
TEST(WindowLayoutManager, NodeNamingItsOwnIdAsParentSplitsTheOlderNode)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 200, 100), 0);
    m.addSplit(1, 1, 80, -1, -1, 0, -1, -1, 0);
    m.addSplit(1, 0, 30, -1, 1, 1, -1, -1, 0);
    // Index 1 is the older node, since index 0 holds the placeholder root.
    EXPECT_EQ(nodeOf(m, 1).parent, 1);
    EXPECT_EQ(nodeOf(m, 1).firstRect, rect(80, 0, 200, 30));
}

TEST(WindowLayoutManager, SplitByFraction)
{
    struct Case {
        int orientation;
        double fraction;
        int position;
        // True where the second half must be the zeroed rectangle, not merely one without area.
        bool secondZeroed;
    } cases[] = {
        { 1, 0.5, 100, false },
        { 1, 1.0, 200, true },
        { 1, -0.25, 150, false },
        { 0, 0.25, 25, false },
        { 0, 0.125, 13, false },  // 12.5 rounds away from zero
        { 0, -0.125, 87, false }, // -12.5 rounds to -13
        { 1, 50.0, 200, true },   // clamped to the region
        { 1, -50.0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.fraction);
        WindowLayoutManager m(0);
        m.reset(QRect(0, 0, 200, 100), 0);
        m.addSplitByFraction(1, c.orientation, 3, -1, 0, -1, -1, 0, c.fraction);
        // The fraction is turned into pixels of the region and then treated like a size: 0.5 of
        // 200 is 100, and -0.25 counts 50 back from the end to 150.
        EXPECT_EQ(nodeOf(m, 1).splitPosition, c.position);
        EXPECT_EQ(nodeOf(m, 1).secondRect.isEmpty() && nodeOf(m, 1).secondRect == LayoutRect(), c.secondZeroed);
    }
}

// A point gives either a handle or a window. The zone reaches 2 pixels to both sides of the line,
// so x 248 and 252 hit the line at 250 and 253 does not; the offset of 3 moves the upper zone to
// rows 101 to 105.
TEST(WindowLayoutManager, HandleAtLineAndWindows)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 400, 300), 4);
    m.addSplit(1, 0, 100, 11, -1, 0, 0, -1, 0); // line at y = 100
    m.addSplit(2, 1, 250, 12, 1, 1, 1, 2, 0);   // lower part: line at x = 250
    m.setNodeAdjust(1, 3);                      // splitter drawn 3 px lower
    struct Case {
        int x, y, handle, window;
    } cases[] = {
        { 50, 103, 11, -1 },
        { 50, 105, 11, -1 },
        { 50, 101, 11, -1 },
        { 50, 100, -1, 1 }, // the offset moved the hit zone; below the cut lies window 1
        { 50, 50, -1, 0 },
        { 248, 200, 12, -1 },
        { 252, 200, 12, -1 },
        { 253, 200, -1, 2 },
        { 100, 200, -1, 1 },
        { 300, 200, -1, 2 },
        { -1, 50, -1, -1 },
        { 401, 50, -1, -1 },
        { 400, 300, -1, 2 }, // outer bounds are inclusive
    };
    for (const Case& c : cases) {
        // Preset to a value no case expects, so a call that leaves the window unwritten fails.
        int window = 99;
        EXPECT_EQ(m.handleAt(c.x, c.y, window), c.handle) << c.x << "," << c.y;
        EXPECT_EQ(window, c.window) << c.x << "," << c.y;
    }
}

// The last argument of addSplit() chooses the zone: 0 a strip around the line, 1 the first half, 2
// the second. Without splits neither a handle nor a window is found.
TEST(WindowLayoutManager, HandleAtSideKindsAndEmptyLayout)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 100, 100), 2);
    int window = 5;
    EXPECT_EQ(m.handleAt(10, 10, window), -1);
    EXPECT_EQ(window, -1);
    m.addSplit(1, 1, 20, 4, -1, 0, 0, 1, 1); // whole left strip is the handle
    EXPECT_EQ(m.handleAt(10, 60, window), 4);
    EXPECT_EQ(m.handleAt(60, 60, window), -1);
    EXPECT_EQ(window, 1);
    m.reset(QRect(0, 0, 100, 100), 2);
    m.addSplit(1, 1, 20, 4, -1, 0, 0, 1, 2); // whole right side is the handle
    EXPECT_EQ(m.handleAt(60, 60, window), 4);
    EXPECT_EQ(m.handleAt(10, 60, window), -1);
    EXPECT_EQ(window, 0);
}

TEST(WindowLayoutManager, HandleExtentAndPlacement)
{
    WindowLayoutManager m(0);
    m.reset(QRect(0, 0, 400, 300), 3);
    m.addSplit(1, 1, 200, -1, -1, 0, -1, -1, 0);
    // One handle shared by a split in each half, both along y.
    m.addSplit(2, 0, 100, 9, 1, 0, -1, -1, 0);
    m.addSplit(3, 0, 120, 9, 1, 1, -1, -1, 0);
    QRect extent;
    bool stacked = false;
    // The extent joins both splits with handle 9: x 0..200 and 200..400 make the full width.
    ASSERT_TRUE(m.handleExtent(9, -1, extent, stacked));
    EXPECT_TRUE(stacked);
    EXPECT_EQ(extent, QRect(0, 0, 400, 300));
    ASSERT_TRUE(m.handleExtent(9, 2, extent, stacked));
    EXPECT_EQ(extent, QRect(0, 0, 400, 300));
    // A handle that is not found clears the extent and the flag, which still held the values of
    // the call before.
    EXPECT_FALSE(m.handleExtent(8, 2, extent, stacked));
    EXPECT_EQ(extent, QRect(0, 0, 0, 0));
    EXPECT_FALSE(stacked);
    // Node 1 was added with handle -1, so -1 means no handle and must not match it.
    EXPECT_FALSE(m.handleExtent(-1, 2, extent, stacked));

    // A kind-2 handle: the 20 px strip at the foot of each half, grown and clamped.
    m.reset(QRect(0, 0, 400, 300), 3);
    m.addSplit(1, 1, 200, -1, -1, 0, -1, -1, 0);
    m.addSplit(2, 0, -20, 6, 1, 0, -1, -1, 2);
    m.addSplit(3, 0, -20, 6, 1, 1, -1, -1, 2);
    m.placeItemOverHandle(6, 2, 5, 5);
    // The strips cover rows 280 to 300; 5 more on both sides would give 275 to 305, and the lower
    // end is held at 300.
    EXPECT_EQ(m.itemAtConst(2).rect, rect(0, 275, 400, 300));
    m.placeItemOverHandle(6, 1, 0, -4);
    // A negative amount does not shrink the strip.
    EXPECT_EQ(m.itemAtConst(1).rect, rect(0, 280, 400, 300));
    m.placeItemOverHandle(77, 0, 3, 3);
    // An unknown handle counts as an empty extent at 0, 0, grown by 3 and cut off at the outer
    // edge.
    EXPECT_EQ(m.itemAtConst(0).rect, rect(0, 0, 3, 3));
}

// Marks add up: passing false does not clear a bit, so 8 survives the last call. The horizontal
// bit 2, in contrast, can be switched off again.
TEST(WindowLayoutManager, ItemFlags)
{
    LayoutItem item;
    item.setMarks(true, false);
    item.setHorizontal(true);
    EXPECT_EQ(item.flags, 1 | 2 | 4);
    item.setHorizontal(false);
    EXPECT_EQ(item.flags, 1 | 4);
    item.setMarks(false, true);
    item.setMarks(false, false);
    EXPECT_EQ(item.flags, 1 | 4 | 8);
}

TEST(WindowLayoutManager, ResetZeroesItems)
{
    WindowLayoutManager m(3);
    m.reset(QRect(0, 0, 50, 50), 3);
    m.itemAt(1).axisLength = 7;
    m.addSplit(1, 1, 10, -1, -1, 0, 1, 2, 0);
    // More items than before: the old ones must be zeroed and the added ones must exist.
    m.reset(QRect(0, 0, 50, 50), 95);
    EXPECT_EQ(m.itemCount(), 95);
    EXPECT_EQ(m.itemAtConst(1).axisLength, 0);
    EXPECT_EQ(m.itemAtConst(1).rect, LayoutRect());
    EXPECT_EQ(m.nodeIndex(1), -1);
    // Window ids beyond the items are ignored.
    m.reset(QRect(0, 0, 50, 50), 0);
    m.addSplit(1, 1, 10, -1, -1, 0, 3, 4, 0);
    EXPECT_EQ(m.itemCount(), 0);
}

namespace {

// A window with a 30 px scale at its left, a 25 px ruler on top and a 10 px frame
// at the right and foot; window 1 is the view.
void buildFramedView(WindowLayoutManager& m, int width, int height)
{
    m.reset(QRect(0, 0, width, height), 3);
    m.addSplit(1, 1, 30, -1, -1, 0, 2, -1, 0);
    m.addSplit(2, 0, 25, -1, 1, 1, -1, -1, 0);
    // Cuts from the right and the foot leave the rest on the first side, so the next split names
    // side 0; after the cuts from the left and top it is side 1. Item 1 ends up 40 narrower and 35
    // lower than the window.
    m.addSplit(3, 1, -10, -1, 2, 1, -1, -1, 0);
    m.addSplit(4, 0, -10, -1, 3, 0, 1, -1, 0);
}

} // namespace

// The expected sizes are the target plus the frame: 400 + 40 and 300 + 35. A target of 0 by 0 is
// already met by an empty window, so no frame is added.
TEST(WindowLayoutManager, SolveOuterSizeForWantedViewSize)
{
    struct Case {
        int targetWidth, targetHeight, width, height;
    } cases[] = {
        { 400, 300, 440, 335 },
        { 1, 1, 41, 36 },
        { 0, 0, 0, 0 },
        { 100, 50, 140, 85 },
    };
    for (const Case& c : cases) {
        int width = -1;
        int height = -1;
        WindowLayoutManager::solveOuterSize(buildFramedView, { 1 }, c.targetWidth, c.targetHeight, width, height);
        EXPECT_EQ(width, c.width) << c.targetWidth << "x" << c.targetHeight;
        EXPECT_EQ(height, c.height) << c.targetWidth << "x" << c.targetHeight;
    }
}

TEST(WindowLayoutManager, SolveOuterSizeUnreachableTargetStopsAfterDoubling)
{
    // The window never grows past 100 px wide.
    const auto build = [](WindowLayoutManager& m, int width, int height) {
        m.reset(QRect(0, 0, width, height), 1);
        // The view is the first side, so it takes the whole width up to 100 and then stops
        // growing.
        m.addSplit(1, 1, 100, -1, -1, 0, 0, -1, 0);
    };
    int width = 0;
    int height = 0;
    WindowLayoutManager::solveOuterSize(build, { 0 }, 200, 50, width, height);
    // The search has to give up: the width ends above 2^23 and at most at 2^24. The height is
    // solved on its own and still comes out exact.
    EXPECT_GT(width, 8388608);
    EXPECT_LE(width, 2 * 8388608);
    EXPECT_EQ(height, 50);
}
