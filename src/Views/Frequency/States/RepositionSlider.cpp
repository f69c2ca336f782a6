/*
 * Turns a drag on a slider's grip into a move across the frequency axis or along it. Entering
 * resets the choice and highlights the slider, moves are counted before being classified, and
 * leaving removes the marks and closes the edit. The slider is always the one in the view's
 * pointer target, so that target must stay the same from entry to exit.
 */
#include "Views/Frequency/States/RepositionSlider.h"

#include "Core/Ui/CDPI.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <cmath>
#include <cstdlib>

namespace FreqViewStates {

namespace {
constexpr int kCountedMoves = 6;
}

// The result is not clamped: a pointer dragged outside the view gives less than 0 or more than 1.
// A view without extent gives 0 instead of a division by zero.
float lateralFraction(FrequencyView& view, QPoint p)
{
    if (view.isFrequencyVertical())
        return view.viewWidth() > 0 ? float(p.x()) / float(view.viewWidth()) : 0.0f;
    return view.viewHeight() > 0 ? float(p.y()) / float(view.viewHeight()) : 0.0f;
}

int RepositionSlider::gripOffset()
{
    return int(std::lround(38.0 * CDPI::uiScaleFactor));
}

// One distance must be at least three times the other: 30 across and 10 along is lateral, 20 and
// 10 stays undecided. Equal distances, 0 and 0 included, count as lateral.
int RepositionSlider::decide(int dx, int df)
{
    if (dx == df || (dx > df && dx >= 3 * df))
        return kLateral;
    if (df > dx && df >= 3 * dx)
        return kFrequency;
    return kUndecided;
}

void RepositionSlider::enterState()
{
    m_mode = kUndecided;
    m_moves = 0;
    FreqViewSliderEditor* e = editor();
    if (!e)
        return;
    const int slider = view().pointerTarget().index;
    m_entryFundamental = e->fundamental(view(), slider);
    m_entryCentre = e->lateralCentre(view(), slider);
    FreqViewMoveState::enterState();
    e->setDragMark(view(), slider, FreqViewSliderEditor::kDragMark);
    e->setHighlight(view(), slider, FreqViewSliderEditor::kDragHighlight, true);
    view().requestRedraw();
}

void RepositionSlider::exitState()
{
    FreqViewSliderEditor* e = editor();
    if (!e)
        return;
    const int slider = view().pointerTarget().index;
    e->setDragMark(view(), slider, 0);
    e->setHighlight(view(), slider, FreqViewSliderEditor::kDragHighlight, false);
    // A drag that ends undecided closes with kind 3, like a frequency drag.
    e->endEdit(view(), m_mode == kLateral ? 4 : 3);
    view().requestRedraw();
}

bool RepositionSlider::onMouseMove(int modifiers, QPoint p)
{
    FreqViewSliderEditor* e = editor();
    if (!e)
        return true;
    FrequencyView& v = view();
    const bool vertical = v.isFrequencyVertical();
    const QPoint press = controller().pressPosition();
    const int df = std::abs(vertical ? p.y() - press.y() : p.x() - press.x());
    const int dx = std::abs(vertical ? p.x() - press.x() : p.y() - press.y());
    if (m_mode == kUndecided) {
        if (m_moves < kCountedMoves) {
            ++m_moves;
            return true;
        }
        // Distances run from the press, not from the previous move, so an undecided drag is tried
        // again on each move; once decided, the mode holds until the state is entered again.
        m_mode = decide(dx, df);
    }
    if (m_mode == kLateral) {
        e->setLateralCentre(v, v.pointerTarget().index, lateralFraction(v, p));
        e->relayoutLabels(v);
        v.requestRedraw();
    } else if (m_mode == kFrequency) {
        const QPoint onLine
            = vertical ? QPoint(p.x(), p.y() - gripOffset()) : QPoint(p.x() + gripOffset(), p.y());
        moveTo(modifiers, onLine);
    }
    return true;
}

}
