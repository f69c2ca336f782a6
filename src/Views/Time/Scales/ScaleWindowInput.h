#pragma once

// The input object of a scale window: it owns the GuiControllerQt that feeds
// the window's events to its input states, and passes its 25 ms timer to the
// current state as timer 0 (the auto-scroll of a drag beyond the axis ends).
//
// Threads: main thread. Ownership: owned by its scale window; owns the
// controller, which owns the states.

#include "Rhi/Panes/RhiChildWindowInput.h"

#include <memory>

class GuiControllerQt;
class ScaleWindow;

class ScaleWindowInput : public RhiChildWindowInput {
public:
    explicit ScaleWindowInput(ScaleWindow* window);
    ~ScaleWindowInput() override;

    void onTimer() override;
    GuiControllerQt& controller() { return *m_controller; }

private:
    std::unique_ptr<GuiControllerQt> m_controller;
};
