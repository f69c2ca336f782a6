/*
 * Turns a ruler drag into one undo step while the tone generator's filters follow the bound
 * rulers. beginEdit() copies the rulers and remembers the view; during the drag rulerMoved() and
 * setToneFilter() write into the matching filter at once and set m_toneFilterMoved. endEdit() then
 * executes a RulerEditCommand if the lists differ and has the generator re-apply its options if
 * the flag is set.
 */
#include "App/Views/Rulers/AppFreqViewRulerEditor.h"

#include "App/Views/Rulers/RulerEditCommand.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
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

// Tells the engine's listeners that the tone generator's resonances changed.
void refreshToneGenerator(AppEngine& engine)
{
    if (AppEngineImplementation* implementation = engine.implementation())
        implementation->notifyAppEngineListeners([](AppEngineListener& l) { l.onToneGeneratorChanged(0); });
}

}

AppFreqViewRulerEditor& AppFreqViewRulerEditor::instance()
{
    static AppFreqViewRulerEditor editor;
    return editor;
}

RulerData* AppFreqViewRulerEditor::rulers(FrequencyView& view)
{
    WindowViewSession* session = windowSession(view);
    auto* data = session ? dynamic_cast<SliderData*>(session->handle().document().sliders()) : nullptr;
    return data ? &data->rulers : nullptr;
}

void AppFreqViewRulerEditor::beginEdit(FrequencyView& view)
{
    if (RulerData* list = rulers(view)) {
        m_before = *list;
        m_editing = &view;
        // Cleared for each drag, so one that touches no filter leaves the generator alone at its
        // end.
        m_toneFilterMoved = false;
    }
}

bool AppFreqViewRulerEditor::moveToneFilter(
    WindowViewSession& session, const RulerData& rulers, int boundIndex)
{
    Options::FilterParam* filter = filterOf(&session, &rulers, boundIndex);
    if (!filter)
        return false;
    // filterOf() has already checked boundIndex against this list. Only the frequency follows a
    // move; bandwidth and gain keep their values.
    filter->frequency = rulers.boundRulers[size_t(boundIndex)].value;
    refreshToneGenerator(session.engine());
    return true;
}

void AppFreqViewRulerEditor::finishToneFilterMove(WindowViewSession& session)
{
    AppEngine& engine = session.engine();
    // Index -1 matches no filter, so this drops the selection that setToneFilter() made.
    if (AppEngineImplementation* implementation = engine.implementation())
        implementation->toneGenerator().settings().selectedFilterIndex = -1;
    engine.requestUpdate(2, false);
    // A sounding generator takes the moved resonance, and every listener hears of it.
    engine.applyToneGeneratorOptions(nullptr, false, 1);
}

void AppFreqViewRulerEditor::endEdit(FrequencyView& view)
{
    WindowViewSession* session = windowSession(view);
    RulerData* list = rulers(view);
    if (!session || !list || m_editing != &view)
        return;
    m_editing.clear();
    // Sorting must come before the command is built, because the command copies its after-state
    // from the document; a later sort would be missing from redo.
    list->sortFreeRulers();
    FileSessionImplementation& document = session->handle().document();
    auto command = std::make_unique<RulerEditCommand>(document, &view, m_before);
    if (command->changesAnything())
        document.execute(command.release());
    // Checked apart from the command: setToneFilter() can change bandwidth and gain without moving
    // a ruler, and the generator still has to take that.
    if (m_toneFilterMoved)
        finishToneFilterMove(*session);
    m_toneFilterMoved = false;
}

Options::FilterParam* AppFreqViewRulerEditor::filterOf(FrequencyView& view, int boundIndex)
{
    return filterOf(windowSession(view), rulers(view), boundIndex);
}

// Two lookups in a row: boundIndex picks a ruler, and that ruler's own index picks the filter. If
// bound ruler 1 has index 3, the result is filter 3 of five, but null when there are only three.
// The pointer leads into the generator's vector, so use it before the filters can be resized.
Options::FilterParam* AppFreqViewRulerEditor::filterOf(
    WindowViewSession* session, const RulerData* list, int boundIndex)
{
    AppEngineImplementation* implementation = session ? session->engine().implementation() : nullptr;
    if (!list || !implementation || boundIndex < 0 || boundIndex >= int(list->boundRulers.size()))
        return nullptr;
    const int index = list->boundRulers[size_t(boundIndex)].index;
    std::vector<Options::FilterParam>& filters = implementation->toneGenerator().settings().currentFilters();
    return index >= 0 && index < int(filters.size()) ? &filters[size_t(index)] : nullptr;
}

void AppFreqViewRulerEditor::rulerMoved(FrequencyView& view, int boundIndex)
{
    WindowViewSession* session = windowSession(view);
    RulerData* list = rulers(view);
    // Only ever set here, so one filter moved during the drag is enough for endEdit() to re-apply.
    if (session && list && moveToneFilter(*session, *list, boundIndex))
        m_toneFilterMoved = true;
}

// On false, bandwidth and gain are left as the caller passed them.
bool AppFreqViewRulerEditor::toneFilter(FrequencyView& view, int boundIndex, double& bandwidth, double& gain)
{
    Options::FilterParam* filter = filterOf(view, boundIndex);
    if (!filter)
        return false;
    bandwidth = filter->bandwidth;
    gain = filter->gain;
    return true;
}

void AppFreqViewRulerEditor::setToneFilter(FrequencyView& view, int boundIndex, double bandwidth, double gain)
{
    Options::FilterParam* filter = filterOf(view, boundIndex);
    if (!filter)
        return;
    // No null checks are needed from here on: a filter was found, so the session, its ruler list
    // and the engine's implementation all exist.
    const RulerData::Ruler& ruler = rulers(view)->boundRulers[size_t(boundIndex)];
    filter->bandwidth = bandwidth;
    filter->gain = gain;
    filter->frequency = ruler.value;
    filter->intensity = ruler.level;
    filter->hasIntensity = true;
    windowSession(view)->engine().implementation()->toneGenerator().settings().selectedFilterIndex
        = ruler.index;
    // Listeners hear of the change now, while re-applying the options waits for endEdit().
    m_toneFilterMoved = true;
    refreshToneGenerator(windowSession(view)->engine());
}
