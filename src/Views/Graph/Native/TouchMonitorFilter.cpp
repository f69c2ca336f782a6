/*
 * Sees the application's events from a monitor's construction to its destruction and picks out
 * touchpad touches and native gestures sent to window objects. A touch event runs through
 * touchingCount to the m_touching callback, with a log line in between when a finger went down or
 * up or the sequence was cancelled. Gesture events feed only the two file-level pinch totals,
 * which a begin event resets and an end event reports and clears.
 */
#include "Views/Graph/Native/TouchMonitorFilter.h"

#include "Core/Log/Logger.h"

#include <QCoreApplication>
#include <QHash>
#include <QInputDevice>
#include <QNativeGestureEvent>
#include <QTouchEvent>
#include <QWindow>

namespace {

// Totals of the pinch in progress: the zoom steps since its begin and the sum of the values
// reported.
int s_magnifyChanges = 0;
double s_magnifySum = 0.0;

bool gestureLogging()
{
    return Logger::getInstance()->isEnabled(Logger::Gesture);
}

QString phaseName(const QEventPoint& point, bool cancelled)
{
    // A cancel applies to the whole event, so it overrides the state each point still carries.
    if (cancelled)
        return QStringLiteral("CANCELLED");
    switch (point.state()) {
    case QEventPoint::State::Pressed:
        return QStringLiteral("began");
    case QEventPoint::State::Updated:
        return QStringLiteral("moved");
    case QEventPoint::State::Stationary:
        return QStringLiteral("still");
    case QEventPoint::State::Released:
        return QStringLiteral("ENDED");
    default:
        return QStringLiteral("?");
    }
}

bool fromTouchpad(const QTouchEvent& event)
{
    // An event without a device counts as not from a touchpad, and touch screens are left out too.
    return event.device() && event.device()->type() == QInputDevice::DeviceType::TouchPad;
}

} // namespace

TouchMonitorFilter::TouchMonitorFilter(std::function<void(int)> touching, std::function<QString()> responders)
    : m_touching(std::move(touching))
    , m_responders(std::move(responders))
{
    // The application object must exist before a monitor is made.
    QCoreApplication::instance()->installEventFilter(this);
}

TouchMonitorFilter::~TouchMonitorFilter()
{
    // At shutdown the application object may already be gone, and instance() is then null.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

int TouchMonitorFilter::touchingCount(const QTouchEvent& event)
{
    // A cancel leaves no finger touching, whatever the states of its points say.
    if (event.type() == QEvent::TouchCancel)
        return 0;
    int touching = 0;
    for (const QEventPoint& point : event.points()) {
        const auto state = point.state();
        // Each comparison adds 1 or 0, so three points pressed, updated and released give 2.
        touching += state == QEventPoint::State::Pressed || state == QEventPoint::State::Updated
            || state == QEventPoint::State::Stationary;
    }
    return touching;
}

bool TouchMonitorFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Windows only: a widget window hands each event on to its widgets, which would count it again.
    if (!qobject_cast<QWindow*>(watched))
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (fromTouchpad(*static_cast<QTouchEvent*>(event)))
            onTouch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::NativeGesture:
        onMagnify(*static_cast<QNativeGestureEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

void TouchMonitorFilter::onTouch(const QTouchEvent& event)
{
    const int touching = touchingCount(event);
    const bool cancelled = event.type() == QEvent::TouchCancel;
    const QList<QEventPoint>& points = event.points();
    // A single finger is not logged, but its count still reaches the callback below.
    if (gestureLogging() && points.size() >= 2) {
        // Plain moves would flood the log, so a line needs a cancel or a point just pressed or
        // released.
        bool changed = cancelled;
        for (const QEventPoint& point : points)
            changed = changed || point.state() == QEventPoint::State::Pressed
                || point.state() == QEventPoint::State::Released;
        if (changed) {
            QString entries;
            for (const QEventPoint& point : points) {
                const QPointF at = point.normalizedPosition();
                // An entry looks like " 01f:began@(0.25,0.50)": the low 12 bits of the id's hash
                // as three hex digits, the phase, and the position as a fraction of the touchpad.
                entries += QStringLiteral(" %1:%2@(%3,%4)")
                               .arg(QStringLiteral("%1").arg(qHash(point.id()) & 0xfff, 3, 16, QLatin1Char('0')),
                                   phaseName(point, cancelled), QString::number(at.x(), 'f', 2),
                                   QString::number(at.y(), 'f', 2));
            }
            // One arg call fills all three places at once, so a percent sign in the responder text
            // is not taken for a place marker.
            logGestureQString(QStringLiteral("[touches] touching=%1%2%3")
                                  .arg(QString::number(touching), entries, m_responders ? m_responders() : QString()));
        }
    }
    // Runs for each touchpad event, even when the count is unchanged. Unlike m_responders it is
    // not tested for being empty, so the constructor needs a callable function.
    m_touching(touching);
}

void TouchMonitorFilter::onMagnify(const QNativeGestureEvent& event)
{
    // The totals stand still without logging, as only the log lines read them.
    if (!gestureLogging())
        return;
    switch (event.gestureType()) {
    case Qt::BeginNativeGesture:
        s_magnifyChanges = 0;
        // The begin event's value opens the sum but is not counted as a change: a begin with 0,
        // zooms of 0.1 and 0.05 and an end with 0 log 2 changes and 0.150.
        s_magnifySum = event.value();
        logGestureQString(QStringLiteral("[touches] magnify began%1").arg(m_responders ? m_responders() : QString()));
        break;
    case Qt::EndNativeGesture:
        s_magnifySum += event.value();
        logGestureQString(QStringLiteral("[touches] magnify %1 after %2 changes, magnification sum %3")
                              .arg(QStringLiteral("ended"))
                              .arg(s_magnifyChanges)
                              .arg(s_magnifySum, 0, 'f', 3));
        s_magnifyChanges = 0;
        s_magnifySum = 0.0;
        break;
    case Qt::ZoomNativeGesture:
        ++s_magnifyChanges;
        s_magnifySum += event.value();
        break;
    default:
        break;
    }
}
