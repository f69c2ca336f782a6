// The graph window's answers to the gesture machine: the view under the
// pointer, and the gesture help badge over it.
#include "Rhi/Gestures/GestureHelpPresenter.h"
#include "Rhi/Input/RhiInputSession.h"
#include "Rhi/Input/RhiInputSessions.h"
#include "Rhi/Overlay/GestureHelpModelBadge.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/OptionAttributes.h"

#include <QCursor>

#include <cmath>

// Finds the view under a point or under the cursor and shows gesture help for it through a
// presenter built afresh for each call. scrollTarget does the lookup, and childViewUnderCursor
// feeds it the cursor position in device pixels. The lookup has a side effect: it activates the
// window of the session it hits, so the pinch functions do that as well. Swipe help takes its
// target from the caller instead.
RhiChildWindow* RhiMdiParentWindow::scrollTarget(QPoint posPx)
{
    RhiInputSession* session = sessionAt(posPx);
    if (!session)
        return nullptr;
    RhiInputSessions::instance().activateWindow(session->windowId());
    return session->childViewAt(posPx);
}

GestureView* RhiMdiParentWindow::scrollTargetAt(QPoint posPx)
{
    return scrollTarget(posPx);
}

RhiChildWindow* RhiMdiParentWindow::childViewUnderCursor()
{
    // The mapped position is in logical units, while sessions are looked up in device pixels. A
    // local x of 10.4 at a ratio of 1.5 gives 15.6, rounded to 16.
    const QPointF local = mapFromGlobal(QCursor::pos());
    return scrollTarget(QPoint(
        int(std::lround(local.x() * m_devicePixelRatio)), int(std::lround(local.y() * m_devicePixelRatio))));
}

int RhiMdiParentWindow::pinchFlipAxisUnderCursor()
{
    return GestureHelpPresenter::pinchFlipAxis(childViewUnderCursor());
}

void RhiMdiParentWindow::showPinchHelp(
    bool zoomHorizontal, bool zoomVertical, bool horizontalDominant, bool diagonalDown, bool flipped)
{
    // Tested before the view is looked up, so with the help switched off no window is activated
    // from here.
    if (!m_gestureBadge || !gestureOptions().showTouchGestureHelp)
        return;
    GestureHelpPresenter presenter(m_gestureBadge.get(), gestureOptions());
    presenter.setDevicePixelRatio(m_devicePixelRatio);
    presenter.showPinchHelp(
        childViewUnderCursor(), zoomHorizontal, zoomVertical, horizontalDominant, diagonalDown, flipped);
}

void RhiMdiParentWindow::showSimplePinchHelp(bool flipped)
{
    if (!m_gestureBadge || !gestureOptions().showTouchGestureHelp)
        return;
    GestureHelpPresenter presenter(m_gestureBadge.get(), gestureOptions());
    presenter.setDevicePixelRatio(m_devicePixelRatio);
    presenter.showSimplePinchHelp(childViewUnderCursor(), flipped);
}

void RhiMdiParentWindow::showSwipeHelp(GestureView* target, int panMode, bool axisHorizontal)
{
    GestureHelpPresenter presenter(m_gestureBadge.get(), gestureOptions());
    presenter.setDevicePixelRatio(m_devicePixelRatio);
    presenter.showSwipeHelp(target, panMode, axisHorizontal);
}

void RhiMdiParentWindow::hideGestureHelp()
{
    if (m_gestureBadge)
        m_gestureBadge->hide();
}
