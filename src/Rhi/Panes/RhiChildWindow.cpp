/*
 * Gives the views of a pane their common behaviour: a view joins its pane on construction, leaves
 * it on destruction, keeps its rectangles and converts points between itself and the screen. The
 * drawing hooks are empty here, so a derived view overrides the ones it needs. The pane is reached
 * through a guarded pointer that turns null when the pane is destroyed, hence the tests before
 * each use.
 */
#include "Rhi/Panes/RhiChildWindow.h"

#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

#include <QContextMenuEvent>
#include <QThread>

#include <cmath>

RhiChildWindow::RhiChildWindow(MultiRhiWindow* pane, int id)
    : m_id(id)
    , m_pane(pane)
    , m_panePtr(pane)
{
    if (pane)
        pane->addChildWindow(this);
}

RhiChildWindow::~RhiChildWindow()
{
    if (m_input) {
        RhiChildWindowInput* input = m_input;
        m_input = nullptr;
        // Detaching comes before aborting, so the input can no longer reach this view while it is
        // being destroyed.
        input->detach();
        input->setAborted();
        // abort() stops a QTimer, which is allowed only on the timer's own thread; from another
        // thread the aborted flag alone silences the ticks until the deferred delete.
        if (input->thread() == QThread::currentThread())
            input->abort();
        input->deleteLater();
    }
    if (m_panePtr)
        m_panePtr->removeChildWindow(this);
}

MultiRhiWindow* RhiChildWindow::pane() const
{
    return m_panePtr.data();
}

void RhiChildWindow::setFloatingResizeState(bool resizing, int mode)
{
    (void)resizing;
    (void)mode;
}

void RhiChildWindow::stepFrames(int frames)
{
    (void)frames;
}

bool RhiChildWindow::backgroundColour(quint32& argb)
{
    (void)argb;
    return false;
}

void RhiChildWindow::setGeometry(const QRect& rect)
{
    m_geometry = rect;
    // The clip and outer rectangles are reset as well, so a caller that wants different ones must
    // set them after this call.
    m_clipRect = rect;
    m_outerRect = rect;
    m_localRect = QRect(0, 0, rect.width(), rect.height());
    onResize(rect.width(), rect.height());
}

void RhiChildWindow::synchronizeRenderThread(RhiRenderContext& ctx)
{
    (void)ctx;
}

void RhiChildWindow::initialize(RhiRenderContext& ctx)
{
    (void)ctx;
}

void RhiChildWindow::enqueueDrawables(RhiRenderContext& ctx)
{
    (void)ctx;
}

void RhiChildWindow::update()
{
    if (m_panePtr && m_panePtr->window())
        m_panePtr->window()->requestUpdate();
}

RhiChildWindowInput* RhiChildWindow::createInput()
{
    return new RhiChildWindowInput(this);
}

void RhiChildWindow::onResize(int width, int height)
{
    (void)width;
    (void)height;
}

void RhiChildWindow::contextMenuEvent(QContextMenuEvent* event)
{
    (void)event;
}

bool RhiChildWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QObject::event(event);
}

RhiChildWindowInput* RhiChildWindow::input()
{
    // Creation waits for the first request, when the virtual createInput() can reach a derived
    // override; a call from the base constructor could not.
    if (!m_input)
        m_input = createInput();
    return m_input;
}

QPoint RhiChildWindow::mapToGlobal(QPoint local) const
{
    const QPoint p = local + m_geometry.topLeft();
    return m_panePtr ? m_panePtr->mapToGlobal(p, true) : p;
}

QPoint RhiChildWindow::mapFromGlobal(QPointF global) const
{
    if (!m_panePtr || !m_panePtr->window())
        return global.toPoint() - m_geometry.topLeft();
    RhiMdiParentWindow* window = m_panePtr->window();
    const QPointF mapped = window->mapFromGlobal(global);
    const double ratio = window->devicePixelRatio();
    // The window maps in logical pixels while the geometry is in device pixels, so scaling comes
    // before the subtraction. At ratio 1.5 a mapped x of 101 gives 151.5, rounds to 152, and
    // becomes 52 in a view whose left edge is 100.
    return QPoint(int(std::lround(mapped.x() * ratio)), int(std::lround(mapped.y() * ratio)))
        - m_geometry.topLeft();
}

void RhiChildWindow::enqueueOwnViewport(RhiRenderContext& ctx)
{
    if (!m_panePtr || !ctx.renderer)
        return;
    const QRectF viewport = m_panePtr->viewportFor(m_geometry);
    ctx.renderer->enqueueViewportChange(viewport);
    m_panePtr->setLastViewportOrigin(viewport.topLeft().toPoint());
}
