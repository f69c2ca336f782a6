/*
 * Passes the placeholder's rectangle on to a listener window. While it is active and the
 * reference's window is not yet exposed, a resize reports at once; otherwise it restarts a timer
 * whose event makes the report. A new listener starts inactive, so setActive(true) has to follow
 * setListener.
 */
#include "Views/Graph/Tabs/MdiChildWidget.h"

#include "Rhi/Window/MdiParentWindow.h"

#include <QTimerEvent>
#include <QWindow>

namespace {
constexpr int resizeDelayMs = 100;
}

MdiChildWidget::MdiChildWidget(QWidget* reference, QWidget* parent)
    : QWidget(parent)
    , m_reference(reference)
{
}

MdiChildWidget::~MdiChildWidget()
{
    if (m_timer.isActive())
        m_timer.stop();
}

void MdiChildWidget::setListener(MdiParentWindow* listener)
{
    m_listener = listener;
    m_active = false;
}

void MdiChildWidget::setActive(bool on)
{
    const bool turningOn = on && !m_active;
    m_active = on;
    if (!turningOn || !m_listener)
        return;
    m_listener->setRenderingEnabled(true);
    // The report below already covers a resize still waiting in the timer.
    m_timer.stop();
    reportGeometry();
}

void MdiChildWidget::refresh()
{
    if (m_listener)
        m_listener->requestUpdate();
    update();
}

QRect MdiChildWidget::reportedGeometry() const
{
    // mapTo requires the reference to be an ancestor of this widget.
    const QPoint origin = m_reference ? mapTo(m_reference.data(), QPoint(0, 0)) : QPoint(0, 0);
    return QRect(origin, size());
}

void MdiChildWidget::reportGeometry()
{
    if (m_listener)
        m_listener->setGeometry(reportedGeometry());
}

void MdiChildWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_listener)
        return;
    // Before the window is first on screen the layout's passes are no stream of a user's resizes:
    // the graph window takes each at once, so that its first frame is drawn in its place.
    if (m_active && !referenceExposed()) {
        m_timer.stop();
        reportGeometry();
        return;
    }
    // A restart drops the earlier deadline: resizes at 0, 60 and 120 ms give one report at about
    // 220 ms.
    m_timer.start(resizeDelayMs, Qt::CoarseTimer, this);
}

bool MdiChildWidget::referenceExposed()
{
    if (m_exposed)
        return true;
    const QWidget* top = m_reference ? m_reference->window() : window();
    // windowHandle() is null until the native window exists, which counts as not exposed.
    m_exposed = top->windowHandle() && top->windowHandle()->isExposed();
    return m_exposed;
}

void MdiChildWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    if (m_active) {
        m_timer.stop();
        reportGeometry();
    }
}
