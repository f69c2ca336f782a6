#pragma once

// Tiles the inside of one document window into rectangles by a tree of splits
// rebuilt on every layout pass, and solves the outer size at which chosen
// windows reach a wanted size. Main thread only; a plain value owned by its
// graph view.

#include "Views/Time/Layout/LayoutItem.h"
#include "Views/Time/Layout/LayoutNode.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class WindowLayoutManager {
public:
    using BuildFunction = std::function<void(WindowLayoutManager&, int width, int height)>;

    explicit WindowLayoutManager(int itemCount);

    void reset(const QRect& outer, int itemCount);

    // orientation 1 cuts along x, 0 along y; size < 0 measures the second side from the end.
    void addSplit(int id, int orientation, int size, int handleId, int parentId, int side, int firstWindow,
        int secondWindow, int handleKind);
    void addSplitByFraction(int id, int orientation, int handleId, int parentId, int side, int firstWindow,
        int secondWindow, int handleKind, double fraction);

    LayoutItem& itemAt(int windowId) { return items[size_t(windowId)]; }
    const LayoutItem& itemAtConst(int windowId) const { return items[size_t(windowId)]; }
    int itemCount() const { return int(items.size()); }

    int nodeIndex(int id) const;
    bool nodeRects(int id, QRect& first, QRect& second) const;
    LayoutRect parentRect(int nodeIndex) const;
    void setNodeAdjust(int id, int offset);

    int handleAt(int x, int y, int& windowId) const;
    bool handleExtent(int handleId, int nodeId, QRect& extent, bool& stacked) const;
    void placeItemOverHandle(int handleId, int windowId, int growX, int growY);
    void copyNodeRectToItem(int nodeId, int windowId);

    // build must be callable; it fills a fresh manager for an outer width and height.
    static void solveOuterSize(const BuildFunction& build, const std::vector<int>& windowIds, int targetWidth,
        int targetHeight, int& outerWidth, int& outerHeight);

    const std::vector<LayoutNode>& allNodes() const { return nodes; }
    LayoutRect outer() const { return outerRect; }

    static LayoutRect fromQRect(const QRect& rect);
    static QRect toQRect(const LayoutRect& rect);

private:
    LayoutRect regionFor(int parentId, int side, int& parentIndex) const;

    int32_t handleTolerance = 2;
    LayoutRect outerRect;
    std::vector<LayoutNode> nodes;
    std::map<int32_t, int32_t> nodeIndexById;
    std::vector<LayoutItem> items;
};
