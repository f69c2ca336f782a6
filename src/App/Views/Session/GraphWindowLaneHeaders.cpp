#include "App/Views/Session/GraphWindowLaneHeaders.h"

#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"

void GraphWindowLaneHeaders::drawHandleCell(int kind, int column, QPoint topLeft, int size, const QRect& clip)
{
    RhiMdiParentWindow* graph = RhiMdiParentWindow::instance();
    if (!graph)
        return;
    // The window's handle texture is the atlas painted at scale 1: its logical cells are texels.
    const QPoint cell = HandleAtlas::instance().cellPosition(kind, column);
    graph->addHandle(topLeft, cell.x(), cell.y(), size, size, clip);
}

void GraphWindowLaneHeaders::addLaneHeaderRecord(const LaneHeaderRecord& record)
{
    if (RhiMdiParentWindow* graph = RhiMdiParentWindow::instance())
        graph->addLaneHeaderRecord(record);
}
