#pragma once

// The layer of a family's idle state (state 0): it never filters mouse moves for precision
// dragging. What a press decides is the family's own behaviour.

#include <QPoint>

template <class S> class WaitStateTempl : public S {
public:
    using S::S;
    bool filterMouseEvent() override { return false; }
};
