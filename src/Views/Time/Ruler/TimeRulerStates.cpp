/*
 * Handles mouse, wheel and timer input on the time ruler as a set of states that the controller
 * switches by number. The idle state looks at what lies under a press and picks the next state; a
 * release goes back to state 0, where the pointer shape is refreshed for the new position. The
 * drag states write their results to the shared WaveViewSession. Except while resizing the box, a
 * drag near either end of the ruler starts a timer, whose ticks scroll the visible range and
 * replay the last mouse move. Leaving such a drag stops the timer.
 */
#include "Views/Time/Ruler/TimeRulerStates.h"

#include "Analysis/Display/WaveViewInput.h"
#include "Analysis/Updates/TimeRulerState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Ruler/TimeRulerView.h"
#include "Views/Time/WaveView/WaveViewSession.h"
#include "Views/Time/WaveView/WaveViewStates.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TimeRulerViewStates {

namespace {

// Numbers for the session's setPointerShape().
constexpr int kArrow = 0;
constexpr int kResizeBox = 2;
constexpr int kSelectionEdge = 5;
constexpr int kOpenHand = 6;
constexpr int kClosedHand = 8;
constexpr int kPointingHand = 10;
// Width in pixels of the strip at each end of the ruler where a drag starts to scroll.
constexpr int kZone = 15;

// Lets a drag run in either direction: 900 and 400 give the range 400 to 900. Equal frames give an
// empty range.
FrameRange ordered(int32_t a, int32_t b)
{
    return a <= b ? FrameRange(a, b) : FrameRange(b, a);
}

} // namespace

WaveViewSession& TimeRulerState::session() const
{
    return m_view->waveSession();
}

void TimeRulerState::exitState()
{
    session().setPointerShape(kArrow);
}

bool TimeRulerState::onMouseRelease(int modifiers, QPoint p)
{
    (void)modifiers;
    // The state changes first, because leaving a drag resets the pointer to the arrow; only then
    // can the idle state choose the shape for this position. If the current state is not the idle
    // one, the cast gives null and the shape stays.
    controller().setState(0);
    if (auto* idle = dynamic_cast<TRWaitState*>(controller().currentState()))
        idle->hoverUpdate(p);
    return true;
}

int TimeRulerState::timeAxisLength()
{
    return m_view->viewWidth();
}

RangedViewBase& TimeRulerState::rangedView()
{
    return *m_view;
}

RangedViewSession& TimeRulerState::timeSession()
{
    return m_view->waveSession();
}

double TimeRulerState::pixelToFrame(double t)
{
    return m_view->frameMapping().pixelToValue(t);
}

double TimeRulerState::frameToPixel(double frame)
{
    return m_view->frameMapping().valueToPixel(frame);
}

BoxPart TimeRulerState::boxHitTest(QPoint p) const
{
    const QRect box = session().freqViewMarkerRect();
    if (box.isNull() || p.y() < box.top() || p.y() > box.bottom())
        return NoBoxPart;
    // The edges are tested before the body and reach g - 1 pixels to both sides: with g at 4 and
    // the left edge at 100, x from 97 to 103 hits it. In a box so narrow that both edges match,
    // the left one wins.
    const int g = RangedViewBase::edgeGrabDistance();
    if (std::abs(p.x() - box.left()) < g)
        return BoxLeftEdge;
    if (std::abs(p.x() - box.right()) < g)
        return BoxRightEdge;
    if (p.x() <= box.left() || p.x() >= box.right())
        return NoBoxPart;
    // The body can be grabbed only near its top, middle and bottom. With g at 4 and a box from row
    // 0 to 100, these are rows 0 to 12, 38 to 62 and 88 to 100. The rows between count as outside
    // the box, so a selection can be started there; a low box has no such gaps.
    const int reach = 3 * g;
    const int centre = (box.top() + box.bottom()) / 2;
    if (std::abs(p.y() - centre) <= reach || std::abs(p.y() - box.top()) <= reach
        || std::abs(p.y() - box.bottom()) <= reach)
        return BoxBody;
    return NoBoxPart;
}

