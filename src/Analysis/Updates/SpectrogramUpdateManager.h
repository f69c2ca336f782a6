#pragma once

#include "Analysis/Updates/FreqViewRangeThreadListener.h"
#include "Core/Listeners/ListenerList.h"
#include "Core/Frames/FrameRange.h"

#include <QObject>

// Carries new spectrogram columns from the update thread to the main thread.
// Threads: lives on the main thread and is its own receiver, so an emission from the update thread
// is delivered queued and one from the main thread (synchronous mode) at once. The list is only
// touched on the main thread.
class SpectrogramUpdateManager : public QObject {
    Q_OBJECT

public:
    SpectrogramUpdateManager();
    void addListener(FreqViewRangeThreadListener* listener) { m_listeners.add(listener); }
    void removeListener(FreqViewRangeThreadListener* listener) { m_listeners.remove(listener); }

signals:
    void updatedSpectrogram(FrameRange currentFrameRange);

private:
    void deliver(FrameRange currentFrameRange);

    ListenerList<FreqViewRangeThreadListener> m_listeners;
};
