#pragma once

// State 11: drags the strength handle of the pressed band along the strength scale across the
// view; within the hit tolerance of the neutral mark the strength is exactly 1. One undo command
// per drag.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

class ButtonPositions;

namespace FreqViewStates {

class FilterStrengthSlider : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    // The strength at coordinate v of the scale, snapped to 1 within tolerance of its neutral mark.
    static float strengthAt(const ButtonPositions& scale, int v, double tolerance);

private:
    void apply(QPoint p);

    bool m_editing = false;
};

}