bool TimeRulerState::onSelectionEdge(int x) const
{
    const FrameRange selection = session().selection();
    // An empty selection has no edges to grab.
    if (selection.start >= selection.end)
        return false;
    const AxisMapping mapping = m_view->frameMapping();
    const int g = RangedViewBase::edgeGrabDistance();
    const auto pixel
        = [&](int32_t frame) { return static_cast<int>(std::trunc(mapping.valueToPixel(frame))); };
    return std::abs(x - pixel(selection.start)) < g || std::abs(x - pixel(selection.end)) < g;
}

void TimeRulerState::zoneTest(int x)
{
    TimeRulerView::Scroll& scroll = m_view->scroll();
    const int length = timeAxisLength();
    const FrameRange visible = session().timeRulerViewRange();
    const int32_t dataFrames = session().freqViewModelInput().dataFrames;
    const bool wasScrolling = scroll.scrolling;
    // At 30 pixels or less the two strips of 15 would cover the whole ruler, and each drag would
    // scroll.
    if (length <= 30) {
        scroll.scrolling = false;
    } else if (x < kZone && visible.start > 0) {
        // The distance is zero or less in the strip and falls further beyond the ruler: x at 5
        // gives -10, x at -5 gives -20. scrollTick() takes its absolute value. Scrolling starts
        // only while there are frames left on that side.
        scroll = { true, false, x - kZone };
    } else if (x > length - kZone && visible.end < dataFrames) {
        // At a length of 800 the strip begins after 785, so x at 790 gives -5.
        scroll = { true, true, (length - kZone) - x };
    } else {
        scroll.scrolling = false;
    }
    // Only the change from resting to scrolling starts the timer; further moves within the strip
    // leave the running one alone.
    if (scroll.scrolling && !wasScrolling)
        m_view->startInputTimer();
}

bool TimeRulerState::scrollTick()
{
    TimeRulerView::Scroll& scroll = m_view->scroll();
    // zoneTest() clears the flag but leaves the timer running, so the next tick stops it here.
    if (!scroll.scrolling) {
        m_view->stopInputTimer();
        return true;
    }
    const int depth = std::abs(scroll.edgeDistance);
    // Speed in pixels per tick. Below a depth of 16 it is half the depth but at least 1, so 10
    // gives 5; from 16 to 99 it is fixed at 7; from 100 on it is half the depth again, so 100
    // gives 50.
    const int speed = (depth >= 16 && depth <= 99) ? 7 : std::max(depth / 2, 1);
    const double framesPerPixel = std::abs(m_view->frameMapping().valuesPerPixel);
    // Converts the speed to frames: 200 frames per pixel at speed 5 move the range by 1000. The
    // minimum of 1 keeps the view moving when a pixel covers only a fraction of a frame.
    const int32_t step = std::max(static_cast<int32_t>(std::round(framesPerPixel * speed)), 1);
    WaveViewSession& s = session();
    const FrameRange visible = s.timeRulerViewRange();
    const int32_t dataFrames = s.freqViewModelInput().dataFrames;
    // Both ends shift by the same step, so the zoom stays unchanged.
    if (!scroll.towardsEnd && visible.start >= 1)
        s.setTimeRulerViewRange(FrameRange(visible.start - step, visible.end - step));
    else if (scroll.towardsEnd && visible.end < dataFrames)
        s.setTimeRulerViewRange(FrameRange(visible.start + step, visible.end + step));
    s.updateViews();
    // The pointer may rest while other frames move beneath it, so the last position is replayed to
    // carry the drag along. The replay also runs zoneTest() again, which ends the scrolling once
    // the data's end is reached. A timer tick brings no modifiers, hence the query.
    onMouseMove(int(QGuiApplication::queryKeyboardModifiers()), controller().lastPosition());
    return true;
}

// Idle state.

void TRWaitState::exitState()
{
    // The pointer shape is left as it is, unlike in the base class, so the shape shown while
    // hovering lasts until the next state sets its own.
    TimeRulerView& v = view();
    if (v.clearHoveredHeaderButton())
        v.update();
    v.computeHoverReadout(-1, true, 0, true);
    v.clearAnalysisCursor();
}

