#pragma once

#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class SpectrogramColumnModel;

// Steps a window's spectrogram column model on a worker thread. Requests from the main thread are
// merged into one pending record (FreqViewRequestRecord::merge); the worker takes it, runs one model
// step and calls the done callback on the worker thread. Columns that a step could not hand to the
// painter (it had not taken the previous ones) are handed over again every few milliseconds until
// it has.
// In synchronous mode a request is worked off at once on the calling thread, the callback
// included, and the columns are handed to the painter before it returns when it has taken the
// ones before.
// Threads: request, shutDown, setSynchronous and isIdle on the main thread; the model and the
// callback must outlive the thread (the destructor shuts it down).
class ColumnUpdateThread : public QThread {
public:
    ColumnUpdateThread(SpectrogramColumnModel& model, std::function<void()> done);
    ~ColumnUpdateThread() override;

    void request(const FreqViewRequestRecord& record);
    // Ends the worker and waits for it; a later request starts it again.
    void shutDown();
    // No request waits and no step runs.
    bool isIdle();
    // Switching it on ends the worker first and works off the request it left waiting, and hands
    // over the columns it could not.
    void setSynchronous(bool on);
    bool isSynchronous() const { return m_synchronous; }

protected:
    void run() override;

private:
    static constexpr unsigned long kHandOverRetryMs = 5;

    // Synchronous mode: one step over the waiting request, if any, on the calling thread.
    void stepNow();

    SpectrogramColumnModel& m_model;
    std::function<void()> m_done;
    QMutex m_mutex;
    QWaitCondition m_wake;
    FreqViewRequestRecord m_pending;
    bool m_hasPending = false;
    bool m_stepping = false;
    bool m_abort = false;
    // Main thread only.
    bool m_synchronous = false;
};
