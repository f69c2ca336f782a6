/*
 * Decides what lies under the pointer and turns presses, keys, wheel steps and double clicks into
 * state changes or immediate actions. Moves, presses and releases run classify, which writes its
 * result into the view's pointer target; the state entered by a press can find there what was hit,
 * so classification has to come before setState. Filter bands, rulers, sliders and tones are
 * reached through current() pointers that may be null, in which case that part is skipped. Filter
 * and slider edits made here sit between beginEdit and endEdit, followed by a change notice and a
 * redraw.
 */
#include "Views/Frequency/Input/FreqViewWaitState.h"

#include "Analysis/Filters/FilterHandles.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Core/Ui/CDPI.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/FreqViewTimeStates.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Input/TimeAxisOps.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/States/FreqViewFilterEditor.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/States/FreqViewMoveRulerState.h"
#include "Views/Frequency/States/FreqViewRulerEditor.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/States/FreqViewTonePlayer.h"
#include "Views/Frequency/States/RepositionSlider.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace FreqViewStates {

// In pixels, scaled with the display: 3.5 at a scale factor of 1 and 7 at 2.
double FreqViewWaitState::hitTolerance()
{
    return 3.5 * CDPI::uiScaleFactor;
}

// The target of the finished drag is dropped, so its index and object pointer are not taken for a
// fresh hit.
void FreqViewWaitState::enterState()
{
    view().pointerTarget().clear();
}

void FreqViewWaitState::exitState()
{
    view().endSliderHighlight(false);
}

// Fills the view's shared target and sets the pointer shape to match. Code that only wants to
// probe a position calls classifyTarget with a target of its own.
int FreqViewWaitState::classify(int modifiers, QPoint p)
{
    PointerTarget& target = view().pointerTarget();
    view().hoverSliders(p);
    classifyTarget(modifiers, p, target);
    view().setPointerShape(pointerShapeFor(target, view().isFrequencyVertical()));
    return target.kind;
}

// The order of the tests is the priority where things overlap: filter band, ruler, file marker,
// slider, selection edge. The first hit returns. Apart from the target passed in, nothing is
// recorded here.
void FreqViewWaitState::classifyTarget(int modifiers, QPoint p, PointerTarget& target)
{
    target.clear();
    const double t = hitTolerance();
    if (FreqViewFilterEditor* filters = FreqViewFilterEditor::current()) {
        FrequencyFilterData* data = filters->filters(view());
        FrequencyFilter* band = nullptr;
        const int part
            = data && !data->filters.empty() ? FreqViewFilterGeometry(view()).hitTest(*data, p, band) : 0;
        if (part != FilterHandles::Nothing && band) {
            target.kind = PointerTarget::kFilterBand;
            target.subKind = part;
            // The band points into the filters vector, so the subtraction gives its position, 3
            // for the fourth band. The object pointer stored below holds only until the vector is
            // reallocated or an element is removed.
            target.index = int(band - data->filters.data());
            target.object = band;
            return;
        }
    }
    if (FreqViewRulerEditor* rulers = FreqViewRulerEditor::current())
        if (RulerData* data = rulers->rulers(view());
            data && FreqViewMoveRulerState::hitTest(view(), *data, p, target))
            return;
    // Markers get twice the usual tolerance: 7 pixels at scale 1, 14 at scale 2.
    const int marker = view().markerAt(p, int(std::round(2.0 * t)));
    if (marker >= 0) {
        target.kind = PointerTarget::kFileMarker;
        target.index = marker;
        return;
    }
    const int coordinate = timeCoordinate(p);
    // Sliders and selection edges are not hit close to either end of the time axis. With a
    // tolerance of 3.5 and a length of 800, coordinates 4 to 795 pass. Bands, rulers and markers
    // were tested before this and are not limited by it.
    if (coordinate < t || coordinate > timeAxisLength() - 1 - t)
        return;
    if (FreqViewSliderEditor* sliders = FreqViewSliderEditor::current();
        sliders && sliders->sliderCount(view()) > 0 && sliders->hitTest(view(), p, target)) {
        const bool edge
            = target.kind == PointerTarget::kSliderStartEdge || target.kind == PointerTarget::kSliderEndEdge;
        // Control over a slider's start or end edge leaves the target empty, so a Control press
        // there in a spectrogram starts a new selection instead of resizing the slider.
        if (edge && TimeAxisOps::controlHeld(modifiers))
            target.clear();
        return;
    }
    if (!TimeAxisOps::controlHeld(modifiers) && view().isNearSelectionEdge(p))
        target.kind = PointerTarget::kSelectionEdge;
}

