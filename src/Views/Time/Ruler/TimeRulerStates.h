#pragma once

// The input states of the time ruler: the idle state serves the lane header buttons, the pointer
// shapes over the box and the selection edges, and decides on a press between moving the box,
// dragging one of its edges, selecting and dragging the cursor; the box drags auto-scroll the
// ruler's own range at its ends, and so do the selection and cursor drags.
// Threads: main thread only. Owned by the controller of the view's input object.

#include "Core/Frames/FrameRange.h"
#include "Views/Frequency/Input/EnterDragSelectTempl.h"
#include "Views/Frequency/Input/GuiState.h"
#include "Views/Frequency/Input/WaitStateTempl.h"

class RangedViewSession;
class TimeRulerView;
class WaveViewSession;

namespace TimeRulerViewStates {

// Parts of the box under a point.
enum BoxPart : int { NoBoxPart = 0, BoxBody = 1, BoxLeftEdge = 2, BoxRightEdge = 3 };

class TimeRulerState : public GuiState {
public:
    TimeRulerState(GuiControllerQt* controller, TimeRulerView* view)
        : GuiState(controller)
        , m_view(view)
    {
    }

    void exitState() override;
    // Back to the idle state, whose pointer shape follows the release position.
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

    TimeRulerView& view() const { return *m_view; }
    WaveViewSession& session() const;

    BoxPart boxHitTest(QPoint p) const;
    bool onSelectionEdge(int x) const;
    // The auto-scroll zone test after a move, and the tick that scrolls the ruler's range.
    void zoneTest(int x);
    bool scrollTick();

private:
    TimeRulerView* m_view;
};

class TRWaitState : public WaitStateTempl<TimeRulerState> {
public:
    using WaitStateTempl<TimeRulerState>::WaitStateTempl;

    // The idle state starts with nothing to set up.
    void enterState() override { }
    void exitState() override;
    bool onMousePress(int modifiers, QPoint p) override;
    bool onMouseRelease(int modifiers, QPoint p) override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onLeave() override;
    bool onWheel(int modifiers, int delta, QPoint p) override;
    // Right releases and keys are taken here and do nothing.
    bool onRightRelease(int, QPoint) override { return true; }
    bool onKey(int, int, int) override { return true; }

    // The pointer shape over the box and the selection edges.
    void hoverUpdate(QPoint p);
};

// Moves the box keeping its length.
class TRMoveState : public TimeRulerState {
public:
    using TimeRulerState::TimeRulerState;
    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onTimer(int timerId) override;

private:
    double m_centreFrame = 0.0;
    double m_centrePixel = 0.0;
    int m_grabOffset = 0;
};

// Drags one edge of the box, the other staying fixed.
class ResizeEdgeState : public TimeRulerState {
public:
    ResizeEdgeState(GuiControllerQt* controller, TimeRulerView* view, bool leftEdge)
        : TimeRulerState(controller, view)
        , m_leftEdge(leftEdge)
    {
    }
    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;

private:
    bool m_leftEdge;
    int32_t m_fixedFrame = 0;
};

class ResizeLeftState : public ResizeEdgeState {
public:
    ResizeLeftState(GuiControllerQt* controller, TimeRulerView* view)
        : ResizeEdgeState(controller, view, true)
    {
    }
};

class ResizeRightState : public ResizeEdgeState {
public:
    ResizeRightState(GuiControllerQt* controller, TimeRulerView* view)
        : ResizeEdgeState(controller, view, false)
    {
    }
};

using EnterDragSelect = EnterDragSelectTempl<TimeRulerState>;

// Dragging a new selection (modify false) or an edge of the selection (modify true; Alt slides it
// with its length kept). Unlike the views whose range follows the drag, the ruler updates the
// selection on every move, inside the scroll zones too, and its tick scrolls its own range.
class RulerDragSelect : public TimeRulerState {
public:
    RulerDragSelect(GuiControllerQt* controller, TimeRulerView* view, bool modify)
        : TimeRulerState(controller, view)
        , m_modify(modify)
    {
    }
    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onMouseRelease(int modifiers, QPoint p) override;
    bool onTimer(int timerId) override;

private:
    bool m_modify;
    int32_t m_anchor = 0;
    bool m_grabbedEnd = false;
    int32_t m_length = 0;
    FrameRange m_entrySelection;
};

class DragSelect : public RulerDragSelect {
public:
    DragSelect(GuiControllerQt* controller, TimeRulerView* view)
        : RulerDragSelect(controller, view, false)
    {
    }
};

class ModifyDragSelect : public RulerDragSelect {
public:
    ModifyDragSelect(GuiControllerQt* controller, TimeRulerView* view)
        : RulerDragSelect(controller, view, true)
    {
    }
};

// Dragging the playback cursor: it follows every move; the release always ends in the idle state,
// which sees the same release.
class MoveCursor : public TimeRulerState {
public:
    using TimeRulerState::TimeRulerState;
    void enterState() override;
    void exitState() override;
    bool onMouseMove(int modifiers, QPoint p) override;
    bool onMouseRelease(int modifiers, QPoint p) override;
    bool onTimer(int timerId) override;
};

} // namespace TimeRulerViewStates
