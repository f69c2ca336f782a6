// Input dispatch of the graph window: what goes to the gesture machine, to
// the QML scene first, to the hover state of the QML controls, and what is
// converted into device pixels and handed to the views of the document
// window under the pointer; pinch units merged into wheel events.
#include "Core/Log/Logger.h"
#include "Rhi/Gestures/GestureLog.h"
#include "Rhi/Input/DevicePixelEvents.h"
#include "Rhi/Input/RhiInputSession.h"
#include "Rhi/Input/RhiInputSessions.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

bool isMouseButtonOrMove(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

QPoint roundedPosition(const QPointF& p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

} // namespace

QEvent::Type RhiMdiParentWindow::pinchWheelFlushEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool RhiMdiParentWindow::event(QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::UpdateRequest && !m_renderingEnabled)
        return true;
    if (type == pinchWheelFlushEventType()) {
        flushPinchWheel();
        return true;
    }
    switch (type) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_gestures.handleTouchEvent(static_cast<QTouchEvent*>(e)))
            return true;
        break;
    case QEvent::NativeGesture:
        m_gestures.handleNativeGesture(static_cast<QNativeGestureEvent*>(e));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(e);
        updateVideoControlsHover(mouse->position(), true);
        updateStaffToolbarHover(mouse->position(), true, mouse->buttons() != Qt::NoButton);
        break;
    }
    case QEvent::Leave:
        updateVideoControlsHover(QPointF(0, 0), false);
        updateStaffToolbarHover(QPointF(0, 0), false, false);
        // The scene's controls hear it too: a toolbar that the pointer left the window from no
        // longer holds the pointer, and hides.
        QQuickView::event(e);
        break;
    case QEvent::Wheel:
        // The open preset list's catcher stops the wheel.
        if (m_staffToolbar && m_staffToolbar->listOpen()) {
            QQuickView::event(e);
            return true;
        }
        break;
    default:
        break;
    }

    const bool offeredToScene = isMouseButtonOrMove(type) && !m_layoutDragActive && !m_mouseCapture;
    QEvent* forViews = e;
    std::unique_ptr<QMouseEvent> declined;
    if (offeredToScene) {
        // An item that holds the pointer's grab has taken the event, also when the scene reports it
        // declined: a control inside a list (a Flickable) grabs the press, yet the press comes back
        // unaccepted, and its release would then go to the views, which the press reached too.
        auto* pointer = static_cast<QMouseEvent*>(e);
        const bool grabbedBefore = !pointer->points().isEmpty() && pointer->exclusiveGrabber(pointer->point(0));
        e->setAccepted(false);
        QQuickView::event(e);
        const bool grabbedAfter = !pointer->points().isEmpty() && pointer->exclusiveGrabber(pointer->point(0));
        if (e->isAccepted() || grabbedBefore || grabbedAfter)
            return true;
        // The scene leaves the point of an event that it declines in the coordinates of the last
        // item it tried (a control over the video, say); the views take the event anew where it
        // is in the window, which its scene position still tells.
        const auto* mouse = static_cast<const QMouseEvent*>(e);
        declined = std::make_unique<QMouseEvent>(type, mouse->scenePosition(), mouse->scenePosition(),
            mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
            mouse->pointingDevice());
        declined->setTimestamp(mouse->timestamp());
        forViews = declined.get();
    }

    if (m_devicePixelRatio > 1.0) {
        if (std::unique_ptr<QEvent> converted = DevicePixelEvents::convert(forViews, m_devicePixelRatio))
            return dispatchToViews(converted.get(), e, offeredToScene);
    }
    return dispatchToViews(forViews, e, offeredToScene);
}

RhiInputSession* RhiMdiParentWindow::sessionAt(QPoint posPx)
{
    RhiInputSessions& sessions = RhiInputSessions::instance();
    RhiInputSession* active = sessions.activeSession();
    if (!active)
        return nullptr;
    if (active->windowRect().contains(posPx))
        return active;
    const int windowId = sessions.windowIdAt(posPx);
    if (windowId != -1)
        if (RhiInputSession* session = sessions.sessionForWindow(windowId))
            return session;
    return active;
}