// Turning the frequency axis swaps shapes 1 and 2 and also 4 and 5; shapes 0, 10 and 11 do not
// depend on the orientation.
int FreqViewWaitState::pointerShapeFor(const PointerTarget& target, bool frequencyVertical)
{
    const int alongFrequency = frequencyVertical ? 1 : 2;
    const int acrossFrequency = frequencyVertical ? 2 : 1;
    switch (target.kind) {
    case PointerTarget::kSliderBody:
        return 10;
    case PointerTarget::kSliderLine:
    case PointerTarget::kSliderOvertoneHandle:
    case PointerTarget::kSliderUndertoneHandle:
    case PointerTarget::kRuler:
        return alongFrequency;
    case PointerTarget::kSliderStartEdge:
    case PointerTarget::kSliderEndEdge:
        return acrossFrequency;
    case PointerTarget::kSliderGrip:
    case PointerTarget::kRulerFilterPoint:
    case PointerTarget::kFileMarker:
        return 11;
    case PointerTarget::kSelectionEdge:
        // Time runs horizontally exactly when frequency runs vertically.
        return frequencyVertical ? 5 : 4;
    case PointerTarget::kFilterBand:
        // The range test relies on the order of the FilterHandles values: a part placed between
        // UpperEdge and WideControl gets the frequency shape too.
        if (target.subKind >= FilterHandles::UpperEdge && target.subKind <= FilterHandles::WideControl)
            return alongFrequency;
        return target.subKind == FilterHandles::StrengthSlider ? acrossFrequency : 10;
    default:
        return 0;
    }
}

// Works on the band recorded in the pointer target, so classify must have run. Without an editor
// or filter data, or with an index outside the list, it returns before the edit begins.
void FreqViewWaitState::pressFilterControl(int part)
{
    FreqViewFilterEditor* editor = FreqViewFilterEditor::current();
    FrequencyFilterData* data = editor ? editor->filters(view()) : nullptr;
    const int index = view().pointerTarget().index;
    if (!data || index < 0 || index >= int(data->filters.size()))
        return;
    editor->beginEdit(view());
    FrequencyFilter& band = data->filters[size_t(index)];
    // The band must be made current first, because deleting, the inclusive switch and solo take no
    // band argument.
    data->setCurrentFilter(&band, part, false);
    switch (part) {
    case FilterHandles::DeleteControl:
        data->deleteCurrentFilter();
        // The recorded index and object refer to the removed band, so the target is emptied with
        // it. The band reference above must not be used after the deletion either.
        view().pointerTarget().clear();
        break;
    case FilterHandles::InclusiveControl:
        data->setInclusive(true);
        break;
    case FilterHandles::ExclusiveControl:
        data->setInclusive(false);
        break;
    case FilterHandles::EnableControl:
        band.enabled = !band.enabled;
        // The enabled field is written directly, so the summary over the bands has to be refreshed
        // by hand.
        data->updateHasEnabledFilters();
        break;
    case FilterHandles::SoloControl:
        data->toggleSolo();
        break;
    default:
        break;
    }
    editor->endEdit(view());
    editor->filtersChanged(view());
    view().requestRedraw();
}

