/*
 * Drags either limit handle of a slider, with m_overtone choosing the handle, the highlight bit
 * and the undo kind. Each move steps back from the handle to its line, reads the frequency there,
 * holds it on the right side of the fundamental and hands it to the slider editor. Entry opens the
 * undo frame and sets the highlight; exit clears the highlight and the shown value before closing
 * the frame.
 */
#include "Views/Frequency/States/MoveLimitState.h"

#include "Core/Ui/CDPI.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <algorithm>
#include <cmath>

namespace FreqViewStates {

namespace {
// The handle's slider: the pointer target's, else the active slider.
int handleSlider(FreqViewSliderEditor& e, FrequencyView& view)
{
    const int target = view.pointerTarget().index;
    return target >= 0 ? target : e.activeSlider(view);
}
}

MoveLimitState::MoveLimitState(GuiControllerQt* controller, FrequencyView* view, bool overtone)
    : FreqViewState(controller, view)
    , m_overtone(overtone)
{
}

int MoveLimitState::handleOffset()
{
    return int(std::lround(15.0 * CDPI::uiScaleFactor));
}

void MoveLimitState::enterState()
{
    FreqViewSliderEditor* e = FreqViewSliderEditor::current();
    if (!e)
        return;
    const int slider = handleSlider(*e, view());
    e->beginEdit(view());
    // Gives currentLimit the stored limit before the first move arrives.
    m_limit = m_overtone ? e->overtoneLimit(view(), slider) : e->undertoneLimit(view(), slider);
    e->setHighlight(view(), slider,
        m_overtone ? FreqViewSliderEditor::kOvertoneHighlight : FreqViewSliderEditor::kUndertoneHighlight,
        true);
    view().requestRedraw();
}

void MoveLimitState::exitState()
{
    FreqViewSliderEditor* e = FreqViewSliderEditor::current();
    if (!e)
        return;
    e->setHighlight(view(), handleSlider(*e, view()),
        m_overtone ? FreqViewSliderEditor::kOvertoneHighlight : FreqViewSliderEditor::kUndertoneHighlight,
        false);
    e->setLimitDragValue(view(), 0.0f);
    e->endEdit(view(), m_overtone ? 7 : 8);
}

bool MoveLimitState::onMouseMove(int, QPoint p)
{
    FreqViewSliderEditor* e = FreqViewSliderEditor::current();
    if (!e)
        return true;
    FrequencyView& v = view();
    const int slider = handleSlider(*e, v);
    if (slider < 0)
        return true;
    // Towards lower frequencies for the overtone handle, higher for the undertone handle.
    const int offset = handleOffset();
    // With an offset of 15 on a vertical axis, a pointer at y 100 is read at 115 for the overtone
    // handle and at 85 for the undertone one.
    const QPoint at = v.isFrequencyVertical() ? QPoint(p.x(), p.y() + (m_overtone ? offset : -offset))
                                              : QPoint(p.x() + (m_overtone ? -offset : offset), p.y());
    const float fundamental = e->fundamental(v, slider);
    const float f = float(v.frequencyAt(at));
    if (m_overtone) {
        // With a fundamental of 440 Hz, a reading of 300 is held at 440, which means no overtones;
        // the undertone branch mirrors this for readings above it.
        m_limit = std::max(f, fundamental);
        e->setOvertoneLimit(v, slider, m_limit);
    } else {
        m_limit = std::min(f, fundamental);
        e->setUndertoneLimit(v, slider, m_limit);
    }
    e->setLimitDragValue(v, m_limit);
    v.requestRedraw();
    return true;
}

}
