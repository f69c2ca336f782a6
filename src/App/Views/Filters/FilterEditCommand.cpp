/*
 * Switches a document's complete set of filter bands between two copies. The edit is already in
 * the document when the command is built, so the first doCommand() writes the same bands again,
 * and its use is the redraw and notification in apply(), which undo() shares.
 */
#include "App/Views/Filters/FilterEditCommand.h"

#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Views/Frequency/View/FrequencyView.h"

namespace {

SliderData* sliderData(FileSessionImplementation& document)
{
    return dynamic_cast<SliderData*>(document.sliders());
}

// Bands are compared by position and exact value, so the same bands in another order count as a
// change.
bool sameBands(const FrequencyFilterData& a, const FrequencyFilterData& b)
{
    if (a.inclusive != b.inclusive || a.active != b.active || a.useCurve != b.useCurve
        || a.filters.size() != b.filters.size())
        return false;
    for (size_t i = 0; i < a.filters.size(); ++i) {
        const FrequencyFilter& x = a.filters[i];
        const FrequencyFilter& y = b.filters[i];
        if (x.lowerFrequency != y.lowerFrequency || x.upperFrequency != y.upperFrequency
            || x.strength != y.strength || x.enabled != y.enabled)
            return false;
    }
    return true;
}

}

FilterEditCommand::FilterEditCommand(
    FileSessionImplementation& document, FrequencyView* view, const FrequencyFilterData& before)
    : m_document(&document)
    , m_view(view)
    , m_before(before)
    , m_after(before)
{
    // Without slider data m_after stays a copy of the before-state, so changesAnything() reports
    // no change.
    if (SliderData* data = sliderData(document))
        m_after = data->frequencyFilter;
}

bool FilterEditCommand::changesAnything() const
{
    return !sameBands(m_before, m_after);
}

void FilterEditCommand::doCommand()
{
    apply(m_after);
}

void FilterEditCommand::undo()
{
    apply(m_before);
}

void FilterEditCommand::apply(const FrequencyFilterData& bands)
{
    SliderData* data = sliderData(*m_document);
    if (!data)
        return;
    data->frequencyFilter = bands;
    // Brings the enabled state in line with the restored bands before the redraw and the listeners
    // can read it.
    data->frequencyFilter.updateHasEnabledFilters();
    if (m_view)
        m_view->requestRedraw();
    if (AppEngine* engine = AppEngine::current())
        engine->notifyFiltersChanged();
}
