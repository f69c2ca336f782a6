#pragma once

#include "Views/Frequency/Request/FreqViewRequestRecord.h"

namespace ReticuleSyncStates {

// The reticule sync state that keeps the range the user fixed: a cursor move only ends following.
// Stateless and immutable: one object shared by every record, readable from any thread.
class FreqViewRangeFrozen final : public FreqViewRequestRecord::ReticuleSyncState {
public:
    static const FreqViewRangeFrozen& instance();

    void cursorMoved(FreqViewRequestRecord& record, int32_t frame) const override;
    // The frozen range stays where the user put it: it follows neither playback nor the cursor.
    void rangeChanged(FreqViewRequestRecord&, int32_t) const override { }
    bool follows() const override { return false; }

private:
    constexpr FreqViewRangeFrozen() = default;
};

} // namespace ReticuleSyncStates
