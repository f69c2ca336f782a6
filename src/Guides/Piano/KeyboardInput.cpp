/*
 * Passes Qt mouse events to the keyboard with positions rounded to whole pixels, so the keyboard
 * needs no Qt event types.
 */
#include "Guides/Piano/KeyboardInput.h"

#include "Guides/Piano/Keyboard.h"
#include "Views/Frequency/Input/GuiControllerQt.h"

#include <QMouseEvent>

KeyboardInput::KeyboardInput(Keyboard* keyboard)
    : RhiChildWindowInput(keyboard)
    , m_keyboard(keyboard)
{
}

// Returning true marks the three mouse events as handled, so the base class never sees them; for
// the rest its own result is passed on.
bool KeyboardInput::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_keyboard->mousePress(
            mouse->button(), int(mouse->modifiers()), GuiControllerQt::roundPosition(mouse->position()));
        return true;
    }
    case QEvent::MouseMove:
        m_keyboard->mouseMove(GuiControllerQt::roundPosition(static_cast<QMouseEvent*>(event)->position()));
        return true;
    case QEvent::MouseButtonRelease:
        m_keyboard->mouseRelease(static_cast<QMouseEvent*>(event)->button());
        return true;
    default:
        return RhiChildWindowInput::event(event);
    }
}
