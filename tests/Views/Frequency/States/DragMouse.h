#pragma once

// A mouse event sent to a view's input object as a drag gives it: the button is held from the
// press until the release.

#include <QCoreApplication>
#include <QMouseEvent>

inline void mouse(QObject* target, QEvent::Type type, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event { type, QPointF(p), QPointF(p), changed, held, modifiers };
    QCoreApplication::sendEvent(target, &event);
}
