#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>

class FreqViewModelSpectrum;

// Computes a window's spectrum on a worker thread. Only the latest request is kept; a request for
// the frame whose result is already there is dropped unless forced. The owner is told on the
// worker thread and hands the news on as a queued signal. In synchronous mode a request is computed
// at once on the calling thread, with this thread's mutex held.
//
// Lock order: this thread's mutex (across a computation only in synchronous mode), then the
// analyzer's mutex (taken by the model's commitSpectrum). The owner and the model are not owned and
// must outlive the thread.
// The wake condition is a standard one over the Qt mutex: it unlocks and relocks the mutex in our
// own code, where ThreadSanitizer sees it (a QWaitCondition does that inside the Qt library).
class FreqViewSpectrumUpdateThread : public QThread {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        // Called on the worker thread (or the synchronous caller) when a spectrum is ready.
        virtual void callUpdateSpectrumThreaded() = 0;
    };

    FreqViewSpectrumUpdateThread(Owner* owner, FreqViewModelSpectrum* model, QObject* parent = nullptr);
    ~FreqViewSpectrumUpdateThread() override;

    // Main thread. A request made from inside the owner's synchronous notification is stored and
    // computed once the current step ends.
    void setSpectrumPos(int32_t frame, int32_t dataLength, bool average, bool force);
    // Main thread: ends the worker, waits for it and forgets the frame, so that the next request
    // for it is computed again.
    void shutDown();

    void setSynchronous(bool on);
    bool isSynchronous() const;

protected:
    void run() override;

private:
    // Computes the spectrum of the given request, publishes it and tells the owner.
    void computeSpectrum(int32_t frame, int32_t dataLength, bool average);
    // Under m_mutex, not synchronous: wakes the worker or (re)starts it.
    void wakeOrStart();
    // Under m_mutex: called by the worker just before it returns; false when a request came in
    // meanwhile and the worker must go on instead.
    bool endWorker();

    int m_synchronous = 0;
    mutable QMutex m_mutex;
    std::condition_variable_any m_wake;
    std::atomic<bool> m_newRequest { false };
    std::atomic<bool> m_abort { false };
    Owner* m_owner;
    int32_t m_frame = -1;
    int32_t m_dataLength = 0;
    bool m_average = false;
    FreqViewModelSpectrum* m_model;
    // See FreqViewSpectrogramUpdateThread: guarded by m_mutex, cleared by the ending worker.
    bool m_workerActive = false;
    std::atomic<Qt::HANDLE> m_synchronousCaller { nullptr };
    bool m_rerun = false;
};
