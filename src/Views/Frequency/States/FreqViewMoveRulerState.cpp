/*
 * Finds the ruler under the pointer and drags it along the frequency axis. hitTest records list
 * and index in the pointer target; enterState opens an undo frame if they name a ruler,
 * onMouseMove looks the ruler up again and sets its value, snapped if asked, and exitState closes
 * the frame. Without an editor or a ruler the drag changes nothing.
 */
#include "Views/Frequency/States/FreqViewMoveRulerState.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/States/FreqViewMoveState.h"
#include "Views/Frequency/States/FreqViewRulerEditor.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewSession.h"
#include "Views/Frequency/View/PointerTarget.h"

#include <algorithm>
#include <cmath>

namespace FreqViewStates {

namespace {
constexpr int kSnapTempered = 1;
constexpr int kSnapPeak = 2;

// The view pixel of f along the frequency axis (y when it runs vertically).
int viewPixel(FrequencyView& view, const FreqViewFilterGeometry& geometry, double f)
{
    // The reverse of axisCoordinate: with height 200, coordinate 0 on a vertical axis is y = 199.
    const int c = int(std::lround(geometry.coordinateOfFrequency(f)));
    return view.isFrequencyVertical() ? view.viewHeight() - 1 - c : c;
}

RulerData::Ruler* targetRuler(RulerData& rulers, const PointerTarget& target)
{
    if (target.kind != PointerTarget::kRuler && target.kind != PointerTarget::kRulerFilterPoint)
        return nullptr;
    // Goes by list and index, since a stored pointer would dangle if the vector reallocated.
    std::vector<RulerData::Ruler>& list = target.subKind == 0 ? rulers.boundRulers : rulers.freeRulers;
    return target.index >= 0 && target.index < int(list.size()) ? &list[size_t(target.index)] : nullptr;
}
}

int FreqViewMoveRulerState::rulerSlot(FrequencyView& view)
{
    // Keeps the slot within 0 to 2, as it indexes each ruler's coordinates.
    return std::clamp(view.axisIndex(), 0, 2);
}

bool FreqViewMoveRulerState::hitTest(FrequencyView& view, RulerData& rulers, QPoint p, PointerTarget& target)
{
    const FreqViewFilterGeometry geometry(view);
    const int slot = rulerSlot(view);
    // Pixels are refreshed from the values first, because a zoom or resize makes the stored ones
    // stale for the search below.
    for (std::vector<RulerData::Ruler>* list : { &rulers.boundRulers, &rulers.freeRulers })
        for (RulerData::Ruler& ruler : *list)
            ruler.coordinates[size_t(slot)] = viewPixel(view, geometry, ruler.value);
    RulerData::Ruler* found = rulers.findNearestRuler(view.isFrequencyVertical() ? p.y() : p.x(), slot);
    if (!found)
        return false;
    // The address tells which list holds the ruler; subKind 0 or 1 lets targetRuler pick the same
    // list later.
    const bool bound
        = found >= rulers.boundRulers.data() && found < rulers.boundRulers.data() + rulers.boundRulers.size();
    target.kind = PointerTarget::kRuler;
    // A ruler that follows a tone filter shows that filter's level as a point across the axis of
    // a drawn spectrum.
    if (bound && found->index >= 0 && found->level > RulerData::kNoLevel && !view.isSpectrogramView()) {
        const double level = view.intensityMapping().valueToPixel(found->level);
        const double across = view.isFrequencyVertical() ? p.x() : p.y();
        if (std::abs(level - across) <= 2.0 * RulerData::hitTolerance())
            target.kind = PointerTarget::kRulerFilterPoint;
    }
    target.subKind = bound ? 0 : 1;
    target.index = int(found - (bound ? rulers.boundRulers.data() : rulers.freeRulers.data()));
    target.object = found;
    return true;
}

void FreqViewMoveRulerState::enterState()
{
    view().setPointerShape(view().isTimeAxisHorizontal() ? 1 : 2);
    m_editing = false;
    FreqViewRulerEditor* editor = FreqViewRulerEditor::current();
    RulerData* rulers = editor ? editor->rulers(view()) : nullptr;
    if (!rulers || !targetRuler(*rulers, view().pointerTarget()))
        return;
    editor->beginEdit(view());
    m_editing = true;
}

void FreqViewMoveRulerState::exitState()
{
    if (m_editing)
        if (FreqViewRulerEditor* editor = FreqViewRulerEditor::current())
            editor->endEdit(view());
    m_editing = false;
}

bool FreqViewMoveRulerState::onMouseMove(int modifiers, QPoint p)
{
    FreqViewRulerEditor* editor = FreqViewRulerEditor::current();
    RulerData* rulers = editor ? editor->rulers(view()) : nullptr;
    RulerData::Ruler* ruler = rulers && m_editing ? targetRuler(*rulers, view().pointerTarget()) : nullptr;
    if (!ruler)
        return true;
    FrequencyView& v = view();
    float f = float(v.frequencyAt(p));
    // Worked out for each move, so a modifier key pressed or released during the drag takes effect
    // at the next one.
    const int mode = FreqViewMoveState::effectiveSnapMode(session().options().snapMode, modifiers);
    if (mode == kSnapPeak) {
        if (FreqViewSliderEditor* sliders = FreqViewSliderEditor::current()) {
            const float peak = sliders->spectralPeak(v, p, f);
            // With a result below 1 the pointer's own frequency stays.
            if (peak >= 1.0f)
                f = peak;
        }
    } else if (mode == kSnapTempered && f > 0.0f) {
        // Tempered steps are frequency ratios, so 0 has no nearest step; the test above keeps it
        // out.
        f = float(FrequencyConverter::getInstance().getNearestTemperedFrequency(f));
    }
    ruler->value = f;
    // Holds the pointer's pixel even when the value was snapped; the next hitTest derives it from
    // the value.
    ruler->coordinates[size_t(rulerSlot(v))] = v.isFrequencyVertical() ? p.y() : p.x();
    // subKind 0 is a bound ruler; moving a free one sends no rulerMoved notice.
    if (v.pointerTarget().subKind == 0)
        editor->rulerMoved(v, v.pointerTarget().index);
    v.requestRedraw();
    return true;
}

}
