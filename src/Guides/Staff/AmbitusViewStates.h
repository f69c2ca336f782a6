#pragma once

// The input states of the staff view. A press on a playable range (one with a centre frequency)
// sounds its tone through the tone holder until the button is released; dragging onto another
// playable range switches to its tone, dragging into empty space keeps the last one.
//
// Threads: main thread only. Owned by the view's controller.

#include "Views/Frequency/Input/GuiState.h"

class AmbitusView;

namespace AmbitusViewStates {

class AmbitusViewState : public GuiState {
public:
    AmbitusViewState(GuiControllerQt* controller, AmbitusView* view);

    // Entering and leaving the waiting state change nothing; the tone state sounds and ends its
    // tone there instead.
    void enterState() override { }
    void exitState() override { }
    // Back to the waiting state.
    bool onMouseRelease(int modifiers, QPoint p) override;

    AmbitusView& view() const { return *m_view; }

protected:
    // The pointing hand over a playable range, the normal cursor elsewhere; true on a hit.
    bool followCursor(QPoint p);

private:
    AmbitusView* m_view;
};

class AVWaitState : public AmbitusViewState {
public:
    using AmbitusViewState::AmbitusViewState;

    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;
};

class AVPlayActiveRangeTone : public AmbitusViewState {
public:
    using AmbitusViewState::AmbitusViewState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

    float frequency() const { return m_frequency; }

private:
    void startTone();
    void stopTone();

    float m_frequency = 0.0f;
    bool m_sounding = false;
};

} // namespace AmbitusViewStates
