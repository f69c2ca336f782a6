#pragma once

// Base of the layout states of a document window, run by the container's GuiControllerQt: two
// operations beyond GuiState, both doing nothing by default.
//
// Threads: main thread only. Owned by the controller; the container outlives its states.

#include "Views/Frequency/Input/GuiState.h"

#include <QPoint>

class QEvent;
class TrevalonGraphView;

namespace KalventGraphViewStates {

class StateInfo;

class KalventGraphViewState : public GuiState {
public:
    KalventGraphViewState(GuiControllerQt* controller, TrevalonGraphView& view);

    // The layout states have nothing to set up or release unless they say otherwise.
    void enterState() override { }
    void exitState() override { }
    virtual void beginResize(int /*code*/, int /*item*/, bool /*directionAfter*/, const StateInfo* /*info*/)
    {
    }
    // Sees each raw window event before the controller does; true consumes it.
    virtual bool handleRawEvent(QEvent*) { return false; }

    // The border code (0 for none) and the window id (-1 for none) under a point; the floating
    // video view counts as item 12 with no border.
    void getMouseAction(QPoint point, int& code, int& windowId) const;

protected:
    TrevalonGraphView& view() const { return m_view; }

private:
    TrevalonGraphView& m_view;
};

} // namespace KalventGraphViewStates
