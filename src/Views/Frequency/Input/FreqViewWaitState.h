#pragma once

// The idle state of a frequency view: classifies what lies under the pointer (a file marker, the
// border of the time axis, an edge of the time selection or empty space), mirrors the hover and
// decides which state a press enters.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"
#include "Views/Frequency/Input/WaitStateTempl.h"

namespace FreqViewStates {

class FreqViewWaitState : public WaitStateTempl<FreqViewState> {
public:
    using WaitStateTempl<FreqViewState>::WaitStateTempl;

    void enterState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseRelease(int modifiers, QPoint p) override;
    bool onWheel(int modifiers, int delta, QPoint p) override;
    bool onKey(int key, int count, int modifiers) override;
    bool onLeave() override;

    // Stores the target under p in the view and returns its kind.
    int classify(int modifiers, QPoint p);
    // The state a press on a slider part of that kind enters; -1 for other kinds.
    static int sliderStateFor(int kind);
    // The hit tolerance: 3.5 x the user-interface scale factor.
    static double hitTolerance();
};

}
