#pragma once

// The input states of every scale window: hover, wheel, dragging the axis with
// auto-scroll beyond its ends, and dragging the amplitude rulers on and off
// the amplitude scale. Registered by ScaleWindow::createStates and its
// overrides under the numbers below.
//
// Threads: main thread only. Ownership: owned by the window's controller;
// the window outlives its states.

#include "Settings/Guides/RulerData.h"
#include "Views/Frequency/Input/GuiState.h"

class AmplitudeScale;
class FreqViewFrequencyScale;
class ScaleWindow;
class TimeScaleBase;

namespace ScaleWindowStates {

constexpr unsigned kWaitState = 0;
constexpr unsigned kMoveState = 1;
constexpr unsigned kFrequencyWaitState = 2;
constexpr unsigned kFrequencyMoveRulerState = 3;
constexpr unsigned kTimeScaleWaitState = 4;
constexpr unsigned kAmplitudeWaitState = 7;
constexpr unsigned kAmplitudeMoveRulerState = 8;
// Pixels at each end of the axis where a drag auto-scrolls.
constexpr int kEdgeMargin = 15;

class ScaleWindowState : public GuiState {
public:
    ScaleWindowState(GuiControllerQt* controller, ScaleWindow* window);

    // Back to the window's idle state.
    bool onMouseRelease(int modifiers, QPoint p) override;
    // The drag states see every mouse event, before the window's own handling.
    bool filterMouseEvent() override { return true; }

protected:
    ScaleWindow* window;
};

class SWWaitState : public ScaleWindowState {
public:
    using ScaleWindowState::ScaleWindowState;

    // The idle state starts with nothing to set up.
    void enterState() override { }
    void exitState() override;
    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onLeave() override;
    bool onWheel(int modifiers, int delta, QPoint p) override;
    // The idle state leaves the window's own handling of the mouse in place.
    bool filterMouseEvent() override { return false; }
};

class SWMoveState : public ScaleWindowState {
public:
    using ScaleWindowState::ScaleWindowState;

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onTimer(int timerId) override;

private:
    double anchorValue = 0.0;
    int edgeDistance = 0;
    bool atStartEdge = false;
    bool scrolling = false;
};

class AmplitudeScaleWaitState : public SWWaitState {
public:
    AmplitudeScaleWaitState(GuiControllerQt* controller, AmplitudeScale* scale);

    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    // The amplitude ruler within reach of the position along the axis, or null.
    RulerData::Ruler* rulerAt(QPoint p) const;
    AmplitudeScale* scale;
};

class AmplitudeScaleMoveRulerState : public ScaleWindowState {
public:
    AmplitudeScaleMoveRulerState(GuiControllerQt* controller, AmplitudeScale* scale);

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    AmplitudeScale* scale;
    bool removing = false;
    double valueAtEntry = 0.0;
};

// The frequency scale's idle state: the frequency rulers can be grabbed.
class FreqScaleWaitState : public SWWaitState {
public:
    FreqScaleWaitState(GuiControllerQt* controller, FreqViewFrequencyScale* scale);

    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    RulerData::Ruler* rulerAt(QPoint p) const;
    FreqViewFrequencyScale* scale;
};

// Drags a frequency ruler along the axis; off the axis an unlinked ruler is removed.
class FreqScaleMoveRulerState : public ScaleWindowState {
public:
    FreqScaleMoveRulerState(GuiControllerQt* controller, FreqViewFrequencyScale* scale);

    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    FreqViewFrequencyScale* scale;
    RulerData* rulerList = nullptr;
    bool removing = false;
    double frequencyAtEntry = 0.0;
};

// The idle state of every time scale: a press near a selection edge of the
// scale's view, or with Control or Shift, hands the drag over to the view.
class FreqViewTimeScaleWaitState : public SWWaitState {
public:
    FreqViewTimeScaleWaitState(GuiControllerQt* controller, TimeScaleBase* scale);

    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    // The position in the view's pixels.
    QPoint viewPosition(int modifiers, QPoint p) const;
    TimeScaleBase* scale;
};

} // namespace ScaleWindowStates
