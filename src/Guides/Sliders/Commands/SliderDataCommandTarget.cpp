/*
 * Reads and changes the slider data behind the document windows' slider, filter and ruler
 * commands. Methods that take a slider part cast it to SliderData, act on it directly and leave
 * the undo history alone. Methods that take a window record a step: they snapshot the sliders,
 * make the change and let commitEdit() compare and store the two states, dropping edits that
 * changed nothing. Insertion at the selection is the exception, since its command makes the change
 * itself.
 */
#include "Guides/Sliders/Commands/SliderDataCommandTarget.h"

#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"
#include "Guides/Sliders/Commands/InsertSliderAtSelectionCommand.h"
#include "Guides/Sliders/Commands/SliderCommand.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <memory>

namespace {

using FileManagerCommands::SliderCommand;

// An edit to a field that is not compared here leaves no undo step, so a new entry field that
// edits can change belongs in this list. Floats are compared exactly, so even the smallest shift
// counts as a change.
bool sameEntry(const SliderSnapshotEntry& a, const SliderSnapshotEntry& b)
{
    return a.frequency == b.frequency && a.begin == b.begin && a.end == b.end
        && a.labelOverrides == b.labelOverrides && a.numOvertones == b.numOvertones
        && a.numUndertones == b.numUndertones && a.selectedHarmonics == b.selectedHarmonics;
}

// Selection, current slider and display range are left out, so an edit that moves only those is
// not recorded. The size check must come before the loop, which indexes both lists by the first
// one's length.
bool sameSliders(const SliderDataSnapshot& a, const SliderDataSnapshot& b)
{
    if (a.numSliders != b.numSliders || a.temporal != b.temporal || a.entries.size() != b.entries.size())
        return false;
    for (size_t i = 0; i < a.entries.size(); ++i) {
        if (!sameEntry(a.entries[i], b.entries[i]))
            return false;
    }
    return true;
}

// Null stands both for a document without sliders and for sliders of another kind; the callers
// treat the two alike.
SliderData* documentSliders(SessionHandle& window)
{
    return dynamic_cast<SliderData*>(window.document().sliders());
}

// Records the edit just made as a step that is not run again; false when nothing changed.
bool commitEdit(SessionHandle& window, const SliderDataSnapshot& before, uint32_t kind, bool markModified)
{
    SliderData* sliders = documentSliders(window);
    if (!sliders)
        return false;
    SliderDataSnapshot after;
    sliders->takeSnapshot(after);
    if (sameSliders(before, after))
        return false;
    FileSessionImplementation& document = window.document();
    auto editWindow = std::make_shared<DocumentSliderEditWindow>(window);
    // The command takes its after-state from the live sliders, so nothing may change them between
    // the comparison above and this point.
    document.history().execute(new SliderCommand(editWindow, before, kind), true);
    editWindow->clearModifiedFlags();
    editWindow->requestViewUpdate();
    if (markModified)
        document.markDataModified(nullptr, false);
    return true;
}

} // namespace

SliderDataCommandTarget& SliderDataCommandTarget::instance()
{
    static SliderDataCommandTarget target;
    return target;
}

bool SliderDataCommandTarget::flag(NoteSliderPart& sliders, Flag which)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data)
        return false;
    switch (which) {
    case Flag::ShowSliders:
        return data->options.showSliders;
    case Flag::FixedOnScreen:
        // Being fixed on screen is the opposite of timeline mode, so this flag has no field of its
        // own.
        return !data->temporal;
    case Flag::ShowNoteName:
        return data->options.showNoteName;
    case Flag::ShowFrequency:
        return data->options.showFrequency;
    case Flag::InclusiveFilters:
        return data->frequencyFilter.inclusive;
    }
    return false;
}

