/*
 * Keeps one slider edit open for the length of an edge drag: entering begins it, moves pass the
 * pointer's lateral fraction to the current editor, and leaving closes it. Without a current
 * editor moves are still consumed but change nothing.
 */
#include "Views/Frequency/States/ResizeSlider.h"

#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/States/RepositionSlider.h"
#include "Views/Frequency/View/FrequencyView.h"

namespace FreqViewStates {

void ResizeSlider::enterState()
{
    if (FreqViewSliderEditor* e = FreqViewSliderEditor::current())
        e->beginEdit(view());
}

void ResizeSlider::exitState()
{
    if (FreqViewSliderEditor* e = FreqViewSliderEditor::current()) {
        e->endEdit(view(), 5);
        e->endEdgeDrags(view());
    }
}

bool ResizeSlider::onMouseMove(int, QPoint p)
{
    if (FreqViewSliderEditor* e = FreqViewSliderEditor::current()) {
        e->dragEdge(view(), lateralFraction(view(), p));
        view().requestRedraw();
    }
    return true;
}

}
