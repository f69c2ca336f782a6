#pragma once

// State 8: drags the active slider's grabbed lateral edge (undo kind 5).
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

namespace FreqViewStates {

class ResizeSlider : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
};

}
