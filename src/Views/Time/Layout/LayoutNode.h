#pragma once

// One split of a WindowLayoutManager's tree: a region cut in two along x or y.

#include "Views/Time/Layout/LayoutItem.h"

#include <cstdint>

struct LayoutNode {
    int32_t id = 0;
    int32_t firstWindow = -1;
    int32_t secondWindow = -1;
    bool stacked = true; // cut along y: first side on top
    int32_t splitPosition = 0;
    int32_t handleOffset = 0;
    int32_t handleId = -1;
    int32_t handleKind = 0; // 0: the line; 1: the first side; 2: the second side
    int32_t parent = -1;
    int32_t firstChild = -1;
    int32_t secondChild = -1;
    LayoutRect firstRect;
    LayoutRect secondRect;
};
