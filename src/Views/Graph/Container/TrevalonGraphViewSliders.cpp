// The note-slider, filter and ruler commands of a document window, and its slider layout and
// MIDI file commands.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Files/DocumentSliderFileSession.h"
#include "Views/Graph/Files/SliderFileCommands.h"
#include "Views/Graph/Files/SliderFileDialogs.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"

#include <QAction>

namespace {

// Update codes for AppEngine::requestUpdate: the options code is sent after a slider layout was
// loaded, the display code after a label flag changed.
constexpr int kOptionsUpdate = 3;
constexpr int kDisplayUpdate = 2;

using Flag = SliderCommandTarget::Flag;
using FilterChange = SliderCommandTarget::FilterChange;

// The document's sliders with the installed command target; null when either is missing.
NoteSliderPart* commandSliders(SessionHandle* handle)
{
    // Callers rely on this test: once they hold a non-null result, they dereference
    // SliderCommandTarget::current() directly.
    if (!handle || !SliderCommandTarget::current())
        return nullptr;
    return handle->document().sliders();
}

// Reads as false when the document, its sliders or the command target is missing, so a menu item
// then shows unticked.
bool sliderFlag(SessionHandle* handle, Flag which)
{
    NoteSliderPart* sliders = commandSliders(handle);
    return sliders && SliderCommandTarget::current()->flag(*sliders, which);
}

// Flips a flag of the document's sliders; false when there was nothing to flip.
bool flipSliderFlag(SessionHandle* handle, Flag which)
{
    NoteSliderPart* sliders = commandSliders(handle);
    if (!sliders)
        return false;
    SliderCommandTarget& target = *SliderCommandTarget::current();
    target.setFlag(*sliders, which, !target.flag(*sliders, which));
    return true;
}

// Flips a label flag of the engine's own sliders, and gives the document's sliders the same new
// value; without the engine's sliders, flips the document's. False when there was nothing to flip.
bool flipLabelFlag(SessionHandle* handle, Flag which)
{
    SliderCommandTarget* target = SliderCommandTarget::current();
    AppEngine* engine = AppEngine::current();
    // Null when the target or the engine is missing, or when the engine's default data is not a
    // NoteSliderPart; the document's own flag is flipped in those cases.
    auto* defaults = target && engine ? dynamic_cast<NoteSliderPart*>(engine->getDefaultSliderData()) : nullptr;
    if (!defaults)
        return flipSliderFlag(handle, which);
    // The new value comes from the engine's sliders alone. If theirs is on and the document's is
    // off, both end up off, so the two agree after one command.
    const bool on = !target->flag(*defaults, which);
    target->setFlag(*defaults, which, on);
    if (NoteSliderPart* sliders = commandSliders(handle))
        target->setFlag(*sliders, which, on);
    // True even without a document, because the engine's sliders did change and the display has to
    // follow.
    return true;
}

int filterCount(SessionHandle* handle)
{
    NoteSliderPart* sliders = commandSliders(handle);
    return sliders ? SliderCommandTarget::current()->filterCount(*sliders) : 0;
}

// The action is made checkable before its tick is set, since only a checkable action can be
// checked.
void showChecked(QAction* action, bool enabled, bool checked)
{
    action->setEnabled(enabled);
    action->setCheckable(true);
    action->setChecked(checked);
}

void notifySlidersChanged()
{
    if (AppEngine* app = AppEngine::current())
        app->notifySlidersChanged();
}

void notifyFiltersChanged()
{
    if (AppEngine* app = AppEngine::current())
        app->notifyFiltersChanged();
}

// Runs one slider-file command for the window's session; nothing without a session.
template <typename Command>
void runSliderFileCommand(TrevalonGraphView& view, QWidget* host, SessionHandle* handle, Command command)
{
    if (!handle)
        return;
    // The session, hooks and commands live only for this call, and the layout hook holds the view
    // by reference. The command must therefore finish its work before it returns.
    DocumentSliderFileSession session(*handle);
    SliderFileCommands::Hooks hooks;
    // The engine is looked up when the hook runs, not when it is built; without one the folder is
    // empty.
    hooks.defaultRecordingFolder = [] {
        AppEngine* app = AppEngine::current();
        return app ? app->getOptions().defaultRecordingFolder : std::string();
    };
    // A loaded layout can change how the panes are arranged, so the view's layout is dropped
    // before the engine is asked for an options update.
    hooks.layoutLoaded = [&view] {
        view.invalidateLayout();
        if (AppEngine* app = AppEngine::current())
            app->requestUpdate(kOptionsUpdate, false);
    };
    SliderFileCommands commands(host, session, SliderFileDialogs::current(), std::move(hooks));
    command(commands);
}

} // namespace

