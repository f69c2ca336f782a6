/*
 * Connects its own signal to deliver(), which hands the frame range of the new columns to the
 * listeners.
 */
#include "Analysis/Updates/SpectrogramUpdateManager.h"

SpectrogramUpdateManager::SpectrogramUpdateManager()
{
    // Lets Qt copy the range into a queued call.
    qRegisterMetaType<FrameRange>();
    connect(this, &SpectrogramUpdateManager::updatedSpectrogram, this, &SpectrogramUpdateManager::deliver);
}

void SpectrogramUpdateManager::deliver(FrameRange currentFrameRange)
{
    m_listeners.forEach([&](FreqViewRangeThreadListener& l) { l.spectrogramColumnsUpdated(currentFrameRange); });
}
