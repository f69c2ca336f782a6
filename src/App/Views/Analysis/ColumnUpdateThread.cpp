/*
 * Runs spectrogram model steps for merged requests, on a worker thread or directly on the
 * caller's. A request goes into one pending record under the mutex; run or stepNow copies it out,
 * clears the pending flag and steps the model with the mutex released, so new requests can be
 * merged meanwhile. m_stepping spans the time from taking a record to the end of its step, which
 * keeps isIdle false in between.
 */
#include "App/Views/Analysis/ColumnUpdateThread.h"

#include "Views/Frequency/Model/SpectrogramColumnModel.h"

#include <QMutexLocker>

ColumnUpdateThread::ColumnUpdateThread(SpectrogramColumnModel& model, std::function<void()> done)
    : m_model(model)
    , m_done(std::move(done))
{
}

ColumnUpdateThread::~ColumnUpdateThread()
{
    shutDown();
}

void ColumnUpdateThread::request(const FreqViewRequestRecord& record)
{
    if (m_synchronous) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_hasPending)
                m_pending.merge(record);
            else
                m_pending = record;
            m_hasPending = true;
        }
        stepNow();
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        if (m_hasPending)
            m_pending.merge(record);
        else
            m_pending = record;
        m_hasPending = true;
        m_abort = false;
        // A worker that is not waiting now misses the wake but loses nothing: it tests
        // m_hasPending under the mutex before it waits.
        m_wake.wakeOne();
    }
    if (!isRunning())
        start();
}

void ColumnUpdateThread::shutDown()
{
    {
        QMutexLocker lock(&m_mutex);
        m_abort = true;
        m_wake.wakeOne();
    }
    wait();
    QMutexLocker lock(&m_mutex);
    // Cleared only after the worker has ended; left set, it would make the next started worker
    // return at once.
    m_abort = false;
}

void ColumnUpdateThread::setSynchronous(bool on)
{
    if (on == m_synchronous)
        return;
    if (on) {
        // The worker must be gone before stepNow uses the model here, or two threads would step
        // it.
        shutDown();
        m_synchronous = true;
        // What the worker left: a request it had not taken, columns the painter had no room for.
        stepNow();
        m_model.exchange().publish();
        return;
    }
    m_synchronous = false;
    bool waiting = false;
    {
        QMutexLocker lock(&m_mutex);
        waiting = m_hasPending;
    }
    if (waiting)
        start();
}

void ColumnUpdateThread::stepNow()
{
    FreqViewRequestRecord working;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_hasPending)
            return;
        working = m_pending;
        m_hasPending = false;
        m_stepping = true;
    }
    m_model.step(working);
    {
        QMutexLocker lock(&m_mutex);
        m_stepping = false;
    }
    if (m_done)
        m_done();
}

bool ColumnUpdateThread::isIdle()
{
    QMutexLocker lock(&m_mutex);
    return !m_hasPending && !m_stepping;
}

void ColumnUpdateThread::run()
{
    // Columns the painter had no room for yet (it has not taken the ones before): they are handed
    // over again until it has, or until the next step takes them along.
    bool held = false;
    for (;;) {
        FreqViewRequestRecord working;
        {
            QMutexLocker lock(&m_mutex);
            while (!m_hasPending && !m_abort) {
                if (!held) {
                    m_wake.wait(&m_mutex);
                    continue;
                }
                m_wake.wait(&m_mutex, kHandOverRetryMs);
                if (m_hasPending || m_abort)
                    break;
                // True means the painter still has no room, so the wait repeats; on false the
                // columns went over and the callback reports them.
                held = m_model.exchange().publish();
                if (!held && m_done)
                    m_done();
            }
            // Tested before the record is taken, so a waiting request survives shutDown for the
            // next start or stepNow.
            if (m_abort)
                return;
            working = m_pending;
            m_hasPending = false;
            m_stepping = true;
        }
        held = m_model.step(working);
        {
            QMutexLocker lock(&m_mutex);
            m_stepping = false;
        }
        if (m_done)
            m_done();
    }
}
