#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Spectrum/FreqViewModelInput.h"
#include "Core/Frames/FrameRange.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>

class FreqViewModelSpectrogram;

// Computes a window's spectrogram columns on a worker thread. Requests come from the main thread
// and are merged into one pending request (the lowest update level wins); the worker takes it,
// runs the model's update under the analyzer's mutex and tells the owner on the worker thread,
// which hands the news on as a queued signal. Columns that the painter has not taken yet (it has
// not drawn the ones before) are handed over again by further passes until it has. In synchronous
// mode a request is computed at once on the calling thread, with this thread's mutex held.
//
// Lock order: this thread's mutex (across a computation only in synchronous mode), then the
// analyzer's mutex, then the model's SpectrogramData lock. The owner, the model and the axis source
// are not owned and must outlive the thread; the owner's fields (synchronous, axis source) are set
// from the main thread.
// The wake condition is a standard one over the Qt mutex: it unlocks and relocks the mutex in our
// own code, where ThreadSanitizer sees it (a QWaitCondition does that inside the Qt library).
class FreqViewSpectrogramUpdateThread : public QThread {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        // Called on the worker thread (or the synchronous caller) with the frames whose columns the
        // step computed.
        virtual void callUpdateSpectrogramRangeThreaded(const FrameRange& frames) = 0;
    };

    FreqViewSpectrogramUpdateThread(Owner* owner, FreqViewModelSpectrogram* model, QObject* parent = nullptr);
    ~FreqViewSpectrogramUpdateThread() override;

    // Main thread. A request made from inside the owner's synchronous notification is merged and
    // computed once the current step ends.
    void updateFreqViewModel(const FreqViewModelInput& request);
    // Main thread: ends the worker and waits for it. The next request starts it again; a request
    // the worker had not taken stays pending.
    void shutDown();
    // No request waits and no step runs (main thread).
    bool isIdle() const;

    // The owner stops the thread before switching to synchronous running. Switching on works off a
    // request the stopped worker left pending; switching off lets a worker hand over the columns
    // the painter has not taken yet.
    void setSynchronous(bool on);
    bool isSynchronous() const;
    // The window's frequency axis, copied with every request that changes it; may be null.
    void setAxisSource(const LinLogConverter* axis);

    // Passes with work remaining follow each other 1 ms apart, at most this many in a row; then the
    // worker pauses a little longer before going on.
    static constexpr int kMaxBusyPasses = 101;
    static constexpr int kBackOffMs = 20;

protected:
    void run() override;
    virtual void notifyOwner(const FrameRange& frames);

private:
    // Under m_mutex: pending request (and axis) into the working one; false when none is pending.
    bool takePendingRequest();
    // Under m_mutex: merges the request into the pending one.
    void storeRequest(const FreqViewModelInput& request);
    // One update of the model from the working request; returns whether work remains (columns the
    // painter could not take yet). The owner hears of it unless it is a pass without a request
    // that handed nothing over.
    bool updateSpectrogram(bool requested);
    // Under m_mutex, synchronous: works off the pending request on the calling thread.
    void runSynchronousSteps();
    // Under m_mutex, not synchronous: wakes the worker or (re)starts it.
    void wakeOrStart();
    bool calledFromSynchronousStep() const;

    Owner* m_owner;
    int m_synchronous = 0;
    mutable QMutex m_mutex;
    std::condition_variable_any m_wake;
    std::atomic<bool> m_newRequest { false };
    std::atomic<bool> m_abort { false };
    std::unique_ptr<FreqViewModelInput> m_pendingRequest;
    std::unique_ptr<FreqViewModelInput> m_workingRequest;
    const LinLogConverter* m_axisSource = nullptr;
    LinLogConverter m_pendingAxis { 1.0 };
    LinLogConverter m_workingAxis { 1.0 };
    FreqViewModelSpectrogram* m_model;
    // Under m_mutex: the worker accepts wake-ups; cleared by the worker itself, under the mutex,
    // before it ends, so that a request never wakes a thread that is about to finish.
    bool m_workerActive = false;
    // Under m_mutex: a step is computing.
    bool m_stepping = false;
    // The thread running a synchronous step, so that a request it makes meanwhile is merged instead
    // of locking m_mutex again; m_rerun then asks for one more step.
    std::atomic<Qt::HANDLE> m_synchronousCaller { nullptr };
    bool m_rerun = false;
};
