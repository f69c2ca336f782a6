#include "Views/Frequency/Input/FreqViewWaitState.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Input/TimeAxisOps.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <QWheelEvent>

#include <cmath>

namespace FreqViewStates {

double FreqViewWaitState::hitTolerance()
{
    return 3.5 * CDPI::uiScaleFactor;
}

void FreqViewWaitState::enterState()
{
    view().pointerTarget().clear();
}

int FreqViewWaitState::classify(int modifiers, QPoint p)
{
    PointerTarget& target = view().pointerTarget();
    target.clear();
    const double t = hitTolerance();
    const int marker = view().markerAt(p, int(std::round(2.0 * t)));
    if (marker >= 0) {
        target.kind = PointerTarget::kFileMarker;
        target.index = marker;
        return target.kind;
    }
    const int coordinate = timeCoordinate(p);
    if (coordinate < t || coordinate > timeAxisLength() - 1 - t)
        return target.kind;
    if (FreqViewSliderEditor* sliders = FreqViewSliderEditor::current();
        sliders && sliders->sliderCount(view()) > 0 && sliders->hitTest(view(), p, target)) {
        const bool edge
            = target.kind == PointerTarget::kSliderStartEdge || target.kind == PointerTarget::kSliderEndEdge;
        if (edge && TimeAxisOps::controlHeld(modifiers))
            target.clear();
        return target.kind;
    }
    if (!TimeAxisOps::controlHeld(modifiers) && view().isNearSelectionEdge(p))
        target.kind = PointerTarget::kSelectionEdge;
    return target.kind;
}

int FreqViewWaitState::sliderStateFor(int kind)
{
    switch (kind) {
    case PointerTarget::kSliderLine:
        return kSliderFrequency;
    case PointerTarget::kSliderStartEdge:
    case PointerTarget::kSliderEndEdge:
        return kResizeSlider;
    case PointerTarget::kSliderGrip:
        return kRepositionSlider;
    case PointerTarget::kSliderOvertoneHandle:
        return kOvertoneLimit;
    case PointerTarget::kSliderUndertoneHandle:
        return kUndertoneLimit;
    default:
        return -1;
    }
}

bool FreqViewWaitState::onMouseMove(int modifiers, QPoint p)
{
    session().setHoverFrame(-1);
    const int kind = classify(modifiers, p);
    view().hoverChanged();
    const int flags
        = (kind == PointerTarget::kNothing || kind == 1 || kind == PointerTarget::kFileMarker) ? 3 : 0;
    if (flags == 0) {
        view().clearHover();
        return true;
    }
    if (!session().options().enableHoverCursor && view().isSpectrogramView())
        return true;
    view().setHoverPosition(p, (flags & 1) != 0, (flags & 2) != 0, true);
    return true;
}

bool FreqViewWaitState::onMousePress(int modifiers, QPoint p)
{
    const int kind = classify(modifiers, p);
    if (kind == PointerTarget::kFileMarker) {
        // No state is registered for a press on a marker: consumed without effect.
        controller().setState(18);
        return true;
    }
    GuiControllerQt& owner = controller();
    if (const int sliderState = sliderStateFor(kind); sliderState >= 0) {
        owner.setState(unsigned(sliderState));
        return true;
    }
    if (!view().isSpectrogramView()) {
        if (view().tracesSpectrum())
            owner.setState(kTraceSpectrum);
        return true;
    }
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool control = TimeAxisOps::controlHeld(modifiers);
    if (shift) {
        FrequencyViewSession& s = session();
        const FreqViewRequestRecord& record = s.freqViewModelInput();
        const int32_t frame = record.frameAtColumn(timeCoordinate(p));
        const int32_t cursor = s.playbackCursorFrame();
        const FrameRange range = cursor <= frame ? FrameRange(cursor, frame) : FrameRange(frame, cursor);
        s.setSelection(range, 0, 0, true);
        owner.setState(kModifyDragSelect);
    } else if (kind == PointerTarget::kSelectionEdge && !control) {
        owner.setState(kModifyDragSelect);
    } else if (control || !session().lockSelection()) {
        owner.setState(kEnterDragSelect);
    } else {
        owner.setState(kMoveCursor);
    }
    return true;
}

bool FreqViewWaitState::onMouseRelease(int modifiers, QPoint p)
{
    if (!TimeAxisOps::controlHeld(modifiers) && view().isSpectrogramView())
        TimeAxisOps::placeCursor(*this, timeCoordinate(p), modifiers, true, false);
    classify(modifiers, p);
    return true;
}

bool FreqViewWaitState::onWheel(int modifiers, int delta, QPoint p)
{
    if (modifiers & Qt::ShiftModifier) {
        const double seconds = view().timeMapping().pixelToValue(timeCoordinate(p));
        session().zoomTime(seconds, delta, false);
        return true;
    }
    QEvent* event = controller().currentEvent();
    if (!event || event->type() != QEvent::Wheel)
        return true;
    view().wheel(static_cast<QWheelEvent*>(event));
    return true;
}

bool FreqViewWaitState::onKey(int, int, int)
{
    return true;
}

bool FreqViewWaitState::onLeave()
{
    view().resetHoverReadout(true);
    return true;
}

}
