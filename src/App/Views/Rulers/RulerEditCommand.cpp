/*
 * Switches one of a document's two ruler sets, frequency or amplitude, between whole copies taken
 * before and after an edit. doCommand() and undo() both go through apply(), which writes the copy
 * back and redraws the view if it still exists.
 */
#include "App/Views/Rulers/RulerEditCommand.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Views/Frequency/View/FrequencyView.h"

namespace {

SliderData* sliderData(FileSessionImplementation& document)
{
    return dynamic_cast<SliderData*>(document.sliders());
}

// Compares by position, so the same rulers in another order count as a change.
bool sameValues(const std::vector<RulerData::Ruler>& a, const std::vector<RulerData::Ruler>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value || a[i].index != b[i].index || a[i].level != b[i].level)
            return false;
    return true;
}

}

RulerEditCommand::RulerEditCommand(
    FileSessionImplementation& document, FrequencyView* view, const RulerData& before, bool amplitude)
    : m_document(&document)
    , m_view(view)
    , m_amplitude(amplitude)
    , m_before(before)
    , m_after(before)
{
    // The flag must name the set that before was copied from, since apply() writes both copies to
    // it. Without slider data both copies stay equal.
    if (SliderData* data = sliderData(document))
        m_after = amplitude ? data->amplitudeRulers : data->rulers;
}

bool RulerEditCommand::changesAnything() const
{
    return !sameValues(m_before.boundRulers, m_after.boundRulers)
        || !sameValues(m_before.freeRulers, m_after.freeRulers);
}

void RulerEditCommand::doCommand()
{
    apply(m_after);
}

void RulerEditCommand::undo()
{
    apply(m_before);
}

void RulerEditCommand::apply(const RulerData& rulers)
{
    if (SliderData* data = sliderData(*m_document))
        (m_amplitude ? data->amplitudeRulers : data->rulers) = rulers;
    if (m_view)
        m_view->requestRedraw();
}
