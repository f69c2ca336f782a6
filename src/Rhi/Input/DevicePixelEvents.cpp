/*
 * Scales the window positions of pointer events into new events, leaving the original untouched
 * for the QML scene. RhiMdiParentWindow::event asks for a copy only when the ratio exceeds 1, and
 * dispatches the unscaled event if it gets null.
 */
#include "Rhi/Input/DevicePixelEvents.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>

std::unique_ptr<QEvent> DevicePixelEvents::convert(const QEvent* event, double ratio)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        return std::make_unique<QMouseEvent>(mouse->type(), mouse->position() * ratio,
            mouse->scenePosition() * ratio, mouse->globalPosition(), mouse->button(), mouse->buttons(),
            mouse->modifiers(), QPointingDevice::primaryPointingDevice());
    }
    case QEvent::ContextMenu: {
        const auto* menu = static_cast<const QContextMenuEvent*>(event);
        // Scaled as floating point and rounded last: y = 7 at ratio 1.5 gives 10.5, hence 11.
        return std::make_unique<QContextMenuEvent>(
            menu->reason(), (QPointF(menu->pos()) * ratio).toPoint(), menu->globalPos(), menu->modifiers());
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        // Only the position is scaled; both deltas pass unchanged, so scroll sessions sum the
        // pixel deltas as delivered.
        return std::make_unique<QWheelEvent>(wheel->position() * ratio, wheel->globalPosition(),
            wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
            wheel->inverted(), wheel->source(), QPointingDevice::primaryPointingDevice());
    }
    default:
        return nullptr;
    }
}
