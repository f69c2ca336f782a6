/*
 * Tells key presses from other ways of triggering the same action by catching the shortcut event
 * before the action gets it.
 */
#include "MainWindow/Window/ZoomActionProxy.h"

#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"

#include <QEvent>

ZoomActionProxy::ZoomActionProxy(MainWindow& window)
    : m_window(window)
{
}

bool ZoomActionProxy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (watched == m_window.getAction(ActionID::ID_TOOLS_ZOOMIN)) {
            m_window.onZoominCurrent();
            // Reporting the event as handled keeps it from the action, which would otherwise
            // trigger and run its ordinary zoom command too.
            return true;
        }
        if (watched == m_window.getAction(ActionID::ID_TOOLS_ZOOMOUT)) {
            m_window.onZoomoutCurrent();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
