// The window commands that a document carries out over its undo history.
#include "Session/Document/SessionHandle.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Engine/Commands/AudioFileRecordCommand.h"
#include "Engine/Commands/FindLastRecordCommand.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"

// The last take is looked up only after recording and playback have stopped. A missing take and
// one with an empty range both return false.
bool SessionHandle::replayLastTake()
{
    AppEngine& engine = document().engine();
    engine.stopRecordingAndPlayback(true);
    FileManagerCommands::FindLastRecordCommand finder;
    document().history().visitDoneBackwards(finder);
    if (finder.found() == nullptr || finder.found()->range().isEmpty())
        return false;
    const FrameRange take = finder.found()->range();
    // Selection and cursor are set before playback starts, so that it begins at the take's first
    // frame.
    engine.setSelection(take, true);
    engine.setCursorPosition(take.start, false, false, false);
    engine.startPlayback(false);
    return true;
}

bool SessionHandle::applyFilters(FrequencyFilterData& filters)
{
    FileSessionImplementation& doc = document();
    // filterSelection returns silently on an empty range, so without this check the filters would
    // be switched off with nothing filtered.
    if (doc.selectionOrDocumentRange(viewData()).isEmpty())
        return false;
    // The document takes its own copy first, so disableAll on the caller's filters comes after the
    // edit.
    doc.frequencyFilter() = filters;
    doc.frequencyFilter().updateHasEnabledFilters();
    filterSelection();
    filters.disableAll();
    return true;
}
