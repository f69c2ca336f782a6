// The window commands that a document carries out over its undo history.
#include "Session/Document/SessionHandle.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Engine/Commands/AudioFileRecordCommand.h"
#include "Engine/Commands/CommandVisitor.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"

namespace {

// The range of the most recent take among the done commands; empty when none.
class LastTakeFinder : public CommandVisitor {
public:
    bool visit(Command* command) override
    {
        if (auto* take = dynamic_cast<FileManagerCommands::AudioFileRecordCommand*>(command)) {
            range = take->range();
            return false;
        }
        return true;
    }
    FrameRange range;
};

} // namespace

bool SessionHandle::replayLastTake()
{
    AppEngine& engine = document().engine();
    engine.stopRecordingAndPlayback(true);
    LastTakeFinder finder;
    document().history().visitDoneBackwards(finder);
    if (finder.range.isEmpty())
        return false;
    engine.setSelection(finder.range, true);
    engine.setCursorPosition(finder.range.start, false, false, false);
    engine.startPlayback(false);
    return true;
}

bool SessionHandle::applyFilters(FrequencyFilterData& filters)
{
    FileSessionImplementation& doc = document();
    if (doc.selectionOrDocumentRange(viewData()).isEmpty())
        return false;
    doc.frequencyFilter() = filters;
    doc.frequencyFilter().updateHasEnabledFilters();
    filterSelection();
    filters.disableAll();
    return true;
}