// Gives -1 for kinds that have no slider drag state. The slider body is among them, because its
// press depends on the Control key and is handled by pressSliderBody.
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
    view().setSlidersHighlighted(true, kind == PointerTarget::kNothing);
    view().hoverChanged();
    if (FreqViewFilterEditor* filters = FreqViewFilterEditor::current()) {
        FrequencyFilterData* data = filters->filters(view());
        // Over a band the hover cursor gives way to the highlight of the band and part under the
        // pointer.
        if (data && kind == PointerTarget::kFilterBand) {
            const PointerTarget& target = view().pointerTarget();
            data->setCurrentFilter(&data->filters[size_t(target.index)], target.subKind, false);
            view().clearHover();
            view().requestRedraw();
            return true;
        }
        // Something must still be highlighted before it is reset, which spares a redraw on each
        // move over empty ground.
        if (data && (data->hoveredFilter || data->hoveredPart != 0)) {
            data->setCurrentFilter(nullptr, 0, false);
            view().requestRedraw();
        }
    }
    // Bit 1 becomes the first flag of setHoverPosition and bit 2 the second: a ruler passes 2, so
    // only the second is set, and empty ground passes 3, so both are. Zero clears the hover.
    int flags = 0;
    if (kind == PointerTarget::kNothing || kind == 1 || kind == PointerTarget::kFileMarker)
        flags = 3;
    else if (kind == PointerTarget::kRuler)
        flags = 2;
    else if (kind == PointerTarget::kRulerFilterPoint)
        flags = 1;
    if (flags == 0) {
        view().clearHover();
        return true;
    }
    // The commands at the pointer read its frequency, whether the hover cursor shows or not.
    session().setHoverFrequency(view().frequencyAt(p));
    // The option holds back the hover cursor only in a spectrogram; other views go on to show it.
    if (!session().options().enableHoverCursor && view().isSpectrogramView())
        return true;
    view().setHoverPosition(p, (flags & 1) != 0, (flags & 2) != 0, true);
    return true;
}

// The target is worked out afresh, since the modifiers may have changed after the last move, and
// Control changes what counts as a hit.
bool FreqViewWaitState::onMousePress(int modifiers, QPoint p)
{
    const int kind = classify(modifiers, p);
    if (kind == PointerTarget::kFileMarker) {
        // No state is registered for a press on a marker: consumed without effect.
        controller().setState(18);
        return true;
    }
    GuiControllerQt& owner = controller();
    if (kind == PointerTarget::kSliderBody) {
        pressSliderBody(modifiers);
        return true;
    }
    if (const int sliderState = sliderStateFor(kind); sliderState >= 0) {
        owner.setState(unsigned(sliderState));
        return true;
    }
    if (kind == PointerTarget::kFilterBand) {
        const int part = view().pointerTarget().subKind;
        if (part == FilterHandles::StrengthSlider) {
            owner.setState(kFilterStrength);
            return true;
        }
        // The comparison relies on DeleteControl coming before the other button parts. A button
        // acts at once, and the modify state is entered afterwards just as for the band's other
        // parts.
        if (part >= FilterHandles::DeleteControl)
            pressFilterControl(part);
        owner.setState(kModifyFilter);
        return true;
    }
    if (kind == PointerTarget::kRuler || kind == PointerTarget::kRulerFilterPoint) {
        owner.setState(kind == PointerTarget::kRuler ? kMoveRuler : kMoveEnvelopePoint);
        return true;
    }
    // Time selection and cursor dragging belong to the spectrogram; another view either traces the
    // spectrum or consumes the press.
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
        // Shift selects from the playback cursor to the press, in either direction: cursor 5000
        // and press 3000 give 3000 to 5000. The selection must be set before the state change,
        // because the modify drag's enterState reads it to choose the edge; here it grabs 3000 and
        // anchors 5000.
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

// With Control held, or outside a spectrogram, no cursor is placed and the pointer is only
// classified again.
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
        const int along = timeCoordinate(p);
        // The pixel and the time value under it are both passed, so the zoom knows which value
        // lies at the pointer.
        session().zoomTime(delta, along, false, view().timeMapping().pixelToValue(along));
        return true;
    }
    QEvent* event = controller().currentEvent();
    // The type check is what makes the cast to QWheelEvent below valid.
    if (!event || event->type() != QEvent::Wheel)
        return true;
    view().wheel(static_cast<QWheelEvent*>(event));
    return true;
}

