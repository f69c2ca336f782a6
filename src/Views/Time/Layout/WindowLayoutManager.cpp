/*
 * Cuts an outer rectangle into panes through a list of splits, each dividing the outer rectangle
 * or one side of an earlier split and writing both halves to the items of the windows it names. A
 * pass starts with reset, which supplies the outer rectangle, then adds parents before their
 * children; hit tests and handle queries read the finished nodes. Nodes refer to each other by
 * index into one vector whose slot 0 is a placeholder, so real indices start at 1 and anything
 * lower stands for the outer rectangle. The size solver runs whole builds on temporary managers
 * and leaves existing ones untouched.
 */
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Checked before each doubling, so doubling never takes a size past 16777216 and the int cannot
// overflow.
constexpr int solverSizeLimit = 8388608;
constexpr int solverMaxDoublings = 64;

// Empty rectangles are left out because their coordinates would still stretch the bounding box.
LayoutRect unionOfNonEmpty(const LayoutRect& a, const LayoutRect& b)
{
    if (b.isEmpty())
        return a;
    if (a.isEmpty())
        return b;
    return a.boundingWith(b);
}

// The smallest outer size whose measure reaches target.
int solveSize(const std::function<int(int)>& measure, int target)
{
    // The bisection below relies on measure(0) being under the target, which this test
    // establishes.
    if (target < 1 || measure(0) >= target)
        return 0;
    // Doubles to find an upper bound, then bisects; measure must not fall as the size grows. With
    // measure(x) = x - 30 and target 100, 100 gives 70, 200 gives 170, and the bisection ends at
    // 130.
    int x = target;
    int doublings = 0;
    int value = measure(x);
    while (value < target && x <= solverSizeLimit && doublings < solverMaxDoublings) {
        x *= 2;
        ++doublings;
        value = measure(x);
    }
    // Either the target was not reached and the last size tried is returned, or x is 1 and 0 has
    // already failed.
    if (value < target || x < 2)
        return x;
    int lo = 0;
    int hi = x;
    // Invariant: measure(lo) is below the target and measure(hi) reaches it, so hi is the answer
    // once the two are adjacent.
    while (lo + 1 < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (measure(mid) < target)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

} // namespace

WindowLayoutManager::WindowLayoutManager(int itemCount)
    : nodes(1)
    , items(size_t(std::max(itemCount, 0)))
{
}

void WindowLayoutManager::reset(const QRect& outer, int itemCount)
{
    // Recreates the placeholder at index 0; clearing the items as well keeps rectangles of the
    // previous pass from surviving for windows that the new tree does not place.
    nodes.assign(1, LayoutNode());
    outerRect = fromQRect(outer);
    nodeIndexById.clear();
    items.clear();
    if (itemCount > 0)
        items.resize(size_t(itemCount));
}

LayoutRect WindowLayoutManager::fromQRect(const QRect& rect)
{
    // The far edges are exclusive, unlike QRect::right() and bottom(): x 10 with width 50 gives x2
    // = 60, where right() is 59. Neighbouring panes can therefore share one split coordinate.
    return { rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height() };
}

QRect WindowLayoutManager::toQRect(const LayoutRect& rect)
{
    return QRect(rect.x1, rect.y1, rect.x2 - rect.x1, rect.y2 - rect.y1);
}

LayoutRect WindowLayoutManager::regionFor(int parentId, int side, int& parentIndex) const
{
    parentIndex = nodeIndex(parentId);
    if (parentIndex < 1)
        return outerRect;
    const LayoutNode& parent = nodes[size_t(parentIndex)];
    return side == 0 ? parent.firstRect : parent.secondRect;
}

void WindowLayoutManager::addSplit(int id, int orientation, int size, int handleId, int parentId, int side,
    int firstWindow, int secondWindow, int handleKind)
{
    // The parent is looked up before the id is entered, so that a node re-added
    // under its own id as parent splits the older node rather than itself.
    int parentIndex = -1;
    const LayoutRect region = regionFor(parentId, side, parentIndex);
    const int32_t index = int32_t(nodes.size());
    // A reused id now leads to the new node; the older one stays in the vector and keeps its
    // index.
    nodeIndexById[id] = index;

    LayoutNode node;
    node.id = id;
    node.firstWindow = firstWindow;
    node.secondWindow = secondWindow;
    node.stacked = orientation == 0;
    node.handleId = handleId;
    node.handleKind = handleKind;
    node.parent = parentIndex;
    node.firstRect = region;
    node.secondRect = region;

    // The sums are 64-bit so that a large size cannot overflow before it is clamped to the region.
    // For a region from 0 to 100, size 30 cuts at 30, -30 at 70 and 150 at 100.
    const int64_t a = node.stacked ? region.y1 : region.x1;
    const int64_t b = node.stacked ? region.y2 : region.x2;
    const int32_t c = int32_t(size >= 0 ? std::min(a + size, b) : std::max(b + size, a));
    if (node.stacked) {
        node.firstRect.y2 = c;
        node.secondRect.y1 = c;
    } else {
        node.firstRect.x2 = c;
        node.secondRect.x1 = c;
    }
    node.splitPosition = c;
    // A side without extent gets the default rectangle, and the handle is dropped so that it can
    // be neither hit nor found by id.
    if (size == 0) {
        node.firstRect = LayoutRect();
        node.handleId = -1;
    }
    if (c == b) {
        node.secondRect = LayoutRect();
        node.handleId = -1;
    }
    // A later split of the same side replaces this link, after which handleAt no longer reaches
    // the older node.
    if (parentIndex >= 1) {
        LayoutNode& parent = nodes[size_t(parentIndex)];
        (side == 0 ? parent.firstChild : parent.secondChild) = index;
    }
    // Window ids outside the items are ignored rather than written past the end.
    if (firstWindow >= 0 && firstWindow < itemCount())
        items[size_t(firstWindow)].rect = node.firstRect;
    if (secondWindow >= 0 && secondWindow < itemCount())
        items[size_t(secondWindow)].rect = node.secondRect;
    nodes.push_back(node);
}

void WindowLayoutManager::addSplitByFraction(int id, int orientation, int handleId, int parentId, int side,
    int firstWindow, int secondWindow, int handleKind, double fraction)
{
    int parentIndex = -1;
    const LayoutRect region = regionFor(parentId, side, parentIndex);
    const int64_t extent = orientation == 1 ? int64_t(region.x2) - region.x1 : int64_t(region.y2) - region.y1;
    // The limit lies one pixel beyond the extent, so an oversized fraction still fills the region
    // while the conversion to int stays in range. With extent 200, 0.25 gives 50, -0.25 leaves 50
    // for the second side, and 3.0 is clamped to 201, which empties the second side.
    const double limit = double(std::llabs(extent) + 1);
    const double wanted = std::isnan(fraction) ? 0.0 : fraction * double(extent);
    const int size = int(std::round(std::clamp(wanted, -limit, limit)));
    addSplit(id, orientation, size, handleId, parentId, side, firstWindow, secondWindow, handleKind);
}

int WindowLayoutManager::nodeIndex(int id) const
{
    const auto it = nodeIndexById.find(id);
    return it == nodeIndexById.end() ? -1 : it->second;
}

bool WindowLayoutManager::nodeRects(int id, QRect& first, QRect& second) const
{
    const int index = nodeIndex(id);
    if (index < 0 || index >= int(nodes.size()))
        return false;
    first = toQRect(nodes[size_t(index)].firstRect);
    second = toQRect(nodes[size_t(index)].secondRect);
    return true;
}

LayoutRect WindowLayoutManager::parentRect(int index) const
{
    if (index < 1 || index >= int(nodes.size()))
        return outerRect;
    const int parentIndex = nodes[size_t(index)].parent;
    if (parentIndex < 1 || parentIndex >= int(nodes.size()))
        return outerRect;
    const LayoutNode& parent = nodes[size_t(parentIndex)];
    // The side is recovered from the parent's links, so a node whose link was replaced falls
    // through to the outer rectangle.
    if (parent.firstChild == index)
        return parent.firstRect;
    if (parent.secondChild == index)
        return parent.secondRect;
    return outerRect;
}

// Shifts only where handleAt looks for a stacked handle of kind 0; the rectangles stay as they
// are.
void WindowLayoutManager::setNodeAdjust(int id, int offset)
{
    const int index = nodeIndex(id);
    if (index >= 1 && index < int(nodes.size()))
        nodes[size_t(index)].handleOffset = offset;
}

// Walks down from node 1, so the first split added must be the root of the tree. Handles are
// tested before descending, which lets an outer handle win over a nested one. A hit returns the
// handle id and leaves windowId at -1; otherwise the result is -1 and windowId names the pane, if
// one contains the point.
int WindowLayoutManager::handleAt(int x, int y, int& windowId) const
{
    windowId = -1;
    if (!outerRect.containsInclusive(x, y) || nodes.size() < 2)
        return -1;
    const int count = int(nodes.size());
    int index = 1;
    for (;;) {
        const LayoutNode& node = nodes[size_t(index)];
        if (node.handleId >= 0) {
            bool hit = false;
            // Kind 0 is a bare split line, hit within the tolerance: a split at 100 answers from
            // 98 to 102. For kinds 1 and 2 the first or second side is itself the handle strip.
            switch (node.handleKind) {
            case 0:
                hit = node.stacked ? std::abs(y - (node.splitPosition + node.handleOffset)) <= handleTolerance
                                   : std::abs(x - node.splitPosition) <= handleTolerance;
                break;
            case 1:
                hit = node.firstRect.containsInclusive(x, y);
                break;
            case 2:
                hit = node.secondRect.containsInclusive(x, y);
                break;
            default:
                break;
            }
            if (hit)
                return node.handleId;
        }
        const int p = node.stacked ? y : x;
        const int next = p < node.splitPosition ? node.firstChild : node.secondChild;
        // Children are always added after their parent, so the walk ends.
        if (next < 1 || next >= count || next <= index)
            break;
        index = next;
    }
    const LayoutNode& last = nodes[size_t(index)];
    if (last.firstRect.containsInclusive(x, y))
        windowId = last.firstWindow;
    else if (last.secondRect.containsInclusive(x, y))
        windowId = last.secondWindow;
    return -1;
}

bool WindowLayoutManager::handleExtent(int handleId, int nodeId, QRect& extent, bool& stacked) const
{
    LayoutRect result;
    bool found = false;
    int carriers = 0;
    stacked = false;
    // Nodes without a handle carry -1, so a negative id must not be searched for.
    if (handleId >= 0) {
        for (size_t i = 1; i < nodes.size(); ++i) {
            const LayoutNode& node = nodes[i];
            if (node.handleId != handleId)
                continue;
            LayoutRect r = unionOfNonEmpty(node.firstRect, node.secondRect);
            // A strip's own node covers just the strip and its neighbour, so the parent's area is
            // added to include what lies on the other side.
            if ((node.handleKind == 1 || node.handleKind == 2) && node.parent >= 1) {
                const LayoutNode& parent = nodes[size_t(node.parent)];
                r = unionOfNonEmpty(r, unionOfNonEmpty(parent.firstRect, parent.secondRect));
            }
            if (!found) {
                result = r;
                stacked = node.stacked;
                found = true;
            } else {
                result = unionOfNonEmpty(result, r);
            }
            ++carriers;
        }
    }
    const int index = nodeIndex(nodeId);
    // When several nodes carry the handle, the union can span more than one block; a node cut in
    // the same direction then limits the extent along the cut axis to its own span.
    if (carriers >= 2 && index >= 1 && index < int(nodes.size()) && nodes[size_t(index)].stacked == stacked) {
        const LayoutNode& node = nodes[size_t(index)];
        if (stacked) {
            result.y1 = node.firstRect.y1;
            result.y2 = node.secondRect.y2;
        } else {
            result.x1 = node.firstRect.x1;
            result.x2 = node.secondRect.x2;
        }
    }
    extent = found ? toQRect(result) : QRect(0, 0, 0, 0);
    return found;
}

// Gives a window the area of a handle strip, widened on both sides and clipped to the outer
// rectangle: a strip from x 100 to 104 with growX 3 becomes 97 to 107. Kind 0 has no strip and
// adds nothing. Call it after the splits, since a later split naming the window overwrites the
// rectangle.
void WindowLayoutManager::placeItemOverHandle(int handleId, int windowId, int growX, int growY)
{
    LayoutRect u;
    for (size_t i = 1; i < nodes.size(); ++i) {
        const LayoutNode& node = nodes[i];
        if (node.handleId != handleId)
            continue;
        if (node.handleKind == 2)
            u = unionOfNonEmpty(u, node.secondRect);
        else if (node.handleKind == 1)
            u = unionOfNonEmpty(u, node.firstRect);
    }
    if (windowId < 0 || windowId >= itemCount())
        return;
    LayoutRect placed;
    placed.x1 = std::max(u.x1 - std::max(growX, 0), outerRect.x1);
    placed.y1 = std::max(u.y1 - std::max(growY, 0), outerRect.y1);
    placed.x2 = std::min(growX >= 1 ? u.x2 + growX : u.x2, outerRect.x2);
    placed.y2 = std::min(growY >= 1 ? u.y2 + growY : u.y2, outerRect.y2);
    items[size_t(windowId)].rect = placed;
}

void WindowLayoutManager::copyNodeRectToItem(int nodeId, int windowId)
{
    const int index = nodeIndex(nodeId);
    if (index < 0 || index >= int(nodes.size()) || windowId < 0 || windowId >= itemCount())
        return;
    items[size_t(windowId)].rect = nodes[size_t(index)].firstRect;
}

void WindowLayoutManager::solveOuterSize(const BuildFunction& build, const std::vector<int>& windowIds,
    int targetWidth, int targetHeight, int& outerWidth, int& outerHeight)
{
    // The union of the chosen windows at one outer size, as (width, height).
    const auto measure = [&](int width, int height) {
        // Starts without items, so build has to reset the manager to the given size and item count
        // before adding splits.
        WindowLayoutManager manager(0);
        build(manager, width, height);
        LayoutRect u;
        for (int id : windowIds) {
            if (id >= 0 && id < manager.itemCount())
                u = unionOfNonEmpty(u, manager.itemAtConst(id).rect);
        }
        return std::pair<int, int>(u.x2 - u.x1, u.y2 - u.y1);
    };
    int w = 0;
    int h = targetHeight;
    // Width may depend on height and the reverse, so each is solved in turn with the other's
    // latest value, for three rounds. Every probe runs a full build.
    for (int pass = 0; pass < 3; ++pass) {
        w = solveSize([&](int x) { return measure(x, h).first; }, targetWidth);
        h = solveSize([&](int y) { return measure(w, y).second; }, targetHeight);
    }
    outerWidth = w;
    outerHeight = h;
}
