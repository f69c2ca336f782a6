#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace GuiInput {

// Sends one mouse event with an explicit button state, which QTest's move
// events do not carry.
inline void send(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void press(
    QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    send(w, QEvent::MouseButtonPress, pos, button, button, m);
}

inline void move(
    QWidget* w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    send(w, QEvent::MouseMove, pos, Qt::NoButton, buttons, m);
}

inline void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void doubleClick(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonDblClick, pos, button, button);
}

// Runs handle on the first modal dialog or pop-up menu of type T that
// appears, polling the event loop the caller's exec runs.
template <class T> void whenShown(std::function<void(T*)> handle)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        QWidget* candidate = QApplication::activeModalWidget();
        if (!qobject_cast<T*>(candidate))
            candidate = QApplication::activePopupWidget();
        if (T* shown = qobject_cast<T*>(candidate); shown && shown->isVisible()) {
            timer->stop();
            timer->deleteLater();
            handle(shown);
        }
    });
    timer->start();
}

} // namespace GuiInput
