/*
 * Ends following when the cursor moves, without touching a range, and hands out the one shared
 * state object.
 */
#include "Views/Frequency/Request/FreqViewRangeFrozen.h"

namespace ReticuleSyncStates {

const FreqViewRangeFrozen& FreqViewRangeFrozen::instance()
{
    static constexpr FreqViewRangeFrozen state;
    return state;
}

void FreqViewRangeFrozen::cursorMoved(FreqViewRequestRecord& record, int32_t) const
{
    record.followState = 0;
}

} // namespace ReticuleSyncStates
