#pragma once

// Pressed on empty time: waits to see whether this is a click (the cursor moves) or a drag (the
// family's DragSelect state takes over). See TimeAxisOps.h for what S provides.

#include "Views/Frequency/Input/TimeAxisOps.h"

#include <cstdlib>

template <class S> class EnterDragSelectTempl : public S {
public:
    template <class... Args>
    EnterDragSelectTempl(int nextState, Args&&... args)
        : S(std::forward<Args>(args)...)
        , m_nextState(nextState)
    {
    }

    void enterState() override
    {
        const QPoint press = TimeAxisOps::pressThroughHoverHook(*this);
        this->rangedView().clearHover();
        this->rangedView().setHoverPosition(press, true, false, true);
    }
    void exitState() override { this->rangedView().clearHover(); }
    // A drag along the time axis: holding Shift slows the pointer for precision.
    bool filterMouseEvent() override { return true; }

    bool onMouseMove(int modifiers, QPoint p) override
    {
        this->rangedView().setHoverPosition(p, false, false, true);
        RangedViewSession& session = this->timeSession();
        if (!TimeAxisOps::controlHeld(modifiers) && session.lockSelection())
            return true;
        const QPoint press = this->controller().pressPosition();
        if (std::abs(this->timeCoordinate(p) - this->timeCoordinate(press)) < session.minSelectionSizePx())
            return true;
        this->controller().setState(unsigned(m_nextState));
        return true;
    }

    bool onMouseRelease(int modifiers, QPoint p) override
    {
        const int t = this->timeCoordinate(p);
        S* self = this;
        this->controller().setState(0);
        TimeAxisOps::placeCursor(*self, t, modifiers, false, true);
        return true;
    }

    int nextState() const { return m_nextState; }

private:
    int m_nextState;
};