// Tests the box before the selection edges, the same order as in onMousePress(), so the shape
// matches what a press would grab. Edges of a range that cannot be adjusted show the plain arrow.
void TRWaitState::hoverUpdate(QPoint p)
{
    WaveViewSession& s = session();
    switch (boxHitTest(p)) {
    case BoxLeftEdge:
    case BoxRightEdge:
        s.setPointerShape(s.freqViewRangeAdjustable() ? kResizeBox : kArrow);
        return;
    case BoxBody:
        s.setPointerShape(kOpenHand);
        return;
    case NoBoxPart:
        break;
    }
    s.setPointerShape(onSelectionEdge(p.x()) ? kSelectionEdge : kArrow);
}

bool TRWaitState::onMousePress(int modifiers, QPoint p)
{
    TimeRulerView& v = view();
    // Header buttons lie over the ruler and are tested first; otherwise a click on one would also
    // start a drag.
    if (const LaneHeaderButton button = v.hitTestHeader(p); button != NoLaneHeaderButton) {
        v.headerButtonClicked(button);
        return true;
    }
    WaveViewSession& s = session();
    if (TimeAxisOps::shiftHeld(modifiers)) {
        // With Shift the selection runs at once from the playback cursor to the pressed frame. It
        // is set before the state change, so the state entered next finds it in the session.
        s.setSelection(ordered(s.playbackCursorFrame(), WaveViewStates::frameAtPixel(v, p.x())), 0, 0, true);
        controller().setState(7);
        return true;
    }
    // Holding Control overrides the selection lock for this press.
    const bool locked = s.lockSelection() && !TimeAxisOps::controlHeld(modifiers);
    const unsigned fallback = locked ? 8 : 5;
    switch (boxHitTest(p)) {
    case BoxLeftEdge:
    case BoxRightEdge:
        // If the range cannot be adjusted, an edge of the box behaves like empty ruler and leads
        // to the fallback state.
        if (s.freqViewRangeAdjustable())
            controller().setState(boxHitTest(p) == BoxLeftEdge ? 2 : 3);
        else
            controller().setState(fallback);
        return true;
    case BoxBody:
        controller().setState(1);
        return true;
    case NoBoxPart:
        break;
    }
    controller().setState(onSelectionEdge(p.x()) ? 7 : fallback);
    return true;
}

bool TRWaitState::onMouseRelease(int modifiers, QPoint p)
{
    // The release that belongs to a header click ends here, so the cursor does not jump to the
    // frame under the button.
    if (view().takeHeaderClick())
        return true;
    TimeAxisOps::placeCursor(*this, p.x(), modifiers, true, false);
    hoverUpdate(p);
    return true;
}

bool TRWaitState::onMouseMove(int modifiers, QPoint p)
{
    (void)modifiers;
    TimeRulerView& v = view();
    if (v.onHeaderHover(p))
        v.update();
    // Over a button the analysis cursor is removed and the hover readout is not computed.
    if (v.hitTestHeader(p) != NoLaneHeaderButton) {
        session().setPointerShape(kPointingHand);
        v.clearAnalysisCursor();
        return true;
    }
    session().setHoverFrame(-1);
    hoverUpdate(p);
    // The option controls only the readout and the analysis cursor; the pointer shape above is
    // updated either way.
    if (Options::KalventGraphOptions::global().enableHoverCursor) {
        v.computeHoverReadout(p.x(), true, 0, true);
        v.setAnalysisCursorPixel(p.x());
        v.update();
    }
    return true;
}

bool TRWaitState::onLeave()
{
    TimeRulerView& v = view();
    if (v.hideHeaderControls())
        v.update();
    v.setAnalysisCursorPixel(-1);
    v.computeHoverReadout(0, false, 0, true);
    v.update();
    return true;
}

bool TRWaitState::onWheel(int modifiers, int delta, QPoint p)
{
    // Zooming with Control is tied to the pointer's x position; without it the session receives
    // only the wheel delta.
    if (TimeAxisOps::controlHeld(modifiers))
        return view().wheelZoomAt(modifiers, delta, p.x());
    session().zoomTimeByWheel(delta);
    return true;
}

// Moving the box.

