/*
 * Gives the pane tests children that show one colour through their own sink, a painted image or a
 * background rectangle, and a manager that splits a rectangle between two sessions. setLayoutRect
 * stores its result in the sessions, whose paneRect then answers with it, so it must run before
 * the new pane sizes are read.
 */
#include "Panes/PaneDoubles.h"

#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Viewport/RhiRenderer.h"

#include <QPainter>

namespace RhiTest {

SolidRhiChild::SolidRhiChild(MultiRhiWindow* pane, int id, quint32 argb)
    : RhiChildWindow(pane, id)
    , color(argb)
{
}

void SolidRhiChild::initialize(RhiRenderContext& ctx)
{
    if (onInitialize)
        onInitialize();
    sink.initializeAndUpload(ctx);
}

void SolidRhiChild::enqueueDrawables(RhiRenderContext& ctx)
{
    // The sink is refilled on each call, so it is cleared first to hold a single rectangle;
    // corners at -1 and 1 span the child's whole viewport.
    sink.onResize(geometry().width(), geometry().height(), 1.0);
    sink.clear();
    sink.addRect(color, -1, 1, 1, -1);
    sink.enqueue(*ctx.renderer);
}

SolidBitmapChild::SolidBitmapChild(MultiRhiWindow* pane, int id, QColor c)
    : RhiBitmapChildWindow(pane, id)
    , color(c)
{
}

bool SolidBitmapChild::paintBitmap()
{
    if (isPainted())
        return false;
    QImage& target = paintTarget();
    target.fill(color);
    QPainter painter(&target);
    painter.fillRect(0, 0, 4, 4, Qt::white);
    ++paints;
    setPainted();
    return true;
}

BackgroundChild::BackgroundChild(MultiRhiWindow* pane, int id, quint32 argb)
    : RhiChildWindow(pane, id)
    , color(argb)
{
}

bool BackgroundChild::backgroundColour(quint32& argb)
{
    argb = color;
    return true;
}

bool FakePaneManager::setLayoutRect(const QRect& rect, double)
{
    // Compared before layout is overwritten; a set dirty flag reports a change once even for an
    // equal rectangle.
    const bool changed = rect != layout || dirty;
    layout = rect;
    dirty = false;
    ++layouts;
    const int x = borderX();
    if (sessions[0])
        sessions[0]->rect = panes[1] ? QRect(0, 0, x, rect.height()) : rect;
    // For a 200 pixel wide rectangle at the origin x is 98: the first pane takes columns 0 to 97,
    // the borders 98 to 102, the second pane 103 to 199.
    if (sessions[1])
        sessions[1]->rect = QRect(QPoint(x + 5, 0), QPoint(rect.right(), rect.bottom()));
    return changed;
}

std::array<QRect, 3> FakePaneManager::borderRects() const
{
    const int x = borderX();
    const int h = layout.height();
    return { QRect(x, 0, 1, h), QRect(x + 1, 0, 3, h), QRect(x + 4, 0, 1, h) };
}
}
