/*
 * Turns a drag across the view into the strength of one filter band. enterState opens the undo
 * frame and applies the press position, each move applies the new one, and exitState closes the
 * frame. m_editing links the three, so that nothing is changed or closed when no edit was begun.
 */
#include "Views/Frequency/States/FilterStrengthSlider.h"

#include "Analysis/Display/ButtonPositions.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Core/Ui/CDPI.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/States/FreqViewFilterEditor.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <algorithm>
#include <cmath>

namespace FreqViewStates {

float FilterStrengthSlider::strengthAt(const ButtonPositions& scale, int v, double tolerance)
{
    // std::max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    const int clamped = std::clamp(v, scale.sliderStart, std::max(scale.sliderStart, scale.sliderEnd));
    // With the mark at 100 and a tolerance of 3.5, coordinates 97 to 103 give exactly 1.
    if (std::abs(clamped - scale.strengthOnePixel) <= tolerance)
        return 1.0f;
    return float(scale.getStrengthValue(clamped));
}

void FilterStrengthSlider::enterState()
{
    m_editing = false;
    FreqViewFilterEditor* editor = FreqViewFilterEditor::current();
    FrequencyFilterData* data = editor ? editor->filters(view()) : nullptr;
    const int index = view().pointerTarget().index;
    if (!data || index < 0 || index >= int(data->filters.size()))
        return;
    editor->beginEdit(view());
    m_editing = true;
    // Comes after beginEdit, so a press without a move already sets the strength and the undo
    // frame covers it.
    apply(controller().pressPosition());
}

void FilterStrengthSlider::exitState()
{
    if (m_editing)
        if (FreqViewFilterEditor* editor = FreqViewFilterEditor::current())
            editor->endEdit(view());
    m_editing = false;
    view().requestRedraw();
}

bool FilterStrengthSlider::onMouseMove(int, QPoint p)
{
    apply(p);
    return true;
}

void FilterStrengthSlider::apply(QPoint p)
{
    FreqViewFilterEditor* editor = FreqViewFilterEditor::current();
    FrequencyFilterData* data = editor ? editor->filters(view()) : nullptr;
    const int index = view().pointerTarget().index;
    if (!m_editing || !data || index < 0 || index >= int(data->filters.size()))
        return;
    const FreqViewFilterGeometry geometry(view());
    if (!geometry.buttons().hasSlider())
        return;
    data->filters[size_t(index)].strength
        = strengthAt(geometry.buttons(), geometry.strengthCoordinate(p), 3.5 * CDPI::uiScaleFactor);
    view().requestRedraw();
    editor->filtersChanged(view());
}

}