bool RhiMdiParentWindow::dispatchToViews(QEvent* e, QEvent* sceneEvent, bool offeredToScene)
{
    RhiInputSessions& sessions = RhiInputSessions::instance();
    // What no view takes goes to the scene in its own (logical) coordinates, and only once.
    const auto toScene = [this, sceneEvent, offeredToScene]() {
        return offeredToScene ? false : QQuickView::event(sceneEvent);
    };
    // The pane object of target, switching the hover target to it first.
    const auto hoverTo = [this](QObject* target) {
        if (m_hoverTarget && m_hoverTarget.data() != target) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(m_hoverTarget.data(), &leave);
        }
        m_hoverTarget = target;
    };

    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Leave:
    case QEvent::ContextMenu: {
        if (m_mouseCapture)
            return QCoreApplication::sendEvent(m_mouseCapture.data(), e);
        RhiInputSession* active = sessions.activeSession();
        MultiRhiWindow* pane = active ? active->paneObject() : nullptr;
        if (!pane)
            // The scene has had the leave already.
            return e->type() == QEvent::Leave ? true : toScene();
        return QCoreApplication::sendEvent(pane, e);
    }
    case QEvent::MouseMove: {
        if (m_mouseCapture)
            return QCoreApplication::sendEvent(m_mouseCapture.data(), e);
        if (!sessions.activeSession())
            return toScene();
        RhiInputSession* session = sessionAt(roundedPosition(static_cast<QMouseEvent*>(e)->position()));
        MultiRhiWindow* pane = session ? session->paneObject() : nullptr;
        if (!pane)
            return toScene();
        hoverTo(pane);
        return QCoreApplication::sendEvent(pane, e);
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(e);
        if (m_gestures.handleWheelEvent(wheel))
            return true;
        RhiInputSession* session = sessionAt(roundedPosition(wheel->position()));
        if (!session)
            return toScene();
        MultiRhiWindow* pane = session->paneObject();
        if (!pane)
            return toScene();
        hoverTo(pane);
        sessions.activateWindow(session->windowId());
        return QCoreApplication::sendEvent(pane, e);
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(e);
        if (drag->mimeData() && drag->mimeData()->hasUrls())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        if (sessions.hasMainWindow() && drop->mimeData()) {
            const QList<QUrl> urls = drop->mimeData()->urls();
            for (int i = 0; i < urls.size(); ++i)
                if (!sessions.openFile(urls[i].toLocalFile(), i + 1, int(urls.size())))
                    break;
        }
        return true;
    }
    default:
        return toScene();
    }
}

int RhiMdiParentWindow::dominantWheelDelta(const QWheelEvent* e)
{
    if (!e)
        return 0;
    const QPoint angle = e->angleDelta();
    if (e->source() == Qt::MouseEventSynthesizedByApplication)
        return std::abs(angle.y()) > std::abs(angle.x()) ? angle.y() : angle.x();
    return angle.y();
}

void RhiMdiParentWindow::addPinchWheelDelta(int horizontal, int vertical)
{
    m_pendingHorizontal += horizontal;
    m_pendingVertical += vertical;
    requestPinchWheelFlush();
}

void RhiMdiParentWindow::addSimplePinchWheelDelta(int units)
{
    m_pendingSimple += units;
    requestPinchWheelFlush();
}

void RhiMdiParentWindow::requestPinchWheelFlush()
{
    ++m_mergedRequests;
    ++m_pinchStats.requested;
    if (m_flushPending)
        return;
    m_flushPending = true;
    m_firstRequestTimer.start();
    QCoreApplication::postEvent(this, new QEvent(pinchWheelFlushEventType()), Qt::NormalEventPriority);
}

void RhiMdiParentWindow::flushPinchWheel()
{
    const int horizontal = m_pendingHorizontal;
    const int vertical = m_pendingVertical;
    const int simple = m_pendingSimple;
    const int merged = m_mergedRequests;
    const int64_t waited = m_firstRequestTimer.isValid() ? m_firstRequestTimer.elapsed() : 0;
    m_pendingHorizontal = m_pendingVertical = m_pendingSimple = m_mergedRequests = 0;
    m_flushPending = false;

    const QPointF global = QCursor::pos();
    const QPointF local = mapFromGlobal(global);
    QElapsedTimer flushTimer;
    flushTimer.start();
    if (horizontal != 0 || vertical != 0) {
        QWheelEvent wheel(local, global, QPoint(), QPoint(horizontal, vertical), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false, Qt::MouseEventSynthesizedByApplication,
            QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(this, &wheel);
    }
    if (simple != 0) {
        QWheelEvent wheel(local, global, QPoint(), QPoint(0, simple), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(this, &wheel);
    }

    const int64_t ms = flushTimer.elapsed();
    ++m_pinchStats.flushed;
    m_pinchStats.mostMerged = std::max(m_pinchStats.mostMerged, merged);
    m_pinchStats.longestWaitMs = std::max<int64_t>(m_pinchStats.longestWaitMs, waited);
    m_pinchStats.viewUpdateMsTotal += ms;
    m_pinchStats.viewUpdateMsMax = std::max<int64_t>(m_pinchStats.viewUpdateMsMax, ms);
    if (ms >= 17 && gestureLogEnabled())
        logGestureQString(
            QStringLiteral("[gesture] pinch wheel flush took %1 ms (%2 requests merged, waited %3 ms, delta "
                           "%4/%5/%6 h/v/simple)")
                .arg(ms)
                .arg(merged)
                .arg(waited)
                .arg(horizontal)
                .arg(vertical)
                .arg(simple));
}

PinchWheelStats RhiMdiParentWindow::takePinchWheelStats()
{
    const PinchWheelStats stats = m_pinchStats;
    m_pinchStats = PinchWheelStats();
    return stats;
}
