/*
 * Acts as a Qt event filter that turns each event of the watched object into one call on the
 * current state and returns that state's answer, so true keeps the event from the object. Events
 * pass through until a first successful setState makes a state current. A press records the anchor
 * and modifiers before the state sees them, moves update the last delivered position, and a
 * filtered drag with Shift computes its positions from that anchor. The release then reuses the
 * last delivered position, so those fields must change in this order.
 */
#include "Views/Frequency/Input/GuiControllerQt.h"

#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Views/Frequency/Input/GuiState.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>

#include <climits>
#include <cmath>

namespace {

// Casting a double outside the int range is undefined, hence the checks before the cast. The
// negated comparison also catches NaN, which becomes INT_MIN. For example, 2.5 gives 3, -2.5 gives
// -3 and 3e9 gives INT_MAX.
int roundSaturated(double v)
{
    const double r = std::round(v);
    if (!(r > double(INT_MIN)))
        return INT_MIN;
    if (r >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

constexpr double kPrecisionFactor = 0.08;

// The wheel delta a state sees: Alt takes the horizontal delta when it is non-zero, otherwise
// the graph window's dominant delta (the larger component of a merged pinch, else the vertical).
int wheelDelta(const QWheelEvent* wheel)
{
    const QPoint angle = wheel->angleDelta();
    // With Alt held, Qt can report an ordinary wheel turn in x instead of y, so (120, 0) gives 120
    // and (0, -120) still gives -120.
    if (wheel->modifiers() & Qt::AltModifier)
        return angle.x() != 0 ? angle.x() : angle.y();
    return RhiMdiParentWindow::dominantWheelDelta(wheel);
}

}

GuiControllerQt::GuiControllerQt(bool timerEventsToWatchedFirst)
    : m_timerEventsToWatchedFirst(timerEventsToWatchedFirst)
{
}

GuiControllerQt::~GuiControllerQt()
{
    // Cleared first so that currentState() answers null while the states are being destroyed.
    m_current = nullptr;
    for (GuiState* state : m_states)
        delete state;
}

bool GuiControllerQt::registerState(unsigned int number, GuiState* state)
{
    // Growth fills the gaps with null, which the other methods treat as unregistered: number 5 in
    // an empty table makes six entries, five of them null.
    if (number >= m_states.size())
        m_states.resize(size_t(number) + 1, nullptr);
    // Ownership passes only on true; after false the caller must still delete its state.
    if (m_states[number])
        return false;
    m_states[number] = state;
    return true;
}

bool GuiControllerQt::setState(unsigned int number)
{
    // Refusing the current state keeps a repeated request from running its exit and enter code
    // again in the middle of an interaction.
    if (number >= m_states.size() || !m_states[number] || m_states[number] == m_current)
        return false;
    // The old state is still current while it exits, and the new one is already current when it
    // enters, so enterState may use the controller as the active state.
    if (m_current)
        m_current->exitState();
    m_current = m_states[number];
    m_current->enterState();
    return true;
}

GuiState* GuiControllerQt::stateAt(unsigned int number) const
{
    return number < m_states.size() ? m_states[number] : nullptr;
}

// Sets anchor and last position together, so a following move event to the same point is swallowed
// as no movement.
void GuiControllerQt::setMousePosition(QPoint p)
{
    m_pressPosition = p;
    m_lastPosition = p;
}

QPoint GuiControllerQt::roundPosition(QPointF p)
{
    return QPoint(roundSaturated(p.x()), roundSaturated(p.y()));
}

QPoint GuiControllerQt::precisionPosition(QPoint p) const
{
    // Only the distance from the anchor is scaled, each axis on its own: with the anchor at x =
    // 100, a pointer at 150 gives 100 + round(50 * 0.08) = 104. The subtraction runs in double so
    // that it cannot overflow int.
    const QPoint anchor = m_pressPosition;
    return QPoint(anchor.x() + roundSaturated((double(p.x()) - anchor.x()) * kPrecisionFactor),
        anchor.y() + roundSaturated((double(p.y()) - anchor.y()) * kPrecisionFactor));
}

bool GuiControllerQt::eventFilter(QObject* watched, QEvent* event)
{
    // Events reach a state only once one is current; the stored event is valid during dispatch.
    struct CurrentEvent {
        // Restores the previous pointer on every return path. If a handler causes another event to
        // be filtered before it returns, the outer event is current again afterwards.
        QEvent*& slot;
        QEvent* saved;
        ~CurrentEvent() { slot = saved; }
    } scope { m_currentEvent, m_currentEvent };
    m_currentEvent = event;

    switch (event->type()) {
    case QEvent::Timer:
        // Calling event() directly lets the object handle its own timers without passing through
        // the filters again. The state sees only the ticks that the object did not accept.
        if (m_timerEventsToWatchedFirst && watched->event(event))
            return true;
        return m_current && m_current->onTimer(static_cast<QTimerEvent*>(event)->timerId());
    case QEvent::MouseButtonPress: {
        if (!m_current)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = roundPosition(mouse->position());
        const int modifiers = int(mouse->modifiers());
        m_pressPosition = p;
        m_lastPosition = p;
        m_pressModifiers = modifiers;
        switch (mouse->button()) {
        case Qt::LeftButton:
            return m_current->onMousePress(modifiers, p);
        case Qt::RightButton:
            return m_current->onRightPress(modifiers, p);
        case Qt::MiddleButton:
            return m_current->onMiddlePress(modifiers, p);
        default:
            return false;
        }
    }
    case QEvent::MouseButtonRelease: {
        if (!m_current)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint p = roundPosition(mouse->position());
        const int modifiers = int(mouse->modifiers());
        switch (mouse->button()) {
        case Qt::LeftButton:
            // While precision is active the state has been following scaled positions. The raw
            // release point would make the drag jump at its end, for instance from 104 to 150, so
            // the last delivered position is used.
            if (m_current->filterMouseEvent() && (modifiers & Qt::ShiftModifier) && m_precision)
                p = m_lastPosition;
            return m_current->onMouseRelease(modifiers, p);
        case Qt::RightButton:
            return m_current->onRightRelease(modifiers, p);
        case Qt::MiddleButton:
            return m_current->onMiddleRelease(modifiers, p);
        default:
            return false;
        }
    }
    case QEvent::MouseButtonDblClick: {
        if (!m_current)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = roundPosition(mouse->position());
        const int modifiers = int(mouse->modifiers());
        switch (mouse->button()) {
        case Qt::LeftButton:
            return m_current->onMouseDoubleClick(modifiers, p);
        case Qt::RightButton:
            return m_current->onRightDoubleClick(modifiers, p);
        case Qt::MiddleButton:
            return m_current->onMiddleDoubleClick(modifiers, p);
        default:
            return false;
        }
    }
    case QEvent::MouseMove: {
        if (!m_current)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint p = roundPosition(mouse->position());
        const int modifiers = int(mouse->modifiers());
        // Qt may send a move without any change of position, such as right after a press; it is
        // consumed here so that no state takes it for a drag.
        if (p == m_lastPosition)
            return true;
        if (m_current->filterMouseEvent()) {
            if (modifiers & Qt::ShiftModifier) {
                // The first move with Shift re-anchors at the pointer, so slow movement starts
                // there without a jump. This overwrites what pressPosition() returns. Once Shift
                // is released, the next move delivers the raw pointer position again.
                if (!m_precision) {
                    m_pressPosition = p;
                    m_precision = true;
                }
                p = precisionPosition(p);
            } else {
                m_precision = false;
            }
        }
        m_lastPosition = p;
        return m_current->onMouseMove(modifiers, p);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!m_current)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Press and release both arrive here; a state that must tell them apart can look at
        // currentEvent(). The mask keeps the count within 0 to 32767.
        return m_current->onKey(key->key(), key->count() & 0x7fff, int(key->modifiers()));
    }
    case QEvent::FocusIn:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && m_current)
            return m_current->onFocusIn(widget);
        return false;
    case QEvent::FocusOut:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && m_current)
            return m_current->onFocusOut(widget);
        return false;
    case QEvent::Leave:
        return m_current && m_current->onLeave();
    case QEvent::Wheel: {
        if (!m_current)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        return m_current->onWheel(
            int(wheel->modifiers()), wheelDelta(wheel), roundPosition(wheel->position()));
    }
    default:
        return false;
    }
}
