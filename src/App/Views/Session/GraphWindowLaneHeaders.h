#pragma once

#include "Views/Time/Painters/LaneHeaderTarget.h"

// The graph window as the place of the wave views' lane headers: the button icons are cells of
// the handle atlas in the window's handle overlay, the names and track offsets go to the lane
// header models of the overlay scene. Without a graph window nothing is drawn.
// Threads: render thread, in the synchronisation step while the main thread is blocked (as the
// graph window's records are filled). Stateless: one serves every document window.
class GraphWindowLaneHeaders final : public LaneHeaderTarget {
public:
    void drawHandleCell(int kind, int column, QPoint topLeft, int size, const QRect& clip) override;
    void addLaneHeaderRecord(const LaneHeaderRecord& record) override;
};
