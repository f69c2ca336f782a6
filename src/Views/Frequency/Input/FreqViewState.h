#pragma once

// The frequency-view family of input states: the hooks the time-axis templates need, over the
// view's orientation and its request record (one column per pixel).
// Threads: main thread only. Owned by the view's controller; the view outlives its states.

#include "Views/Frequency/Input/GuiState.h"

class FrequencyView;
class FrequencyViewSession;
class RangedViewBase;
class RangedViewSession;

namespace FreqViewStates {

class FreqViewState : public GuiState {
public:
    FreqViewState(GuiControllerQt* controller, FrequencyView* view);

    // A frequency state has nothing to set up or release unless it says otherwise.
    void enterState() override { }
    void exitState() override { }
    // State 0, then the idle state reclassifies the pointer at the release position.
    bool onMouseRelease(int modifiers, QPoint p) override;
    // The idle state's slider double click, in whichever state the double click's own press
    // left the view.
    bool onMouseDoubleClick(int modifiers, QPoint p) override;
    // The frequency states follow drags in which Shift gives precision; the idle state does not.
    bool filterMouseEvent() override { return true; }

    // x when time runs horizontally, else y.
    virtual int timeCoordinate(QPoint p);
    virtual bool isTranscriptionTool() const { return false; }

    // Hooks of the time-axis templates.
    RangedViewBase& rangedView();
    RangedViewSession& timeSession();
    FrequencyViewSession& session();
    int timeAxisLength();
    double pixelToFrame(double t);
    double frameToPixel(double frame);

    FrequencyView& view() const { return *m_view; }

private:
    FrequencyView* m_view;
};

}