void TrevalonGraphView::OnFileLoadSliderLayout()
{
    runSliderFileCommand(*this, m_host, m_handle, [](SliderFileCommands& c) { c.OnFileLoadSliderLayout(); });
}

void TrevalonGraphView::OnFileSaveSliderLayout()
{
    runSliderFileCommand(*this, m_host, m_handle, [](SliderFileCommands& c) { c.OnFileSaveSliderLayout(); });
}

void TrevalonGraphView::OnFileImportSlidersFromMidiFile()
{
    // Packed as a callable so that the command target can run the import itself as part of
    // recording it.
    auto import = [this] {
        runSliderFileCommand(
            *this, m_host, m_handle, [](SliderFileCommands& c) { c.OnFileImportSlidersFromMidiFile(); });
    };
    // Without a document or a command target the import is called directly; with no document
    // runSliderFileCommand then does nothing.
    if (m_handle && SliderCommandTarget::current())
        SliderCommandTarget::current()->recordMidiImport(*m_handle, import);
    else
        import();
}

void TrevalonGraphView::OnFileExportNoteSlidersAsMidi()
{
    runSliderFileCommand(
        *this, m_host, m_handle, [](SliderFileCommands& c) { c.OnFileExportNoteSlidersAsMidi(); });
}

void TrevalonGraphView::OnSlidersShowSliders()
{
    // Nothing was flipped, so there is nothing to redraw or announce.
    if (!flipSliderFlag(m_handle, Flag::ShowSliders))
        return;
    // Showing or hiding sliders reapplies the options of the frequency views and schedules an
    // action update, which the on-screen flag below does without.
    refreshFrequencyViews();
    requestRepaint();
    notifySlidersChanged();
}

void TrevalonGraphView::OnUpdateSlidersShowSliders(QAction* action)
{
    showChecked(action, true, sliderFlag(m_handle, Flag::ShowSliders));
}

void TrevalonGraphView::OnToolbarFixSlidersOnScreen()
{
    if (!flipSliderFlag(m_handle, Flag::FixedOnScreen))
        return;
    requestRepaint();
    notifySlidersChanged();
}

void TrevalonGraphView::OnUpdateToolbarFixSlidersOnScreen(QAction* action)
{
    showChecked(action, true, sliderFlag(m_handle, Flag::FixedOnScreen));
}

void TrevalonGraphView::OnToolbarShowNoteName()
{
    // Label flags go through the engine's own sliders as well, so this works without a document.
    // The update is requested from the engine rather than as a repaint of this window only.
    if (!flipLabelFlag(m_handle, Flag::ShowNoteName))
        return;
    if (AppEngine* app = AppEngine::current())
        app->requestUpdate(kDisplayUpdate, false);
}

void TrevalonGraphView::OnUpdateToolbarShowNoteName(QAction* action)
{
    // The tick reads the document's flag, not the engine's. The two match after a toggle here, but
    // may differ before the first one.
    showChecked(action, true, sliderFlag(m_handle, Flag::ShowNoteName));
}

void TrevalonGraphView::OnToolbarShowFrequency()
{
    if (!flipLabelFlag(m_handle, Flag::ShowFrequency))
        return;
    if (AppEngine* app = AppEngine::current())
        app->requestUpdate(kDisplayUpdate, false);
}

void TrevalonGraphView::OnUpdateToolbarShowFrequency(QAction* action)
{
    showChecked(action, true, sliderFlag(m_handle, Flag::ShowFrequency));
}

namespace {

// Shared path of the three commands on the whole filter list: change the filters, repaint this
// window, then tell the engine, so that listeners find the new state.
void changeFilters(TrevalonGraphView& view, SessionHandle* handle, FilterChange change)
{
    NoteSliderPart* sliders = commandSliders(handle);
    if (!sliders)
        return;
    SliderCommandTarget::current()->changeFilters(*sliders, change);
    view.requestRepaint();
    notifyFiltersChanged();
}

// Sets the mode instead of flipping it, because inclusive and exclusive are two menu items for one
// flag; choosing the active one again keeps it.
void setInclusive(TrevalonGraphView& view, SessionHandle* handle, bool inclusive)
{
    NoteSliderPart* sliders = commandSliders(handle);
    if (!sliders)
        return;
    SliderCommandTarget::current()->setFlag(*sliders, Flag::InclusiveFilters, inclusive);
    view.requestRepaint();
    notifyFiltersChanged();
}

} // namespace

