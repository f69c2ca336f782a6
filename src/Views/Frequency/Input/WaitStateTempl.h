#pragma once

// The layer of a family's idle state (state 0): it never filters mouse moves for precision
// dragging. What a press decides is the family's own behaviour.

#include <QPoint>

template <class S> class WaitStateTempl : public S {
public:
    using S::S;
    // The idle state follows no drag: Shift does not slow the pointer here.
    bool filterMouseEvent() override { return false; }
};
