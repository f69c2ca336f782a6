/*
 * Keeps one slot of request fields under the mutex and computes from it, either in the worker's
 * loop or directly in setSpectrumPos(). A new request overwrites the slot and wakes the worker, so
 * requests arriving during a computation collapse into the last one. The worker computes without
 * the mutex, publishes the result and then tells the owner.
 */
#include "Analysis/Updates/FreqViewSpectrumUpdateThread.h"

#include "Analysis/Spectrum/FreqViewModelSpectrum.h"

#include <QMutexLocker>

FreqViewSpectrumUpdateThread::FreqViewSpectrumUpdateThread(
    Owner* owner, FreqViewModelSpectrum* model, QObject* parent)
    : QThread(parent)
    , m_owner(owner)
    , m_model(model)
{
}

// The worker uses this object's members, so it must have ended before they are destroyed.
FreqViewSpectrumUpdateThread::~FreqViewSpectrumUpdateThread()
{
    shutDown();
}

void FreqViewSpectrumUpdateThread::setSynchronous(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_synchronous = on ? 1 : 0;
}

bool FreqViewSpectrumUpdateThread::isSynchronous() const
{
    QMutexLocker lock(&m_mutex);
    return m_synchronous != 0;
}

void FreqViewSpectrumUpdateThread::setSpectrumPos(int32_t frame, int32_t dataLength, bool average, bool force)
{
    // The mutex is not recursive, so locking it again on this thread would deadlock; a locker
    // given null does nothing.
    const bool nested = m_synchronousCaller.load() == QThread::currentThreadId();
    QMutexLocker lock(nested ? nullptr : &m_mutex);
    if (!force && frame == m_frame && m_model->getCurrentReadBufferFromUI().isPresent())
        return;
    m_frame = frame;
    m_dataLength = dataLength;
    m_average = average;
    if (nested) {
        // Re-entered from the synchronous step this thread is running: m_mutex is already ours.
        m_rerun = true;
        return;
    }
    if (!m_synchronous) {
        wakeOrStart();
        return;
    }
    m_synchronousCaller.store(QThread::currentThreadId());
    // If the owner asks for frame 8 while being told of frame 5, the nested call stores 8 and the
    // loop runs once more with it.
    do {
        m_rerun = false;
        computeSpectrum(m_frame, m_dataLength, m_average);
    } while (m_rerun);
    m_synchronousCaller.store(nullptr);
}

void FreqViewSpectrumUpdateThread::computeSpectrum(int32_t frame, int32_t dataLength, bool average)
{
    m_model->commitSpectrum(frame, dataLength, average);
    if (m_model->isWriteBufferReady())
        m_model->commitWriteBuffer();
    if (m_owner)
        m_owner->callUpdateSpectrumThreaded();
}

void FreqViewSpectrumUpdateThread::wakeOrStart()
{
    if (m_workerActive) {
        // Set under the mutex that the worker holds while testing it, so the wake-up cannot be
        // lost.
        m_newRequest = true;
        m_wake.notify_all();
        return;
    }
    // The worker may still be returning from run(); it touches nothing of ours any more.
    wait();
    // shutDown() leaves this set; a restarted worker would otherwise return at once.
    m_abort = false;
    m_newRequest = false;
    m_workerActive = true;
    start(QThread::NormalPriority);
}

bool FreqViewSpectrumUpdateThread::endWorker()
{
    // An abort wins over a new request; without one, the request is consumed here and run() goes
    // round again.
    if (m_newRequest && !m_abort) {
        m_newRequest = false;
        return false;
    }
    m_workerActive = false;
    return true;
}

void FreqViewSpectrumUpdateThread::shutDown()
{
    {
        QMutexLocker lock(&m_mutex);
        m_abort = true;
        m_wake.notify_all();
    }
    wait();
    QMutexLocker lock(&m_mutex);
    m_workerActive = false;
    m_frame = -1;
}

void FreqViewSpectrumUpdateThread::run()
{
    for (;;) {
        int32_t frame = 0;
        int32_t dataLength = 0;
        bool average = false;
        {
            // The fields are copied together so that they belong to one request, and the mutex is
            // free during the computation.
            QMutexLocker lock(&m_mutex);
            if (m_abort) {
                m_workerActive = false;
                return;
            }
            frame = m_frame;
            dataLength = m_dataLength;
            average = m_average;
        }
        if (m_model->setupCount() < 1) {
            // Not set up: end; the next request starts the thread again.
            QMutexLocker lock(&m_mutex);
            if (endWorker())
                return;
            continue;
        }

        computeSpectrum(frame, dataLength, average);

        QMutexLocker lock(&m_mutex);
        // Requests for frames 5, 6 and 7 made during one computation cause one further pass, for
        // frame 7.
        while (!m_newRequest && !m_abort)
            m_wake.wait(m_mutex);
        m_newRequest = false;
    }
}
