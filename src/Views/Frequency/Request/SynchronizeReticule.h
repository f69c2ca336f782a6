#pragma once

#include "Views/Frequency/Request/FreqViewRequestRecord.h"

namespace ReticuleSyncStates {

// The reticule sync state in which cursor moves and playback move the visible range, through the
// record's display mode. Stateless and immutable: one object shared by every record, readable from
// any thread.
class SynchronizeReticule final : public FreqViewRequestRecord::ReticuleSyncState {
public:
    static const SynchronizeReticule& instance();

    bool isFrameVisible(const FreqViewRequestRecord& record, int32_t frame) const override;
    void cursorMoved(FreqViewRequestRecord& record, int32_t frame) const override;
    void rangeChanged(FreqViewRequestRecord& record, int32_t frame) const override;

private:
    constexpr SynchronizeReticule() = default;
};

} // namespace ReticuleSyncStates