bool FreqViewWaitState::onKey(int key, int, int)
{
    // The arrows are read relative to the frequency axis. With frequency vertical, Left passes
    // true and false to stepActive, a step across towards the previous one, and Up passes false
    // and true, a step upwards in frequency.
    const bool vertical = view().isFrequencyVertical();
    const bool acrossNext = key == (vertical ? Qt::Key_Right : Qt::Key_Down);
    const bool acrossPrevious = key == (vertical ? Qt::Key_Left : Qt::Key_Up);
    const bool alongUp = key == (vertical ? Qt::Key_Up : Qt::Key_Right);
    const bool alongDown = key == (vertical ? Qt::Key_Down : Qt::Key_Left);
    // The controller hands key releases here too: only a press steps.
    const QEvent* event = controller().currentEvent();
    if (!(acrossNext || acrossPrevious || alongUp || alongDown)
        || (event && event->type() != QEvent::KeyPress))
        return true;
    if (FreqViewTonePlayer* player = FreqViewTonePlayer::current()) {
        player->stepActive(view(), acrossNext || acrossPrevious, acrossNext || alongUp);
        view().holdTone();
        view().requestRedraw();
    }
    return true;
}

// Reads the slider from the view's pointer target, so callers must fill that first. Control
// toggles a held tone and stays in the current state; a plain press goes to the play state.
void FreqViewWaitState::pressSliderBody(int modifiers)
{
    const PointerTarget& target = view().pointerTarget();
    if (TimeAxisOps::controlHeld(modifiers)) {
        if (FreqViewTonePlayer* player = FreqViewTonePlayer::current()) {
            player->toggleHeldTone(view(), target.index, target.subKind);
            view().requestRedraw();
        }
        return;
    }
    controller().setState(kPlayFocus);
}

bool FreqViewWaitState::onMouseDoubleClick(int modifiers, QPoint p)
{
    FreqViewSliderEditor* sliders = FreqViewSliderEditor::current();
    if (!sliders)
        return true;
    FrequencyView& v = view();
    PointerTarget hit;
    if (sliders->sliderCount(v) > 0 && sliders->hitTest(v, p, hit)) {
        // The hit was made on a local target; it is copied to the view because pressSliderBody
        // reads it there.
        v.pointerTarget() = hit;
        switch (hit.kind) {
        case PointerTarget::kSliderBody:
            pressSliderBody(modifiers);
            break;
        case PointerTarget::kSliderLine:
            controller().setState(kSliderFrequency);
            break;
        case PointerTarget::kSliderOvertoneHandle:
        case PointerTarget::kSliderUndertoneHandle: {
            const bool overtone = hit.kind == PointerTarget::kSliderOvertoneHandle;
            sliders->beginEdit(v);
            if (overtone)
                sliders->resetOvertoneLimit(v, hit.index);
            else
                sliders->resetUndertoneLimit(v, hit.index);
            sliders->endEdit(v, overtone ? 7 : 8);
            sliders->notifyChanged(v);
            v.requestRedraw();
            break;
        }
        // Edges and the grip have no double click action, but the click is still consumed and does
        // not reach the code that moves a slider.
        default:
            break;
        }
        return true;
    }
    // The second click on a band or a ruler belongs to them: it moves no slider.
    PointerTarget under;
    classifyTarget(modifiers, p, under);
    if (TimeAxisOps::controlHeld(modifiers) || under.kind == PointerTarget::kFilterBand
        || under.kind == PointerTarget::kRuler || under.kind == PointerTarget::kRulerFilterPoint)
        return true;
    const int slider = sliders->sliderAtFraction(v, lateralFraction(v, p));
    if (slider < 0)
        return true;
    sliders->beginEdit(v);
    // Frequencies under 1 are raised to 1, so a click read as 0.2 sets 1.0.
    sliders->setHarmonicFrequency(
        v, slider, 0, session().options().snapMode == 1, float(std::max(1.0, v.frequencyAt(p))));
    sliders->endEdit(v, 3);
    // Labels are laid out again before the notice goes out, so listeners meet the new layout.
    sliders->relayoutLabels(v);
    sliders->notifyChanged(v);
    v.requestRedraw();
    return true;
}

bool FreqViewWaitState::onLeave()
{
    view().resetHoverReadout(true);
    view().endSliderHighlight(true);
    view().clearHighlight();
    return true;
}

}
