/*
 * Turns mouse and wheel input on a wave view into cursor, selection and hover changes. The wait
 * state handles input between drags: a press goes to a header button or picks the controller's
 * next state by number, and moves feed the hover readout. The shared base ends a drag by returning
 * to state 0 and passing it the same release, so the cursor is placed in one spot of the code. The
 * base also gives the time-axis templates their pixel and frame conversions through the view's
 * mapping.
 */
#include "Views/Time/WaveView/WaveViewStates.h"

#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/WaveView/WaveViewBase.h"
#include "Views/Time/WaveView/WaveViewSession.h"

#include <cmath>
#include <cstdlib>

namespace WaveViewStates {

namespace {

constexpr int kArrow = 0;
constexpr int kResizeEdge = 5;
constexpr int kPointingHand = 10;

// Whether x lies within the grab distance of an edge of a non-empty selection.
bool nearSelectionEdge(WaveViewBase& view, int x)
{
    const FrameRange selection = view.waveSession().selection();
    if (selection.start >= selection.end)
        return false;
    const AxisMapping mapping = view.frameMapping();
    const int g = RangedViewBase::edgeGrabDistance();
    // The comparison is strict: with a grab distance of 4, a pointer 3 pixels from an edge hits
    // and one 4 pixels away does not.
    return std::abs(x - mapping.valueToPixel(selection.start)) < g
        || std::abs(x - mapping.valueToPixel(selection.end)) < g;
}

} // namespace

int32_t frameAtPixel(WaveViewBase& view, int x)
{
    const double frame = std::round(view.frameMapping().pixelToValue(x));
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    // A pixel left of the first frame that maps to -3.4 gives 0.
    return frame < 0.0 ? 0 : static_cast<int32_t>(std::min(frame, 2147483647.0));
}

bool WaveViewState::onMouseRelease(int modifiers, QPoint p)
{
    // The state changes first, so currentState() below is the idle state. The comparison with this
    // keeps a state from forwarding the release to itself without end.
    controller().setState(0);
    if (GuiState* idle = controller().currentState(); idle && idle != this)
        return idle->onMouseRelease(modifiers, p);
    return true;
}

int WaveViewState::timeAxisLength()
{
    return m_view->viewWidth();
}

RangedViewBase& WaveViewState::rangedView()
{
    return *m_view;
}

RangedViewSession& WaveViewState::timeSession()
{
    return m_view->waveSession();
}

double WaveViewState::pixelToFrame(double t)
{
    return m_view->frameMapping().pixelToValue(t);
}

double WaveViewState::frameToPixel(double frame)
{
    return m_view->frameMapping().valueToPixel(frame);
}

void WaveViewWaitState::repaint()
{
    view().update();
}

void WaveViewWaitState::exitState()
{
    if (view().clearHoveredHeaderButton())
        repaint();
    view().computeHoverReadout(-1, false, -1, false);
    view().clearAnalysisCursor();
}

bool WaveViewWaitState::onMousePress(int modifiers, QPoint p)
{
    WaveViewBase& v = view();
    // Header buttons come before any time-axis action. The state stays idle, so the release
    // arrives in onMouseRelease below, where takeHeaderClick() keeps it from placing the cursor.
    if (const LaneHeaderButton button = v.hitTestHeader(p); button != NoLaneHeaderButton) {
        v.headerButtonClicked(button);
        return true;
    }
    if (!v.showsSpectrogramRange())
        return true;
    WaveViewSession& session = v.waveSession();
    if (TimeAxisOps::shiftHeld(modifiers)) {
        const int32_t cursor = session.playbackCursorFrame();
        const int32_t frame = frameAtPixel(v, p.x());
        // The range is built in ascending order whichever side was clicked: cursor 500 and click
        // at 200 select 200 to 500.
        session.setSelection(
            cursor <= frame ? FrameRange(cursor, frame) : FrameRange(frame, cursor), 0, 0, true);
        controller().setState(3);
    } else if (nearSelectionEdge(v, p.x())) {
        // An edge within reach wins over dragging the cursor. Holding control skips the
        // lockSelection() branch and leads to state 1.
        controller().setState(3);
        session.setPointerShape(kResizeEdge);
    } else if (!TimeAxisOps::controlHeld(modifiers) && session.lockSelection()) {
        controller().setState(4);
    } else {
        controller().setState(1);
    }
    return true;
}

bool WaveViewWaitState::onMouseRelease(int modifiers, QPoint p)
{
    WaveViewBase& v = view();
    if (v.takeHeaderClick())
        return true;
    if (v.showsSpectrogramRange())
        TimeAxisOps::placeCursor(*this, p.x(), modifiers, true, false);
    return true;
}

bool WaveViewWaitState::onMouseMove(int modifiers, QPoint p)
{
    (void)modifiers;
    WaveViewBase& v = view();
    WaveViewSession& session = v.waveSession();
    // Runs before the button test, so the header can also react when the pointer has just left a
    // button.
    if (v.onHeaderHover(p))
        repaint();
    if (v.hitTestHeader(p) != NoLaneHeaderButton) {
        session.setPointerShape(kPointingHand);
        v.clearAnalysisCursor();
        v.clearHover();
        return true;
    }
    if (nearSelectionEdge(v, p.x())) {
        session.setPointerShape(kResizeEdge);
        v.clearAnalysisCursor();
        v.clearHover();
        return true;
    }
    if (Options::KalventGraphOptions::global().enableHoverCursor) {
        session.setHoverFrame(-1);
        v.computeHoverReadout(p.x(), true, p.y(), true);
        v.hoverChanged();
        v.broadcastHover();
        v.setAnalysisCursorPixel(p.x());
        v.update();
    }
    // Undoes the hand or resize shape left by an earlier move, even with the hover cursor switched
    // off.
    session.setPointerShape(kArrow);
    return true;
}

bool WaveViewWaitState::onLeave()
{
    WaveViewBase& v = view();
    if (v.hideHeaderControls())
        repaint();
    v.computeHoverReadout(-1, false, -1, true);
    v.broadcastHover();
    v.setAnalysisCursorPixel(-1);
    return true;
}

bool WaveViewWaitState::onWheel(int modifiers, int delta, QPoint p)
{
    return view().wheelZoomAt(modifiers, delta, p.x());
}

} // namespace WaveViewStates
