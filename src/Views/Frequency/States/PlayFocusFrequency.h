#pragma once

// State 4: while the button is held the slider harmonic under the pointer sounds; moving onto
// another slider body sounds that one instead.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

namespace FreqViewStates {

class PlayFocusFrequency : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    int m_slider = -1;
    int m_harmonic = 0;
};

}