void TRMoveState::enterState()
{
    WaveViewSession& s = session();
    s.setPointerShape(kClosedHand);
    const FrameRange box = s.freqViewMarkerRange();
    // Dividing by 2.0 keeps the half frame of an odd length: a box from 100 to 203 has its centre
    // at 151.5.
    m_centreFrame = box.start + box.length() / 2.0;
    m_centrePixel = frameToPixel(m_centreFrame);
    // Distance from the box's left edge to the press, subtracted on each move so that the box does
    // not jump to the pointer. With the edge at 100 and a press at 130 it is 30, and a move to 150
    // puts the edge at 120.
    m_grabOffset = controller().pressPosition().x() - s.freqViewMarkerRect().left();
    s.freezeFreqViewRange();
    s.setFreqViewMarkerDragged(true);
}

bool TRMoveState::onMouseMove(int modifiers, QPoint p)
{
    (void)modifiers;
    WaveViewSession& s = session();
    // Only the start is derived from the pointer. The length is carried over in frames, so the
    // rounding of pixels cannot stretch or shrink the box during the drag.
    const int32_t length = s.freqViewMarkerRange().length();
    const int32_t start = WaveViewStates::frameAtPixel(view(), p.x() - m_grabOffset);
    const FrameRange range(start, start + length);
    s.setFreqViewMarkerRange(range);
    s.timeRulerState().rulerWaveInput().requestUpdate(2);
    s.freqViewRangeChanged(range, 0, 1);
    s.onTimeRulerChanged(0);
    s.updateViews();
    // Comes after the box has been moved, because it may start the timer whose ticks call this
    // method again.
    zoneTest(p.x());
    return true;
}

bool TRMoveState::onTimer(int timerId)
{
    (void)timerId;
    return scrollTick();
}

void TRMoveState::exitState()
{
    // The timer and the flag are reset together, so neither a late tick nor the next drag
    // continues this scrolling.
    view().stopInputTimer();
    view().scroll().scrolling = false;
    WaveViewSession& s = session();
    s.endFreqViewRangeDrag();
    s.setPointerShape(kArrow);
    s.followFreqViewMarker();
    s.updateViews();
    // Reports the final range with a last argument of 0, where the moves during the drag pass 1.
    s.freqViewRangeChanged(s.freqViewMarkerRange(), 0, 0);
    s.onTimeRulerChanged(0);
    s.updateViews();
}

// Dragging an edge of the box.

void ResizeEdgeState::enterState()
{
    WaveViewSession& s = session();
    s.setPointerShape(kResizeBox);
    const FrameRange box = s.freqViewMarkerRange();
    // The opposite edge stays put for the whole drag, even if the pointer crosses it: dragging the
    // left edge of a box from 200 to 500 over to 700 gives 500 to 700.
    m_fixedFrame = m_leftEdge ? box.end : box.start;
    s.setFreqViewMarkerDragged(true);
}

bool ResizeEdgeState::onMouseMove(int modifiers, QPoint p)
{
    (void)modifiers;
    WaveViewSession& s = session();
    const int32_t moving = WaveViewStates::frameAtPixel(view(), p.x());
    s.setFreqViewMarkerRange(ordered(moving, m_fixedFrame));
    // The marker is followed on each move here, while a move of the whole box does so only at its
    // end.
    s.followFreqViewMarker();
    s.onTimeRulerChanged(0);
    s.updateViews();
    return true;
}

void ResizeEdgeState::exitState()
{
    WaveViewSession& s = session();
    s.endFreqViewRangeDrag();
    s.setPointerShape(kArrow);
    s.followFreqViewMarker();
    s.updateViews();
}

// Selection drags.

void RulerDragSelect::enterState()
{
    view().scroll().scrolling = false;
    view().clearAnalysisCursor();
    view().clearHover();
    m_entrySelection = session().selection();
    m_length = m_entrySelection.length();
    const int t = timeCoordinate(controller().pressPosition());
    // A new selection grows from the snapped press position. Nothing is selected yet, so a click
    // without movement leaves the old selection in place.
    if (!m_modify) {
        m_anchor = TimeAxisOps::snappedFrame(*this, t);
        return;
    }
    const double f = pixelToFrame(t);
    // The end nearer to the press is grabbed and the other becomes the anchor. For a selection
    // from 100 to 200, a press at 180 grabs the end and anchors at 100; at exactly 150 the end is
    // grabbed too.
    m_grabbedEnd = std::abs(f - m_entrySelection.start) >= std::abs(f - m_entrySelection.end);
    m_anchor = m_grabbedEnd ? m_entrySelection.start : m_entrySelection.end;
}