void SliderDataCommandTarget::setFlag(NoteSliderPart& sliders, Flag which, bool on)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data)
        return;
    switch (which) {
    case Flag::ShowSliders:
        data->options.showSliders = on;
        break;
    case Flag::FixedOnScreen:
        // Each mode has its own slider list, so the mode goes through the setter; writing temporal
        // alone would leave the other mode's list in use.
        data->setNoteSliderMode(!on);
        break;
    case Flag::ShowNoteName:
        data->options.showNoteName = on;
        // Note name and frequency are inputs of rebuildLines(), so lines built before the switch
        // are out of date.
        data->invalidateAll();
        break;
    case Flag::ShowFrequency:
        data->options.showFrequency = on;
        data->invalidateAll();
        break;
    case Flag::InclusiveFilters:
        data->frequencyFilter.setInclusive(on);
        break;
    }
    data->changed = true;
}

int SliderDataCommandTarget::sliderCount(NoteSliderPart& sliders)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    return data ? data->lineCount() : 0;
}

int SliderDataCommandTarget::filterCount(NoteSliderPart& sliders)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    return data ? static_cast<int>(data->frequencyFilter.filters.size()) : 0;
}

void SliderDataCommandTarget::changeFilters(NoteSliderPart& sliders, FilterChange change)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data)
        return;
    switch (change) {
    case FilterChange::DeleteAll:
        data->frequencyFilter.clear();
        break;
    case FilterChange::EnableAll:
        data->frequencyFilter.activateAll();
        break;
    case FilterChange::DisableAll:
        data->frequencyFilter.disableAll();
        break;
    }
    data->frequencyFilter.updateHasEnabledFilters();
    data->changed = true;
}

void SliderDataCommandTarget::deleteAllRulers(NoteSliderPart& sliders)
{
    if (auto* data = dynamic_cast<SliderData*>(&sliders)) {
        // Acts on the free rulers of this set alone; the amplitude rulers stay.
        data->rulers.setFreeRulers({});
        data->changed = true;
    }
}

bool SliderDataCommandTarget::edit(SessionHandle& window, Edit which)
{
    SliderData* sliders = documentSliders(window);
    if (!sliders)
        return false;
    FileSessionImplementation& document = window.document();
    if (which == Edit::InsertAtSelection) {
        // An empty selection has to be refused here, because the command itself does not check for
        // one and would insert with equal start and end.
        if (window.viewData().timeLine().selection().isEmpty())
            return false;
        // The pitch of the selection; 0 (unvoiced) keeps the slider's default frequency.
        const auto frequency = static_cast<float>(document.windowPitch(window.viewData()));
        auto editWindow = std::make_shared<DocumentSliderEditWindow>(window);
        document.execute(new FileManagerCommands::InsertSliderAtSelectionCommand(editWindow, 0, frequency));
        document.markDataModified(nullptr, false);
        return true;
    }

    SliderDataSnapshot before;
    sliders->takeSnapshot(before);
    // Deleting the selection keeps this starting kind; the edits below that differ set their own.
    uint32_t kind = SliderCommand::DeleteSelectedSliders;
    switch (which) {
    case Edit::InsertAtSelection:
        // Not reached, since insertion has returned above.
        break;
    case Edit::DeleteSelected:
        sliders->deleteSelectedSliders();
        break;
    case Edit::SpaceEvenly:
        sliders->spaceSelectedEvenly();
        kind = SliderCommand::SpaceEvenly;
        break;
    case Edit::SortAscending:
        // Without a view the sliders take their places at once, so the step holds the end state.
        sliders->sortSelectedByPitch(nullptr);
        kind = SliderCommand::MoveSlider;
        break;
    case Edit::LowestUndertoneAsFundamental:
        if (sliders->selectedSliders.empty())
            return false;
        // The swap reads the lines; a slider not drawn since its last change has none yet.
        for (int32_t index : sliders->selectedSliders) {
            if (index >= 0 && index < static_cast<int32_t>(sliders->sliders.size()))
                sliders->rebuildLines(sliders->sliders[size_t(index)]);
        }
        sliders->invertSeries(nullptr);
        kind = SliderCommand::LoadLayout;
        break;
    }
    // The answer is also false when the edit ran but left the compared values as they were.
    return commitEdit(window, before, kind, true);
}

bool SliderDataCommandTarget::recordMidiImport(SessionHandle& window, const std::function<void()>& change)
{
    // The change runs even when there are no sliders to snapshot; the empty state then stands for
    // the time before it.
    SliderDataSnapshot before;
    if (SliderData* sliders = documentSliders(window))
        sliders->takeSnapshot(before);
    change();
    // The import marks the document modified itself, with the range of the notes.
    return commitEdit(window, before, SliderCommand::ImportMidi, false);
}

