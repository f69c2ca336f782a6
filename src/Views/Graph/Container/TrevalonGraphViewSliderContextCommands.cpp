// The commands of a note slider's context menu: the slider under the pointer when a frequency
// view opened its menu (its context slider) gets a new frequency, selects its time span, goes, or
// keeps its label format.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/ViewCommandsHost.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"

#include <QAction>

namespace {

// The view's context slider; null without a view or a slider under its last context menu.
const PointerTarget* contextSliderOf(RhiChildWindow* view)
{
    // The cast gives null for a null view as well as for another kind of view, so callers may pass
    // either.
    const auto* frequencyView = dynamic_cast<const FrequencyView*>(view);
    if (!frequencyView || frequencyView->contextSlider().kind == PointerTarget::kNothing)
        return nullptr;
    // Points at the view's own record, not at a copy, so clearing the context slider changes what
    // the caller sees.
    return &frequencyView->contextSlider();
}

// Also null when no command target is installed. A non-null result therefore lets callers use
// SliderCommandTarget::current() without testing it again.
NoteSliderPart* documentSliders(SessionHandle* handle)
{
    return handle && SliderCommandTarget::current() ? handle->document().sliders() : nullptr;
}

void slidersChanged(TrevalonGraphView& view)
{
    view.requestRepaint();
    if (AppEngine* app = AppEngine::current())
        app->notifySlidersChanged();
}

} // namespace

void TrevalonGraphView::OnNoteSliderContextSetFrequency()
{
    // The secondary view counts only while it is the current frequency view; in any other case the
    // primary one is asked.
    RhiChildWindow* active = m_secondary && m_currentFrequencyView == m_secondary ? m_secondary : m_primary;
    const PointerTarget* slider = contextSliderOf(active);
    ViewCommandsHost* host = ViewCommandsHost::current();
    if (!slider || !host || !documentSliders(m_handle))
        return;
    float frequency = 0.0f;
    // The dialog fills in the frequency; when it returns false the slider stays as it is.
    if (!host->runSliderFrequencyDialog(*m_handle, slider->index, slider->subKind, frequency))
        return;
    if (SliderCommandTarget::current()->setSliderFrequency(*m_handle, slider->index, frequency))
        slidersChanged(*this);
}

void TrevalonGraphView::OnNoteSliderContextSelectTimeRangeOfThisSlider()
{
    const PointerTarget* slider = contextSliderOf(m_primary);
    NoteSliderPart* sliders = documentSliders(m_handle);
    AppEngine* app = engine();
    double start = 0.0;
    double end = 0.0;
    // The range is fetched inside the condition, after the null checks it relies on. An empty or
    // reversed span leaves the selection alone.
    if (!slider || !sliders || !app
        || !SliderCommandTarget::current()->sliderTimeRange(*sliders, slider->index, start, end)
        || !(end > start))
        return;
    app->setSelectionSeconds(start, end);
}

void TrevalonGraphView::OnUpdateNoteSliderContextSelectTimeRangeOfThisSlider(QAction* action)
{
    action->setEnabled(contextSliderOf(m_primary) != nullptr);
}

void TrevalonGraphView::OnNoteSliderContextDeleteThisNoteSlider()
{
    RhiChildWindow* active = m_secondary && m_currentFrequencyView == m_secondary ? m_secondary : m_primary;
    const PointerTarget* slider = contextSliderOf(active);
    if (!slider || !documentSliders(m_handle))
        return;
    // Copied before the context slider is cleared, because slider points into the record being
    // cleared. The cast below cannot fail: contextSliderOf already found a FrequencyView in
    // active.
    const int index = slider->index;
    // The index may name another slider once this one is gone.
    dynamic_cast<FrequencyView*>(active)->clearContextSlider();
    if (SliderCommandTarget::current()->deleteSlider(*m_handle, index))
        slidersChanged(*this);
    // Runs even if nothing was deleted, since the context slider is gone either way and the menu
    // states depend on it.
    refreshActions();
}

void TrevalonGraphView::OnUpdateNoteSliderContextDeleteThisNoteSlider(QAction* action)
{
    RhiChildWindow* active = m_secondary && m_currentFrequencyView == m_secondary ? m_secondary : m_primary;
    action->setEnabled(contextSliderOf(active) != nullptr);
}

void TrevalonGraphView::OnNoteSliderContextLockLabelFormat()
{
    const PointerTarget* slider = contextSliderOf(m_primary);
    NoteSliderPart* sliders = documentSliders(m_handle);
    if (!slider || !sliders)
        return;
    SliderCommandTarget& target = *SliderCommandTarget::current();
    // Three answers: negative when there is no lock state to change, 0 for unlocked, and above 0
    // for locked.
    const int locked = target.labelFormatLocked(*sliders, slider->index);
    if (locked < 0)
        return;
    // Toggles the lock: 0 passes true, 1 passes false.
    target.setLabelFormatLocked(*sliders, slider->index, locked == 0);
    slidersChanged(*this);
}

void TrevalonGraphView::OnUpdateNoteSliderContextLockLabelFormat(QAction* action)
{
    const PointerTarget* slider = contextSliderOf(m_primary);
    NoteSliderPart* sliders = documentSliders(m_handle);
    // A missing slider or document uses the same -1 as an unknown lock state, which leaves the
    // action disabled and unchecked.
    const int locked
        = slider && sliders ? SliderCommandTarget::current()->labelFormatLocked(*sliders, slider->index) : -1;
    action->setCheckable(true);
    action->setEnabled(locked >= 0);
    action->setChecked(locked == 1);
}