void TrevalonGraphView::OnFilterDeleteAll()
{
    changeFilters(*this, m_handle, FilterChange::DeleteAll);
}

void TrevalonGraphView::OnFilterEnableAll()
{
    changeFilters(*this, m_handle, FilterChange::EnableAll);
}

void TrevalonGraphView::OnFilterDisableAll()
{
    changeFilters(*this, m_handle, FilterChange::DisableAll);
}

void TrevalonGraphView::OnFilterIsInclusive()
{
    setInclusive(*this, m_handle, true);
}

void TrevalonGraphView::OnUpdateFilterIsInclusive(QAction* action)
{
    // With no filters the mode has no effect to choose, so the item is disabled, though its tick
    // still follows the stored flag.
    showChecked(action, filterCount(m_handle) > 0, sliderFlag(m_handle, Flag::InclusiveFilters));
}

void TrevalonGraphView::OnFilterIsExclusive()
{
    setInclusive(*this, m_handle, false);
}

void TrevalonGraphView::OnUpdateFilterIsExclusive(QAction* action)
{
    const bool filters = filterCount(m_handle) > 0;
    // The filter test also guards the tick: sliderFlag is false when there are no sliders at all,
    // and its negation alone would tick Exclusive for a window without a document.
    showChecked(action, filters, filters && !sliderFlag(m_handle, Flag::InclusiveFilters));
}

void TrevalonGraphView::OnFreqScaleDeleteAllRulers()
{
    NoteSliderPart* sliders = commandSliders(m_handle);
    if (!sliders)
        return;
    SliderCommandTarget::current()->deleteAllRulers(*sliders);
    // m_handle is known to be set here, because commandSliders returns null without it.
    m_handle->setModified();
    requestRepaint();
    notifySlidersChanged();
}

namespace {

using Edit = SliderCommandTarget::Edit;

// Common path of the slider edits below. The edit gets the whole document handle, not just the
// sliders, and when it reports false neither a repaint nor a notification follows.
void editSliders(TrevalonGraphView& view, SessionHandle* handle, Edit which)
{
    if (!commandSliders(handle) || !SliderCommandTarget::current()->edit(*handle, which))
        return;
    view.requestRepaint();
    notifySlidersChanged();
}

} // namespace

void TrevalonGraphView::OnInsertNoteSlider()
{
    editSliders(*this, m_handle, Edit::InsertAtSelection);
}

void TrevalonGraphView::OnUpdateInsertNoteSlider(QAction* action)
{
    // Only the selection is tested here; the edit itself can still refuse, and editSliders then
    // leaves the window as it is.
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnToolsDeleteNoteSlider()
{
    editSliders(*this, m_handle, Edit::DeleteSelected);
}

void TrevalonGraphView::OnUpdateToolsDeleteNoteSlider(QAction* action)
{
    NoteSliderPart* sliders = commandSliders(m_handle);
    // Enabled as soon as the document has one slider, whether or not one is selected; the edit
    // decides what there is to delete.
    action->setEnabled(sliders && SliderCommandTarget::current()->sliderCount(*sliders) > 0);
}

void TrevalonGraphView::OnToolsSpaceSlidersEvenlyAcrossSelection()
{
    editSliders(*this, m_handle, Edit::SpaceEvenly);
}

void TrevalonGraphView::OnUpdateToolsSpaceSlidersEvenlyAcrossSelection(QAction* action)
{
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnSlidersSortAscending()
{
    // The order is changed by the command target; this window only repaints and announces it when
    // the edit reports success.
    editSliders(*this, m_handle, Edit::SortAscending);
}

void TrevalonGraphView::OnUpdateSlidersSortAscending(QAction* action)
{
    action->setEnabled(hasSelection());
}

void TrevalonGraphView::OnSlidersUseLowestUndertoneAsFundamental()
{
    // Takes the same route as the other edits, so a refused change causes no repaint.
    editSliders(*this, m_handle, Edit::LowestUndertoneAsFundamental);
}

void TrevalonGraphView::OnUpdateSlidersUseLowestUndertoneAsFundamental(QAction* action)
{
    // Needs a time selection, like inserting, spacing and sorting, but unlike deleting, which goes
    // by the slider count.
    action->setEnabled(hasSelection());
}
