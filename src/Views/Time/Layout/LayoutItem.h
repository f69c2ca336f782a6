#pragma once

// One child window's slot in a WindowLayoutManager: its rectangle (x2, y2
// exclusive) and the axis fields the pane layout writes for the graph view.

#include <cstdint>

struct LayoutRect {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;

    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
    bool containsInclusive(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    // The bounding box of both rectangles, empty ones included.
    LayoutRect boundingWith(const LayoutRect& other) const;
    bool operator==(const LayoutRect&) const = default;
};

struct LayoutItem {
    static constexpr int32_t orientationGiven = 1;
    static constexpr int32_t horizontalFlag = 2;
    static constexpr int32_t firstMark = 4;
    static constexpr int32_t secondMark = 8;

    LayoutRect rect;
    int32_t leadingInset = 0;
    int32_t trailingInset = 0;
    int32_t axisLength = 0; // 0: the window's height
    int32_t flags = 0;
    int32_t linkedItem = 0; // 0: none

    void setHorizontal(bool horizontal);
    void setMarks(bool first, bool second);
};