void RulerDragSelect::exitState()
{
    session().setCursorSource(0);
    view().stopInputTimer();
    view().scroll().scrolling = false;
    TimeRulerState::exitState();
}

bool RulerDragSelect::onMouseMove(int modifiers, QPoint p)
{
    const bool alt = TimeAxisOps::altHeld(modifiers);
    const QPoint moved = view().hoverMoving(p, alt);
    view().setHoverPosition(moved, false, false, false);
    const int32_t frame = TimeAxisOps::snappedFrame(*this, timeCoordinate(moved));
    WaveViewSession& s = session();
    // Alt shifts the whole selection instead of resizing it. With a length of 100 and the end
    // grabbed, frame 250 gives 150 to 250. The anchor moves along, so resizing goes on from the
    // new place once Alt is released.
    if (m_modify && alt) {
        m_anchor = m_grabbedEnd ? frame - m_length : frame + m_length;
        s.setSelection(ordered(m_anchor, frame), 0, 0, true);
    } else {
        const FrameRange range = ordered(m_anchor, frame);
        // Keeps the length current, so that pressing Alt later shifts the selection at the size it
        // has by then.
        if (m_modify)
            m_length = range.length();
        s.setSelection(range, 0, 0, true);
    }
    // Uses the raw pointer position, while the selected frame comes from the position returned by
    // hoverMoving().
    zoneTest(p.x());
    return true;
}

bool RulerDragSelect::onTimer(int timerId)
{
    (void)timerId;
    return scrollTick();
}

bool RulerDragSelect::onMouseRelease(int modifiers, QPoint p)
{
    (void)modifiers;
    WaveViewSession& s = session();
    // The entry selection and the snapped frame are taken while this state is still active, before
    // setState(0) leaves it.
    const FrameRange entry = m_entrySelection;
    const int32_t snapped = TimeAxisOps::snappedFrame(*this, timeCoordinate(p));
    controller().setState(0);
    const FrameRange selection = s.selection();
    // An unchanged selection is treated as a click and puts the cursor on the snapped frame; after
    // a real drag the cursor goes to the selection's start, so a drag from 900 back to 400 gives
    // 400. Negative frames become 0.
    const int32_t frame = std::max(selection == entry ? snapped : selection.start, 0);
    FreqViewRequestRecord& record = s.freqViewModelInput();
    // A frame beyond the end of the visible frames leaves the cursor and the follow state
    // untouched.
    if (frame <= record.visibleFrames().end) {
        s.setFollowState(0);
        record.lastCursorFrame = frame;
        s.clampPasteRange();
        s.setCursorPosition(frame, false, true, false);
        s.notifyCursorMoved(0);
    }
    if (auto* idle = dynamic_cast<TRWaitState*>(controller().currentState()))
        idle->hoverUpdate(p);
    return true;
}

// Cursor drag.

void MoveCursor::enterState()
{
    view().scroll().scrolling = false;
    view().setHoverPosition(TimeAxisOps::pressThroughHoverHook(*this), true, true, true);
}

void MoveCursor::exitState()
{
    view().stopInputTimer();
    view().scroll().scrolling = false;
    view().resetHoverReadout(false);
    TimeRulerState::exitState();
}

bool MoveCursor::onMouseMove(int modifiers, QPoint p)
{
    view().setHoverPosition(p, true, true, true);
    // The last two flags are the reverse of those the idle state passes on release, so placing
    // during the drag differs from the final placing.
    TimeAxisOps::placeCursor(*this, timeCoordinate(p), modifiers, false, true);
    zoneTest(p.x());
    return true;
}

bool MoveCursor::onTimer(int timerId)
{
    (void)timerId;
    return scrollTick();
}

bool MoveCursor::onMouseRelease(int modifiers, QPoint p)
{
    controller().setState(0);
    // The idle state finishes the drag with its own release handling, which places the cursor and
    // refreshes the pointer. The comparison with this prevents endless recursion should the state
    // not have changed.
    if (GuiState* idle = controller().currentState(); idle && idle != this)
        idle->onMouseRelease(modifiers, p);
    return true;
}

} // namespace TimeRulerViewStates
