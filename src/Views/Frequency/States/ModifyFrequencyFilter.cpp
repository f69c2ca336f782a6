/*
 * Moves filter bands in pixels along the frequency axis and converts the results back to
 * frequencies, so a band dragged by its edge keeps its drawn width even where equal pixels are not
 * equal hertz. Entry measures the target band and opens the undo frame; moves change the
 * document's filters directly and report each change; exit closes the frame. The band is looked up
 * again by the press target's index on each move, not held as a pointer.
 */
#include "Views/Frequency/States/ModifyFrequencyFilter.h"

#include "Analysis/Filters/FilterHandles.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Input/TimeAxisOps.h"
#include "Views/Frequency/States/FreqViewFilterEditor.h"
#include "Views/Frequency/States/FreqViewFilterGeometry.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <algorithm>
#include <cmath>

namespace FreqViewStates {

namespace {
// Band edges never go below 0 Hz.
float edge(double f)
{
    return float(std::max(0.0, f));
}
}

FrequencyFilter* ModifyFrequencyFilter::band()
{
    FreqViewFilterEditor* editor = FreqViewFilterEditor::current();
    FrequencyFilterData* data = editor ? editor->filters(view()) : nullptr;
    const int index = view().pointerTarget().index;
    if (!data || index < 0 || index >= int(data->filters.size()))
        return nullptr;
    return &data->filters[size_t(index)];
}

void ModifyFrequencyFilter::enterState()
{
    m_last = controller().pressPosition();
    // Cleared before the early return, so that exitState does not close a frame that was never
    // opened.
    m_editing = false;
    FrequencyFilter* filter = band();
    if (!filter)
        return;
    const FreqViewFilterGeometry geometry(view());
    const double lower = geometry.coordinateOfFrequency(filter->lowerFrequency);
    const double upper = geometry.coordinateOfFrequency(filter->upperFrequency);
    // Measured once per drag: taking the width again from a band already cut off at 0 Hz would
    // shrink it for the rest of the drag.
    m_bandWidth = upper - lower;
    m_bandCentre = lower + (upper - lower) / 2.0;
    FreqViewFilterEditor::current()->beginEdit(view());
    m_editing = true;
    view().requestRedraw();
}

void ModifyFrequencyFilter::exitState()
{
    if (m_editing)
        if (FreqViewFilterEditor* editor = FreqViewFilterEditor::current())
            editor->endEdit(view());
    m_editing = false;
    view().requestRedraw();
}

bool ModifyFrequencyFilter::onMouseMove(int modifiers, QPoint p)
{
    FreqViewFilterEditor* editor = FreqViewFilterEditor::current();
    FrequencyFilterData* data = editor ? editor->filters(view()) : nullptr;
    FrequencyFilter* filter = band();
    const int part = view().pointerTarget().subKind;
    // With the band gone or no part pressed, the drag ends by going to state 0.
    if (!filter || part == FilterHandles::Nothing) {
        controller().setState(0);
        return true;
    }
    const FreqViewFilterGeometry geometry(view());
    const double c = geometry.axisCoordinate(p);
    const bool symmetric = (modifiers & Qt::ShiftModifier) || TimeAxisOps::controlHeld(modifiers);
    switch (part) {
    case FilterHandles::UpperEdge:
        // With a width of 40 pixels and the pointer at 300, the upper edge lands at 300 and the
        // lower at 260.
        filter->upperFrequency = edge(geometry.frequencyAtCoordinate(c));
        filter->lowerFrequency = edge(geometry.frequencyAtCoordinate(c - m_bandWidth));
        break;
    case FilterHandles::LowerEdge:
        filter->lowerFrequency = edge(geometry.frequencyAtCoordinate(c));
        filter->upperFrequency = edge(geometry.frequencyAtCoordinate(c + m_bandWidth));
        break;
    case FilterHandles::UpperGrip:
    case FilterHandles::LowerGrip:
        if (symmetric) {
            // Taking the absolute distance makes both grips act alike: with the centre at 200, a
            // pointer at 230 or at 170 puts the edges at 230 and 170.
            const double d = std::abs(c - m_bandCentre);
            filter->upperFrequency = edge(geometry.frequencyAtCoordinate(m_bandCentre + d));
            filter->lowerFrequency = edge(geometry.frequencyAtCoordinate(m_bandCentre - d));
        } else if (part == FilterHandles::UpperGrip) {
            filter->upperFrequency = edge(geometry.frequencyAtCoordinate(c));
        } else {
            filter->lowerFrequency = edge(geometry.frequencyAtCoordinate(c));
        }
        break;
    case FilterHandles::WideControl: {
        // This part moves by steps since the previous event, unlike the others, which place edges
        // from the pointer. m_last must therefore advance each time, or the same shift would be
        // added again.
        const double shift = c - geometry.axisCoordinate(m_last);
        for (FrequencyFilter& each : data->filters) {
            each.lowerFrequency = edge(
                geometry.frequencyAtCoordinate(geometry.coordinateOfFrequency(each.lowerFrequency) + shift));
            each.upperFrequency = edge(
                geometry.frequencyAtCoordinate(geometry.coordinateOfFrequency(each.upperFrequency) + shift));
            each.normalizeFrequencies();
        }
        m_last = p;
        break;
    }
    default:
        return true;
    }
    // A single grip can be pulled past the opposite edge, so the pair is normalized before the
    // change is reported.
    filter->normalizeFrequencies();
    view().requestRedraw();
    editor->filtersChanged(view());
    return true;
}

}
