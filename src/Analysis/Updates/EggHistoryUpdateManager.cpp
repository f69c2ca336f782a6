/*
 * Passes updatedEggHistory signals to the registered listeners through a connection to itself.
 */
#include "Analysis/Updates/EggHistoryUpdateManager.h"

EggHistoryUpdateManager::EggHistoryUpdateManager()
{
    // A queued delivery keeps a copy of the argument, which needs a type known to Qt.
    qRegisterMetaType<FrameRange>();
    connect(this, &EggHistoryUpdateManager::updatedEggHistory, this, &EggHistoryUpdateManager::deliver);
}

void EggHistoryUpdateManager::deliver(FrameRange currentFrameRange)
{
    m_listeners.forEach([&](EggHistoryUpdateListener& l) { l.eggHistoryUpdated(currentFrameRange); });
}
