#pragma once

// One state of a view's input state machine. Every handler answers whether it consumed the
// event; all default to false. Positions are in the input object's pixels, modifiers are Qt
// keyboard modifier bits.
// Threads: main thread only. Owned by the controller it belongs to.

#include <QPoint>

class GuiControllerQt;
class QWidget;

class GuiState {
public:
    explicit GuiState(GuiControllerQt* controller)
        : m_controller(controller)
    {
    }
    virtual ~GuiState() = default;
    GuiState(const GuiState&) = delete;
    GuiState& operator=(const GuiState&) = delete;

    virtual void enterState() = 0;
    virtual void exitState() = 0;
    virtual bool onMousePress(int modifiers, QPoint p);
    virtual bool onMouseRelease(int modifiers, QPoint p);
    virtual bool onMouseDoubleClick(int modifiers, QPoint p);
    virtual bool onRightPress(int modifiers, QPoint p);
    virtual bool onRightRelease(int modifiers, QPoint p);
    virtual bool onRightDoubleClick(int modifiers, QPoint p);
    virtual bool onMiddlePress(int modifiers, QPoint p);
    virtual bool onMiddleRelease(int modifiers, QPoint p);
    virtual bool onMiddleDoubleClick(int modifiers, QPoint p);
    virtual bool onMouseMove(int modifiers, QPoint p);
    // delta in wheel angle units (120 = one notch).
    virtual bool onWheel(int modifiers, int delta, QPoint p);
    virtual bool onKey(int key, int count, int modifiers);
    // Part of the interface; the controller never calls it.
    virtual bool onKeyUp(int key, int count, int modifiers);
    virtual bool onFocusIn(QWidget* widget);
    virtual bool onFocusOut(QWidget* widget);
    virtual bool onLeave();
    // Id 0 is the input object's 25 ms tick; others are timers of the watched object.
    virtual bool onTimer(int timerId);
    // True while the state follows a drag in which Shift gives precision movement.
    virtual bool filterMouseEvent();

    GuiControllerQt& controller() const { return *m_controller; }

private:
    GuiControllerQt* m_controller;
};
