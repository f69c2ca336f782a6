#include "Views/Frequency/Request/SynchronizeReticule.h"

#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Views/Frequency/Request/FreqViewDisplayModeInput.h"

namespace ReticuleSyncStates {

const SynchronizeReticule& SynchronizeReticule::instance()
{
    static constexpr SynchronizeReticule state;
    return state;
}

// While the reticule follows the cursor, the cursor's frame counts as shown wherever it lies.
bool SynchronizeReticule::isFrameVisible(const FreqViewRequestRecord&, int32_t) const
{
    return true;
}

void SynchronizeReticule::cursorMoved(FreqViewRequestRecord& record, int32_t frame) const
{
    FreqViewDisplayModeInput input(record);
    record.displayMode->followCursorFrame(input, frame);
}

void SynchronizeReticule::rangeChanged(FreqViewRequestRecord& record, int32_t frame) const
{
    FreqViewDisplayModeInput input(record);
    record.displayMode->followFrame(input, frame);
}

} // namespace ReticuleSyncStates
