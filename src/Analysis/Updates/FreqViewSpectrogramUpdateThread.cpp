#include "Analysis/Updates/FreqViewSpectrogramUpdateThread.h"

#include "Analysis/Spectrum/FreqViewModelSpectrogram.h"
#include "Analysis/Spectrum/SpectrogramData.h"
#include "Core/Listeners/Analyzer.h"

#include <QMutexLocker>

FreqViewSpectrogramUpdateThread::FreqViewSpectrogramUpdateThread(
    Owner* owner, FreqViewModelSpectrogram* model, QObject* parent)
    : QThread(parent)
    , m_owner(owner)
    , m_model(model)
{
}

FreqViewSpectrogramUpdateThread::~FreqViewSpectrogramUpdateThread()
{
    shutDown();
}

void FreqViewSpectrogramUpdateThread::setSynchronous(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_synchronous = on ? 1 : 0;
}

bool FreqViewSpectrogramUpdateThread::isSynchronous() const
{
    QMutexLocker lock(&m_mutex);
    return m_synchronous != 0;
}

void FreqViewSpectrogramUpdateThread::setAxisSource(const LinLogConverter* axis)
{
    QMutexLocker lock(&m_mutex);
    m_axisSource = axis;
}

void FreqViewSpectrogramUpdateThread::updateFreqViewModel(const FreqViewModelInput& request)
{
    if (m_synchronousCaller.load() == QThread::currentThreadId()) {
        // Re-entered from the synchronous step this thread is running: m_mutex is already ours.
        m_pendingRequest = request;
        if (request.updateLevel < 1 && m_axisSource)
            m_pendingAxis = *m_axisSource;
        m_rerun = true;
        return;
    }

    QMutexLocker lock(&m_mutex);
    m_pendingRequest = request;
    if (request.updateLevel < 1 && m_axisSource)
        m_pendingAxis = *m_axisSource;

    if (!m_synchronous) {
        wakeOrStart();
        return;
    }

    m_synchronousCaller.store(QThread::currentThreadId());
    do {
        m_rerun = false;
        takePendingRequest();
        updateSpectrogram();
    } while (m_rerun);
    m_synchronousCaller.store(nullptr);
}

void FreqViewSpectrogramUpdateThread::wakeOrStart()
{
    if (m_workerActive) {
        m_newRequest = true;
        m_wake.notify_all();
        return;
    }
    // The worker may still be returning from run(); it touches nothing of ours any more.
    wait();
    m_abort = false;
    m_newRequest = false;
    m_workerActive = true;
    start(QThread::NormalPriority);
}

void FreqViewSpectrogramUpdateThread::shutDown()
{
    {
        QMutexLocker lock(&m_mutex);
        m_abort = true;
        m_wake.notify_all();
    }
    wait();
    QMutexLocker lock(&m_mutex);
    m_workerActive = false;
}

void FreqViewSpectrogramUpdateThread::takePendingRequest()
{
    m_workingRequest = m_pendingRequest;
    if (m_pendingRequest.updateLevel < 1)
        m_workingAxis = m_pendingAxis;
    m_pendingRequest.setClean();
}

bool FreqViewSpectrogramUpdateThread::updateSpectrogram()
{
    {
        QMutexLocker analyzerLock(&m_model->analyzer().mutex());
        if (m_workingRequest.updateLevel < 1)
            m_model->spectrogramData().changeFrequencyRange(m_workingAxis);
        m_model->commitChanges(m_workingRequest, true);
    }
    m_model->setClean();
    m_workingRequest.setClean();
    const bool moreWork = m_model->spectrogramData().commitWriteBuffer();
    const int32_t framesPerPixel = m_workingRequest.framesPerPixel;
    notifyOwner(FrameRange(m_workingRequest.firstChangedColumn * framesPerPixel,
        m_workingRequest.endChangedColumn * framesPerPixel));
    return moreWork;
}

void FreqViewSpectrogramUpdateThread::notifyOwner(const FrameRange& frames)
{
    if (m_owner)
        m_owner->callUpdateSpectrogramRangeThreaded(frames);
}

void FreqViewSpectrogramUpdateThread::run()
{
    int passes = 0;
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_abort) {
                m_workerActive = false;
                return;
            }
            takePendingRequest();
        }

        const bool moreWork = updateSpectrogram();

        QMutexLocker lock(&m_mutex);
        bool pause = false;
        if (!moreWork && !m_newRequest && !m_abort) {
            while (!m_newRequest && !m_abort)
                m_wake.wait(m_mutex);
            passes = 0;
        } else if (moreWork && passes >= kMaxBusyPasses && !m_newRequest && !m_abort) {
            // Enough busy passes in a row: go on after a longer pause (or at the next request)
            // rather than leaving the remaining columns undone.
            m_wake.wait_for(m_mutex, std::chrono::milliseconds(kBackOffMs));
            passes = 0;
        } else {
            ++passes;
            pause = true;
        }
        m_newRequest = false;
        lock.unlock();
        if (pause)
            msleep(1);
    }
}
