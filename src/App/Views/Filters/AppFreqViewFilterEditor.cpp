/*
 * Brackets a filter edit so that it becomes one undo step. beginEdit() copies the document's bands
 * and remembers the view; changes then go straight into the bands that filters() points to, and
 * endEdit() compares them with the copy through a FilterEditCommand. An endEdit() for a view other
 * than the remembered one does nothing.
 */
#include "App/Views/Filters/AppFreqViewFilterEditor.h"

#include "App/Views/Filters/FilterEditCommand.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <memory>

namespace {

WindowViewSession* windowSession(FrequencyView& view)
{
    return dynamic_cast<WindowViewSession*>(view.frequencySession());
}

}

AppFreqViewFilterEditor& AppFreqViewFilterEditor::instance()
{
    static AppFreqViewFilterEditor editor;
    return editor;
}

// Null when the view's session is not a WindowViewSession or the document's sliders are not
// SliderData.
FrequencyFilterData* AppFreqViewFilterEditor::filters(FrequencyView& view)
{
    WindowViewSession* session = windowSession(view);
    auto* data = session ? dynamic_cast<SliderData*>(session->handle().document().sliders()) : nullptr;
    return data ? &data->frequencyFilter : nullptr;
}

void AppFreqViewFilterEditor::beginEdit(FrequencyView& view)
{
    if (FrequencyFilterData* bands = filters(view)) {
        m_before = *bands;
        m_editing = &view;
    }
}

void AppFreqViewFilterEditor::endEdit(FrequencyView& view)
{
    WindowViewSession* session = windowSession(view);
    if (!session || m_editing != &view)
        return;
    m_editing.clear();
    FileSessionImplementation& document = session->handle().document();
    auto command = std::make_unique<FilterEditCommand>(document, &view, m_before);
    // An edit that changed nothing is destroyed here and leaves no undo step.
    if (command->changesAnything())
        document.execute(command.release());
}

void AppFreqViewFilterEditor::filtersChanged(FrequencyView& view)
{
    if (WindowViewSession* session = windowSession(view))
        session->engine().notifyFiltersChanged();
}
