#pragma once

#include "Rhi/Overlay/OverlayRecords.h"

#include <QPoint>
#include <QRect>

// Where a wave view painter puts its lane header: the icons go through the window's handle overlay
// (a cell of the handle atlas drawn at a window position, clipped), the texts into the window's
// lane header records (RhiMdiParentWindow::addLaneHeaderRecord). The graph window implements it;
// tests use doubles.
// Threads: render thread, in the synchronisation step while the main thread is blocked.
class LaneHeaderTarget {
public:
    virtual ~LaneHeaderTarget() = default;
    // kind: the handle atlas kind (18 to 24); column: the state column (1 hovered, else 0).
    virtual void drawHandleCell(int kind, int column, QPoint topLeft, int size, const QRect& clip) = 0;
    virtual void addLaneHeaderRecord(const LaneHeaderRecord& record) = 0;
};
