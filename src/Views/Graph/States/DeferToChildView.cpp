/*
 * Keeps a drag with the child window it began in, even when the pointer has moved over another
 * one. The wait state's forwardPress enters this state, sets the target and takes the mouse
 * capture. From then on handleRawEvent sends mouse events on as shifted copies, and exitState
 * gives back the capture and forgets the child.
 */
#include "Views/Graph/States/DeferToChildView.h"

#include "Engine/Facade/AppEngine.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Graph/States/KGVWaitState.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <cmath>

namespace KalventGraphViewStates {

void DeferToChildView::setTarget(RhiChildWindow* child, QPoint origin, uint64_t generation)
{
    m_target = child;
    m_origin = origin;
    m_generation = generation;
}

void DeferToChildView::exitState()
{
    if (MultiRhiWindow* pane = view().multiWindow(); pane && pane->window())
        pane->window()->setMouseCapture(nullptr);
    m_target.clear();
}

bool DeferToChildView::handleRawEvent(QEvent* event)
{
    AppEngine* app = AppEngine::current();
    const uint64_t generation = app ? app->getUpdateGeneration() : 0;
    // The pointer turns null when the child is destroyed, and after a new layout pass m_origin may
    // no longer fit. The event that reveals this is consumed without being delivered.
    if (!m_target || generation != m_generation) {
        controller().setState(KGVWaitState::number);
        return true;
    }
    RhiChildWindow* target = m_target.data();
    const bool mouse = event->type() == QEvent::MouseButtonPress
        || event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick
        || event->type() == QEvent::MouseMove;
    bool result = false;
    if (mouse) {
        result = forwardMouseEvent(target, m_origin, *static_cast<QMouseEvent*>(event));
    } else {
        // Events other than the four mouse types go on as the same object, not as a copy.
        QObject* receiver = target->input() ? static_cast<QObject*>(target->input()) : target;
        result = QCoreApplication::sendEvent(receiver, event);
    }
    // Checked after delivery, so the child gets its own release before the drag ends.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton || release->button() == Qt::MiddleButton) {
            controller().setState(KGVWaitState::number);
            const QPoint point(
                int(std::lround(release->position().x())), int(std::lround(release->position().y())));
            if (view().viewRect().contains(point)) {
                // A made-up move without buttons takes the normal event path at the release point,
                // so hover and cursor can be settled before the mouse moves again.
                QMouseEvent move(QEvent::MouseMove, QPointF(point), release->globalPosition(), Qt::NoButton,
                    Qt::NoButton, release->modifiers(), QPointingDevice::primaryPointingDevice());
                view().handlePaneEvent(&move);
            } else if (GraphViewHost* host = GraphViewHost::current()) {
                // Outside the view no such move is sent, so the normal cursor is set directly.
                host->setUICursor(0);
            }
        }
    }
    return result;
}

} // namespace KalventGraphViewStates
