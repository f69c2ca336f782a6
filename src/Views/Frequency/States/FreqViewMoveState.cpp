/*
 * Turns the pointer's place into a new frequency for the pressed harmonic. Entering opens an undo
 * frame on the installed slider editor, every mouse move goes through moveTo, and exiting closes
 * the frame. Control looks only at the harmonics of a reference slider; without it the snap mode
 * decides. The editor is fetched anew in each call, so with none installed the drag does nothing.
 */
#include "Views/Frequency/States/FreqViewMoveState.h"

#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <cmath>
#include <limits>

namespace FreqViewStates {

namespace {
// Modes 0 and 3 have no branch in moveTo, so they leave the pointer's frequency as it is.
constexpr int kSnapTempered = 1;
constexpr int kSnapPeak = 2;
// Harmonics farther than this from the pointer along the frequency axis are never chosen.
constexpr double kReferenceReach = 10000.0;
}

int FreqViewMoveState::effectiveSnapMode(int snapMode, int modifiers)
{
    if (!(modifiers & Qt::AltModifier))
        return snapMode;
    // Swaps 0 with 2 and 1 with 3: Alt makes an unsnapped drag seek peaks, and frees a tempered
    // one.
    static constexpr int kAlternate[] = { 2, 3, 0, 1 };
    return snapMode >= 0 && snapMode <= 3 ? kAlternate[snapMode] : 0;
}

int FreqViewMoveState::referenceSlider(int count, int target, int active, bool alt)
{
    // With -1 moveTo keeps the pointer's frequency, unsnapped.
    if (count < 2 || target < 0 || target >= count)
        return -1;
    if (count == 2)
        return 1 - target;
    if (alt && target > 0)
        return target - 1;
    // For target 2 of 4 sliders with slider 0 active this gives 0, while Alt has already returned
    // 1.
    if (active >= 0 && active < count && active != target)
        return active;
    return target == 0 ? 1 : target - 1;
}

FreqViewSliderEditor* FreqViewMoveState::editor() const
{
    return FreqViewSliderEditor::current();
}

void FreqViewMoveState::enterState()
{
    FreqViewSliderEditor* e = editor();
    if (!e)
        return;
    const PointerTarget& target = view().pointerTarget();
    m_entryFrequency = e->harmonicFrequency(view(), target.index, target.subKind);
    e->beginEdit(view());
}

void FreqViewMoveState::exitState()
{
    if (FreqViewSliderEditor* e = editor())
        e->endEdit(view(), 3);
}

bool FreqViewMoveState::onMouseMove(int modifiers, QPoint p)
{
    moveTo(modifiers, p);
    return true;
}

void FreqViewMoveState::moveTo(int modifiers, QPoint p)
{
    FreqViewSliderEditor* e = editor();
    if (!e)
        return;
    FrequencyView& v = view();
    const PointerTarget& target = v.pointerTarget();
    float f = float(v.frequencyAt(p));
    bool snap = false;
    if (modifiers & Qt::ControlModifier) {
        const int reference = referenceSlider(
            e->sliderCount(v), target.index, e->activeSlider(v), (modifiers & Qt::AltModifier) != 0);
        if (reference >= 0) {
            // The pointer's place along the axis as the axis counts it (from the bottom while
            // frequency runs up the view), as frequencyAt reads it.
            const double pointer
                = v.isFrequencyVertical() ? double(v.viewHeight() - 1 - p.y()) : double(p.x());
            double best = std::numeric_limits<double>::infinity();
            for (float h : e->harmonicFrequencies(v, reference)) {
                const double distance = std::abs(v.pixelOfFrequency(h) - pointer);
                // The strict comparison keeps the first of two equally near harmonics.
                if (distance <= kReferenceReach && distance < best) {
                    best = distance;
                    f = h;
                }
            }
        }
    } else {
        const int mode = effectiveSnapMode(session().options().snapMode, modifiers);
        if (mode == kSnapTempered) {
            snap = true;
        } else if (mode == kSnapPeak) {
            const float peak = e->spectralPeak(v, p, f);
            if (peak >= 1.0f)
                f = peak;
        }
    }
    const float present = e->harmonicFrequency(v, target.index, target.subKind);
    // In tempered mode f is still the raw pointer frequency here, because the setter does the
    // snapping.
    if (std::abs(double(f) - double(present)) >= 1e-6)
        e->setHarmonicFrequency(v, target.index, target.subKind, snap, f);
    e->relayoutLabels(v);
    v.requestRedraw();
    e->notifyChanged(v);
}

}
