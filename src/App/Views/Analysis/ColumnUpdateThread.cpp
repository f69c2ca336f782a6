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
    {
        QMutexLocker lock(&m_mutex);
        if (m_hasPending)
            m_pending.merge(record);
        else
            m_pending = record;
        m_hasPending = true;
        m_abort = false;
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
    m_abort = false;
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
                held = m_model.exchange().publish();
                if (!held && m_done)
                    m_done();
            }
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
