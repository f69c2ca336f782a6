#pragma once

// State 16: drags the pressed frequency ruler to the pointer, snapped to spectral peaks or to
// tempered notes by the snap mode; a bound ruler takes the tone generator's filter with it. One
// undo command per drag.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

class RulerData;
struct PointerTarget;

namespace FreqViewStates {

class FreqViewMoveRulerState : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    // The ruler slot of the view's drawn positions (0 the spectrogram, 1 the spectrum).
    static int rulerSlot(FrequencyView& view);
    // Records where every ruler lies on the view and fills target with the ruler under p (kind 11,
    // or 12 on a bound ruler's filter point; subKind 0 bound or 1 free, index in its list); false
    // when there is none.
    static bool hitTest(FrequencyView& view, RulerData& rulers, QPoint p, PointerTarget& target);

private:
    bool m_editing = false;
};

}
