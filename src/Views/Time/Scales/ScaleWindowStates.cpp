/*
 * Turns pointer events over a scale into hovering, axis drags, ruler drags and selections. A wait
 * state handles hovering and decides on a press which drag begins; the drag state works from entry
 * to exit, and releasing the button returns to the window's initial state. Wait and ruler states
 * share the scale's grabbedRuler, which must be set before the switch because enterState reads it.
 * Final work such as removing a ruler or stopping the timer sits in exitState.
 */
#include "Views/Time/Scales/ScaleWindowStates.h"

#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"
#include "Views/Time/Scales/FrequencyScaleSession.h"
#include "Views/Time/Scales/ScaleSession.h"
#include "Views/Time/Scales/ScaleWindow.h"
#include "Views/Time/Scales/TimeScaleBase.h"
#include "Views/Time/Scales/TimeScaleSession.h"

#include <cmath>

namespace ScaleWindowStates {

namespace {

// Pointer shapes (cursor ids): the open hand over a scale that drags, the closed hand while it is
// dragged, a resize shape across the axis over a ruler, the split shape over a selection edge.
int openHand(const ScaleWindow& window)
{
    return window.isHorizontal() ? 6 : 7;
}

int closedHand(const ScaleWindow& window)
{
    return window.isHorizontal() ? 8 : 9;
}

int rulerShape(const ScaleWindow& window)
{
    return window.isHorizontal() ? 2 : 1;
}

constexpr int kSelectionEdgeShape = 5;

} // namespace

ScaleWindowState::ScaleWindowState(GuiControllerQt* controller, ScaleWindow* window)
    : GuiState(controller)
    , window(window)
{
}

bool ScaleWindowState::onMouseRelease(int modifiers, QPoint p)
{
    (void)modifiers;
    (void)p;
    // Uses the window's own initial state, since scales with special wait states do not start in
    // kWaitState. The drag's results are settled by its exitState.
    controller().setState(unsigned(window->initialStateNumber()));
    return true;
}

void SWWaitState::exitState()
{
    window->clearHoverPosition();
}

bool SWWaitState::onMousePress(int modifiers, QPoint p)
{
    // A refused drag leaves the wait state active, yet the press still counts as handled.
    if (window->acceptsDrag(modifiers, p))
        controller().setState(kMoveState);
    return true;
}

bool SWWaitState::onMouseMove(int modifiers, QPoint p)
{
    if (!window->isInsideAxis(p))
        return false;
    window->setHoverValueAt(p);
    if (window->acceptsDrag(modifiers, p))
        window->setPointerShape(openHand(*window));
    // With the option off, such a scale still stores its hover value and runs afterHover, but
    // draws no line and sends nothing to the status bar or the other views.
    if (window->hoverNeedsHoverCursorOption() && !Options::KalventGraphOptions::global().enableHoverCursor) {
        window->afterHover();
        return true;
    }
    if (ScaleSession* session = window->scaleSession())
        session->statusbarChanged(window);
    window->setHoverPosition(p);
    window->broadcastUICursor();
    window->afterHover();
    return true;
}

bool SWWaitState::onLeave()
{
    window->clearHoverPosition();
    window->clearUICursor();
    if (ScaleSession* session = window->scaleSession())
        session->statusbarChanged(nullptr);
    return false;
}

bool SWWaitState::onWheel(int modifiers, int delta, QPoint p)
{
    (void)p;
    // Both the test and the zoom centre come from the controller's last pointer position, not from
    // the event's p.
    const QPoint last = controller().lastPosition();
    if (!window->isInsideAxis(last))
        return false;
    window->wheelZoom(modifiers, delta, window->axisCoordinate(last));
    return true;
}

void SWMoveState::enterState()
{
    window->setPointerShape(closedHand(*window));
    scrolling = false;
    window->dragging = true;
    window->beginDrag();
    // Read after beginDrag, so that the anchor reflects whatever an override prepared there.
    anchorValue = window->dragAnchorValue();
}

void SWMoveState::exitState()
{
    window->endDrag();
    window->stopAutoScrollTimer();
    window->dragging = false;
}

bool SWMoveState::onMouseMove(int modifiers, QPoint p)
{
    int a = 0;
    int b = 0;
    window->axisSpan(a, b);
    const int c = window->axisCoordinate(p);
    // Strictly between the margins the axis follows the pointer; elsewhere it scrolls by timer, if
    // allowed. If not, the move changes nothing.
    if (a + kEdgeMargin < c && c < b - kEdgeMargin) {
        if (scrolling) {
            // Re-anchored at the edge where it scrolled, so that the axis does not jump back.
            const int edge = atStartEdge ? a : b;
            const QPoint press = controller().pressPosition();
            controller().setMousePosition(
                window->isHorizontal() ? QPoint(edge, press.y()) : QPoint(press.x(), edge));
            anchorValue = window->dragAnchorValue();
        }
        scrolling = false;
        window->dragTo(modifiers, c, anchorValue);
    } else if (window->allowsAutoScroll(modifiers, p)) {
        // The sign gives the direction. For a span of 40 to 190 and a margin of, say, 5, a pointer
        // at 192 gives 185 - 192 = -7 and one at 30 gives 45 - 30 = 15.
        edgeDistance = (c > a + kEdgeMargin ? b - kEdgeMargin : a + kEdgeMargin) - c;
        atStartEdge = c <= a + kEdgeMargin;
        // Started only on the way into scrolling; further moves out there just update the
        // distance.
        if (!scrolling)
            window->startAutoScrollTimer();
        scrolling = true;
    }
    return true;
}

bool SWMoveState::onTimer(int timerId)
{
    (void)timerId;
    // Scrolls on with the last distance while the pointer rests. After the pointer has come back
    // inside, the timer is still running, and its next tick ends it here.
    if (scrolling)
        window->autoScroll(edgeDistance);
    else
        window->stopAutoScrollTimer();
    return true;
}

AmplitudeScaleWaitState::AmplitudeScaleWaitState(GuiControllerQt* controller, AmplitudeScale* scale)
    : SWWaitState(controller, scale)
    , scale(scale)
{
}

RulerData::Ruler* AmplitudeScaleWaitState::rulerAt(QPoint p) const
{
    return scale->rulerAt(p);
}

bool AmplitudeScaleWaitState::onMousePress(int modifiers, QPoint p)
{
    // A ruler under the pointer takes precedence over dragging the axis.
    if (RulerData::Ruler* ruler = rulerAt(p)) {
        scale->grabbedRuler = ruler;
        controller().setState(kAmplitudeMoveRulerState);
        return true;
    }
    return SWWaitState::onMousePress(modifiers, p);
}

bool AmplitudeScaleWaitState::onMouseMove(int modifiers, QPoint p)
{
    if (scale->isInsideAxis(p) && rulerAt(p)) {
        // Over a ruler the ordinary hover is skipped, so the cursor mirrored in other views is
        // withdrawn here.
        scale->clearUICursor();
        scale->setPointerShape(rulerShape(*scale));
        return true;
    }
    return SWWaitState::onMouseMove(modifiers, p);
}

AmplitudeScaleMoveRulerState::AmplitudeScaleMoveRulerState(GuiControllerQt* controller, AmplitudeScale* scale)
    : ScaleWindowState(controller, scale)
    , scale(scale)
{
}

void AmplitudeScaleMoveRulerState::enterState()
{
    scale->setPointerShape(rulerShape(*scale));
    removing = false;
    valueAtEntry = scale->grabbedRuler ? scale->grabbedRuler->value : 0.0;
    ScaleSession* session = scale->scaleSession();
    // Announced before the first move changes the ruler, as the session takes its present state as
    // the one to restore.
    if (session && scale->grabbedRuler)
        session->rulerDragStarted(true);
}

bool AmplitudeScaleMoveRulerState::onMouseMove(int modifiers, QPoint p)
{
    (void)modifiers;
    RulerData::Ruler* ruler = scale->grabbedRuler;
    if (!ruler)
        return true;
    // Judged anew on each move: a ruler pulled off the axis and back again is kept, and only the
    // last position before release counts.
    removing = !scale->isInsideAxis(p);
    ruler->value = float(scale->valueAt(p));
    ruler->coordinates[size_t(scale->rulerAxisIndex())] = scale->axisCoordinate(p);
    return true;
}

void AmplitudeScaleMoveRulerState::exitState()
{
    RulerData::Ruler* ruler = scale->grabbedRuler;
    // Cleared before the early return below, so no exit leaves the scale holding a ruler.
    scale->grabbedRuler = nullptr;
    ScaleSession* session = scale->scaleSession();
    RulerData* rulers = session ? session->amplitudeRulers() : nullptr;
    if (!ruler || !rulers)
        return;
    // Worked out before removeRuler, as it reads the ruler. The exact comparison holds for an
    // unmoved ruler because both sides come from the same float.
    const bool changed = removing || double(ruler->value) != valueAtEntry;
    if (removing)
        rulers->removeRuler(ruler);
    else
        rulers->sortFreeRulers();
    if (changed)
        session->refreshWindows();
    // Reported even when the value is unchanged, so that each started drag is also ended.
    session->amplitudeRulerDragEnded();
}

FreqScaleWaitState::FreqScaleWaitState(GuiControllerQt* controller, FreqViewFrequencyScale* scale)
    : SWWaitState(controller, scale)
    , scale(scale)
{
}

RulerData::Ruler* FreqScaleWaitState::rulerAt(QPoint p) const
{
    return scale->rulerAt(p);
}

bool FreqScaleWaitState::onMousePress(int modifiers, QPoint p)
{
    if (RulerData::Ruler* ruler = rulerAt(p)) {
        scale->grabbedRuler = ruler;
        controller().setState(kFrequencyMoveRulerState);
        return true;
    }
    return SWWaitState::onMousePress(modifiers, p);
}

bool FreqScaleWaitState::onMouseMove(int modifiers, QPoint p)
{
    if (scale->isInsideAxis(p) && rulerAt(p)) {
        scale->clearUICursor();
        scale->setPointerShape(rulerShape(*scale));
        return true;
    }
    return SWWaitState::onMouseMove(modifiers, p);
}

FreqScaleMoveRulerState::FreqScaleMoveRulerState(GuiControllerQt* controller, FreqViewFrequencyScale* scale)
    : ScaleWindowState(controller, scale)
    , scale(scale)
{
}

void FreqScaleMoveRulerState::enterState()
{
    scale->setPointerShape(rulerShape(*scale));
    // The list is kept from entry to exit, so a removal acts on the list the drag began with.
    rulerList = scale->rulers();
    frequencyAtEntry = scale->grabbedRuler ? scale->grabbedRuler->value : 0.0;
    removing = false;
    FrequencyScaleSession* session = scale->frequencySession();
    if (session && scale->grabbedRuler)
        session->rulerDragStarted(false);
}

bool FreqScaleMoveRulerState::onMouseMove(int modifiers, QPoint p)
{
    (void)modifiers;
    RulerData::Ruler* ruler = scale->grabbedRuler;
    if (!ruler)
        return true;
    // Only rulers with a negative index can be dragged away; the others stay, even when released
    // outside the axis.
    removing = !scale->isInsideAxis(p) && ruler->index < 0;
    // Dragged rulers land on whole numbers: 440.6 becomes 441. The coordinate below still follows
    // the exact pointer position.
    const double f = std::round(scale->frequencyAt(p));
    scale->setHoverValueAt(p);
    if (FrequencyScaleSession* session = scale->frequencySession())
        session->statusbarChanged(scale);
    ruler->value = float(f);
    ruler->coordinates[size_t(scale->rulerAxisIndex())] = scale->axisCoordinate(p);
    // Comes after the new value is stored, since the session hands that value on to the linked
    // filter.
    if (FrequencyScaleSession* session = scale->frequencySession())
        session->frequencyRulerMoved(*ruler);
    return true;
}

void FreqScaleMoveRulerState::exitState()
{
    RulerData::Ruler* ruler = scale->grabbedRuler;
    FrequencyScaleSession* session = scale->frequencySession();
    if (ruler && rulerList && session) {
        // Evaluated before the removal, while the ruler can still be read. Rulers with an index of
        // 0 or more never cause a refresh here.
        const bool refresh = ruler->index < 0 && (removing || double(ruler->value) != frequencyAtEntry);
        if (removing)
            rulerList->removeRuler(ruler);
        if (refresh)
            session->refreshWindows();
    }
    scale->grabbedRuler = nullptr;
    rulerList = nullptr;
    // Sent whether or not a ruler was held, after grabbedRuler has been cleared.
    if (session)
        session->frequencyRulerDragEnded();
}

FreqViewTimeScaleWaitState::FreqViewTimeScaleWaitState(GuiControllerQt* controller, TimeScaleBase* scale)
    : SWWaitState(controller, scale)
    , scale(scale)
{
}

QPoint FreqViewTimeScaleWaitState::viewPosition(int modifiers, QPoint p) const
{
    // Converts to the view's coordinates: with a leading inset of 40, x = 100 on the scale is x =
    // 60 in the view. Upright scales and positions the scale does not offset pass unchanged.
    if (scale->isHorizontal() && scale->offsetsByLeadingInset(modifiers, p))
        p.rx() -= scale->leadingInset;
    return p;
}

bool FreqViewTimeScaleWaitState::onMousePress(int modifiers, QPoint p)
{
    RangedViewBase* view = scale->view();
    const QPoint at = viewPosition(modifiers, controller().pressPosition());
    if (view) {
        // The order sets the priority: a nearby selection edge wins over Ctrl, and Ctrl over
        // Shift. Each branch hands the drag to the view and leaves this scale in its wait state;
        // without a view, the press goes straight to the ordinary axis drag.
        if (view->isNearSelectionEdge(at)) {
            view->beginDragSelect(at, 2);
            return true;
        }
        if (modifiers & Qt::ControlModifier) {
            view->beginDragSelect(at, 0);
            return true;
        }
        if (modifiers & Qt::ShiftModifier) {
            view->beginDragSelect(at, 1);
            return true;
        }
    }
    return SWWaitState::onMousePress(modifiers, p);
}

bool FreqViewTimeScaleWaitState::onMouseMove(int modifiers, QPoint p)
{
    RangedViewBase* view = scale->view();
    // Near an edge the split shape replaces the hover: the session's hover frame becomes -1 and
    // the line disappears, and the base handler, which would set both again, is not reached.
    if (view && view->isNearSelectionEdge(viewPosition(modifiers, p))) {
        scale->setPointerShape(kSelectionEdgeShape);
        if (TimeScaleSession* session = scale->timeSession())
            session->setHoverFrame(-1);
        scale->clearHoverPosition();
        return true;
    }
    return SWWaitState::onMouseMove(modifiers, p);
}

} // namespace ScaleWindowStates
