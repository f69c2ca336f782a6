/*
 * Drives a repeat timer with a 25 ms interval and forwards context menu events to the owning view,
 * until the aborted flag silences both.
 */
#include "Rhi/Panes/RhiChildWindowInput.h"

#include "Rhi/Panes/RhiChildWindow.h"

#include <QContextMenuEvent>

RhiChildWindowInput::RhiChildWindowInput(RhiChildWindow* owner)
    : m_owner(owner)
{
    m_repeatTimer.setInterval(25);
    connect(&m_repeatTimer, &QTimer::timeout, this, [this] {
        // Tested on each tick, because the flag can be set from another thread while the timer is
        // still running.
        if (!isAborted())
            onTimer();
    });
}

void RhiChildWindowInput::abort()
{
    m_repeatTimer.stop();
}

void RhiChildWindowInput::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_owner)
        m_owner->contextMenuEvent(event);
}

// The repeat timer's tick does nothing unless a derived input acts on it.
void RhiChildWindowInput::onTimer() { }

void RhiChildWindowInput::startTimer()
{
    m_repeatTimer.start();
}

void RhiChildWindowInput::stopTimer()
{
    m_repeatTimer.stop();
}

bool RhiChildWindowInput::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        if (!isAborted())
            contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        // An aborted input still accepts the event and reports it as handled, although the owner
        // is not told.
        event->accept();
        return true;
    }
    return QObject::event(event);
}
