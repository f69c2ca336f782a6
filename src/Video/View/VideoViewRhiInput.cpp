/*
 * Translates Qt mouse and wheel events into calls on the owning view, which keeps the drag state
 * itself. A press starts a pan, moves continue it until the release, and a move without a pan
 * restores the cursor. Mouse and wheel events handled here return true, so they go no further,
 * even for a button that does nothing.
 */
#include "Video/View/VideoViewRhiInput.h"

#include "Video/View/VideoViewRhi.h"

#include <QMouseEvent>
#include <QWheelEvent>

VideoViewRhiInput::VideoViewRhiInput(VideoViewRhi* view)
    : RhiChildWindowInput(view)
{
}

VideoViewRhi* VideoViewRhiInput::view() const
{
    return static_cast<VideoViewRhi*>(owner());
}

bool VideoViewRhiInput::event(QEvent* event)
{
    VideoViewRhi* v = view();
    if (!v)
        return RhiChildWindowInput::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::MiddleButton)
            v->beginPan(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::MiddleButton)
            v->endPan();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (v->isPanning())
            v->panTo(mouse->position().toPoint());
        else
            v->restoreCursor();
        return true;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        // Some platforms report Shift with the wheel as horizontal scrolling; without the x value,
        // stepping frames would get 0 there.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        v->wheel(delta, wheel->position(), wheel->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    default:
        return RhiChildWindowInput::event(event);
    }
}
