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

void ColumnUpdateThread::run()
{
    for (;;) {
        FreqViewRequestRecord working;
        {
            QMutexLocker lock(&m_mutex);
            while (!m_hasPending && !m_abort)
                m_wake.wait(&m_mutex);
            if (m_abort)
                return;
            working = m_pending;
            m_hasPending = false;
        }
        m_model.step(working);
        if (m_done)
            m_done();
    }
}
