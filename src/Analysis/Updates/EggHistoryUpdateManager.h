#pragma once

#include "Analysis/Updates/EggHistoryUpdateListener.h"
#include "Core/Listeners/ListenerList.h"
#include "Core/Frames/FrameRange.h"

#include <QObject>

// Carries new EGG history columns from an update thread to the main thread. Threads as
// SpectrogramUpdateManager.
class EggHistoryUpdateManager : public QObject {
    Q_OBJECT

public:
    EggHistoryUpdateManager();
    void addListener(EggHistoryUpdateListener* listener) { m_listeners.add(listener); }
    void removeListener(EggHistoryUpdateListener* listener) { m_listeners.remove(listener); }

signals:
    void updatedEggHistory(FrameRange currentFrameRange);

private:
    void deliver(FrameRange currentFrameRange);

    ListenerList<EggHistoryUpdateListener> m_listeners;
};
