#pragma once

// States 2 and 3: drag the overtone limit (never below the fundamental, undo kind 7) or the
// undertone limit (never above it, kind 8) of the target slider, else of the active one. The
// handle is drawn the limit handle offset beyond its line, so the frequency is read that far back
// towards the line.
// Threads: main thread only.

#include "Views/Frequency/Input/FreqViewState.h"

namespace FreqViewStates {

class MoveLimitState : public FreqViewState {
public:
    MoveLimitState(GuiControllerQt* controller, FrequencyView* view, bool overtone);

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    float currentLimit() const { return m_limit; }
    // The limit handle offset, round(15 x the UI scale factor).
    static int handleOffset();

private:
    bool m_overtone;
    float m_limit = 0.0f;
};

class MoveOvertoneLimitState : public MoveLimitState {
public:
    MoveOvertoneLimitState(GuiControllerQt* controller, FrequencyView* view)
        : MoveLimitState(controller, view, true)
    {
    }
};

class MoveUndertoneLimitState : public MoveLimitState {
public:
    MoveUndertoneLimitState(GuiControllerQt* controller, FrequencyView* view)
        : MoveLimitState(controller, view, false)
    {
    }
};

}
