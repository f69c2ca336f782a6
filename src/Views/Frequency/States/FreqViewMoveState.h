#pragma once

// State 1: drags the target harmonic's frequency, snapped by the snap mode or, with Control, to
// the nearest harmonic of a reference slider. One undo command (kind 3) per drag.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

class FreqViewSliderEditor;

namespace FreqViewStates {

class FreqViewMoveState : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    // The snap mode in effect: the option, or with Alt its counterpart (0 above 3).
    static int effectiveSnapMode(int snapMode, int modifiers);
    // The reference slider of a Control drag of target among count sliders; -1 when none.
    static int referenceSlider(int count, int target, int active, bool alt);

protected:
    // Moves the target harmonic to the frequency under p.
    void moveTo(int modifiers, QPoint p);
    FreqViewSliderEditor* editor() const;

    float m_entryFrequency = 0.0f;
};

}