FrequencyFilterData* SliderDataCommandTarget::filters(NoteSliderPart& sliders)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    return data ? &data->frequencyFilter : nullptr;
}

// The pointer leads into the slider data and lives no longer than it does. Changes made through it
// are not noted here in the data's changed mark.
RulerData* SliderDataCommandTarget::rulers(NoteSliderPart& sliders, bool amplitude)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data)
        return nullptr;
    return amplitude ? &data->amplitudeRulers : &data->rulers;
}

void SliderDataCommandTarget::deselectTones(NoteSliderPart& sliders)
{
    if (auto* data = dynamic_cast<SliderData*>(&sliders)) {
        data->clearHarmonicSelection();
        data->resetPlaybackMarks();
        data->changed = true;
    }
}

void SliderDataCommandTarget::invalidateLabels(NoteSliderPart& sliders)
{
    if (auto* data = dynamic_cast<SliderData*>(&sliders)) {
        data->invalidateAll();
        data->changed = true;
    }
}

namespace {

// The pointer leads into the slider vector and is good only until the list grows, shrinks or is
// replaced. The check is against the whole list, so a slider past the count in use is found too.
SliderLine* sliderAt(NoteSliderPart& sliders, int index)
{
    auto* data = dynamic_cast<SliderData*>(&sliders);
    if (!data || index < 0 || index >= static_cast<int>(data->sliders.size()))
        return nullptr;
    return &data->sliders[size_t(index)];
}

} // namespace

// When the answer is false, start and end stay as the caller set them.
bool SliderDataCommandTarget::sliderTimeRange(NoteSliderPart& sliders, int slider, double& start, double& end)
{
    const SliderLine* line = sliderAt(sliders, slider);
    if (!line)
        return false;
    // The reference cast cannot throw, because sliderAt() returns a slider only after the same
    // cast has succeeded.
    const std::pair<double, double> range = dynamic_cast<SliderData&>(sliders).timeRangeOf(*line);
    start = range.first;
    end = range.second;
    return true;
}

bool SliderDataCommandTarget::deleteSlider(SessionHandle& window, int slider)
{
    SliderData* sliders = documentSliders(window);
    SliderLine* line = sliders ? sliderAt(*sliders, slider) : nullptr;
    if (!line)
        return false;
    SliderDataSnapshot before;
    sliders->takeSnapshot(before);
    // The pointer leads into the list being changed and must not be used after this call.
    sliders->deleteSlider(line);
    return commitEdit(window, before, SliderCommand::DeleteSlider, true);
}

bool SliderDataCommandTarget::setSliderFrequency(SessionHandle& window, int slider, float frequency)
{
    SliderData* sliders = documentSliders(window);
    SliderLine* line = sliders ? sliderAt(*sliders, slider) : nullptr;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!line || !(frequency > 0.0f))
        return false;
    SliderDataSnapshot before;
    sliders->takeSnapshot(before);
    sliders->setFundamental(line, false, frequency);
    return commitEdit(window, before, SliderCommand::ChangeFrequency, true);
}

// Gives 1 for locked, 0 for not locked and -1 when there is no such slider or the sliders are of
// another kind.
int SliderDataCommandTarget::labelFormatLocked(NoteSliderPart& sliders, int slider)
{
    const SliderLine* line = sliderAt(sliders, slider);
    if (!line)
        return -1;
    return (line->labelOverrides & SliderLine::kOwnFormatBit) != 0 ? 1 : 0;
}

void SliderDataCommandTarget::setLabelFormatLocked(NoteSliderPart& sliders, int slider, bool locked)
{
    SliderLine* line = sliderAt(sliders, slider);
    if (!line)
        return;
    auto& data = dynamic_cast<SliderData&>(sliders);
    if (locked)
        data.lockLabelFormat(line);
    else
        line->clearLabelOverrides();
    // The override belongs to this slider alone, so the other sliders can keep their lines.
    line->linesDirty = true;
    data.changed = true;
}
