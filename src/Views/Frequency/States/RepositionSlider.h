#pragma once

// State 9: the reposition grip. After six counted moves the drag settles on lateral movement
// (across the view, undo kind 4) or on frequency movement (the FreqViewMoveState drag from the
// slider line, undo kind 3) by its direction.
// Threads: main thread only.

#include "Views/Frequency/States/FreqViewMoveState.h"

namespace FreqViewStates {

class RepositionSlider : public FreqViewMoveState {
public:
    enum DragMode { kUndecided = 0, kLateral = 1, kFrequency = 2 };

    using FreqViewMoveState::FreqViewMoveState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    int dragMode() const { return m_mode; }
    // The mode a move decides from its distances across (dx) and along (df) the frequency axis.
    static int decide(int dx, int df);
    // The reposition grip offset, round(38 x the UI scale factor).
    static int gripOffset();

private:
    int m_mode = kUndecided;
    int m_moves = 0;
    float m_entryFundamental = 0.0f;
    float m_entryCentre = 0.0f;
};

// The pointer's fraction of the view across the frequency axis.
float lateralFraction(FrequencyView& view, QPoint p);

}
