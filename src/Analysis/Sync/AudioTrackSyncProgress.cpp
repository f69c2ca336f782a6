/*
 * Maps a stage's own fraction onto its share of the bar: 0.5 of 20 to 40 reports 30.
 */
#include "Analysis/Sync/AudioTrackSyncProgress.h"

#include "Analysis/Updates/ProgressStatusListener.h"

#include <algorithm>

bool AudioTrackSyncProgress::report(double fraction) const
{
    if (!listener)
        return true;
    return listener->updateProgressStatus(start + (end - start) * std::clamp(fraction, 0.0, 1.0));
}
