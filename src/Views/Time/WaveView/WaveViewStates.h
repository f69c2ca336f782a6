#pragma once

// The input states of the wave view: the idle state serves the lane header buttons and the hover
// readout and decides on a press between placing the cursor, dragging a new selection, moving a
// selection edge and dragging the cursor; the drag states are the shared time-axis templates.
// Threads: main thread only. Owned by the controller of the view's input object.

#include "Views/Frequency/Input/DragSelectTempl.h"
#include "Views/Frequency/Input/EnterDragSelectTempl.h"
#include "Views/Frequency/Input/GuiState.h"
#include "Views/Frequency/Input/MoveCursorTempl.h"
#include "Views/Frequency/Input/WaitStateTempl.h"

class RangedViewSession;
class WaveViewBase;

namespace WaveViewStates {

class WaveViewState : public GuiState {
public:
    WaveViewState(GuiControllerQt* controller, WaveViewBase* view)
        : GuiState(controller)
        , m_view(view)
    {
    }

    // A drag leaves nothing behind to undo.
    void exitState() override { }
    // Back to the idle state, which then sees the same release.
    bool onMouseRelease(int modifiers, QPoint p) override;
    // The drag states see every mouse event, before the view's own handling.
    bool filterMouseEvent() override { return true; }

    virtual int timeCoordinate(QPoint p) { return p.x(); }
    virtual int timeAxisLength();

    // What the time-axis templates use.
    RangedViewBase& rangedView();
    RangedViewSession& timeSession();
    double pixelToFrame(double t);
    double frameToPixel(double frame);

    WaveViewBase& view() const { return *m_view; }

private:
    WaveViewBase* m_view;
};

class WaveViewWaitState : public WaitStateTempl<WaveViewState> {
public:
    using WaitStateTempl<WaveViewState>::WaitStateTempl;

    // The idle state starts with nothing to set up.
    void enterState() override { }
    void exitState() override;
    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseRelease(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onLeave() override;
    bool onWheel(int modifiers, int delta, QPoint p) override;
    // Double clicks, right releases and keys are taken here and do nothing.
    bool onMouseDoubleClick(int, QPoint) override { return true; }
    bool onRightRelease(int, QPoint) override { return true; }
    bool onKey(int, int, int) override { return true; }

private:
    void repaint();
};

using EnterDragSelect = EnterDragSelectTempl<WaveViewState>;
using DragSelect = DragSelectTempl<WaveViewState, true, false>;
using ModifyDragSelect = DragSelectTempl<WaveViewState, true, true>;
using MoveCursor = MoveCursorTempl<WaveViewState, true>;

// The frame at pixel x: max(round(frame), 0) through the view's frame mapping.
int32_t frameAtPixel(WaveViewBase& view, int x);

} // namespace WaveViewStates
