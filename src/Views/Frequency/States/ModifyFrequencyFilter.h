#pragma once

// State 10: drags a band of the document's frequency filters by the part the press hit: its edges
// with the width kept (parts 1, 2), one edge (parts 3, 4; symmetric about the centre with Shift or
// Control), or every band at once (part 5). One undo command per drag.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

class FrequencyFilter;

namespace FreqViewStates {

class ModifyFrequencyFilter : public FreqViewState {
public:
    using FreqViewState::FreqViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    // The band of the press target; null when it is gone.
    FrequencyFilter* band();

    // Along the frequency axis, in pixels growing with frequency.
    double m_bandWidth = 0.0;
    double m_bandCentre = 0.0;
    QPoint m_last;
    bool m_editing = false;
};

}
