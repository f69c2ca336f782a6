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
    if ((m_synchronous != 0) == on)
        return;
    m_synchronous = on ? 1 : 0;
    if (on) {
        // What the stopped worker left: a request it had not taken.
        if (m_pendingRequest)
            runSynchronousSteps();
        return;
    }
    // No worker runs in synchronous mode: columns the painter had no room for yet wait in the
    // model until a worker hands them over.
    if (m_pendingRequest || m_model->spectrogramData().commitWriteBuffer())
        wakeOrStart();
}

bool FreqViewSpectrogramUpdateThread::isSynchronous() const
{
    // The synchronous step's notification holds m_mutex already.
    QMutexLocker lock(calledFromSynchronousStep() ? nullptr : &m_mutex);
    return m_synchronous != 0;
}

bool FreqViewSpectrogramUpdateThread::isIdle() const
{
    QMutexLocker lock(calledFromSynchronousStep() ? nullptr : &m_mutex);
    return !m_pendingRequest && !m_stepping;
}

bool FreqViewSpectrogramUpdateThread::calledFromSynchronousStep() const
{
    return m_synchronousCaller.load() == QThread::currentThreadId();
}

void FreqViewSpectrogramUpdateThread::setAxisSource(const LinLogConverter* axis)
{
    QMutexLocker lock(&m_mutex);
    m_axisSource = axis;
}

void FreqViewSpectrogramUpdateThread::storeRequest(const FreqViewModelInput& request)
{
    if (m_pendingRequest)
        m_pendingRequest->merge(request);
    else
        m_pendingRequest = request.clone();
    if (request.pendingLevel() < 1 && m_axisSource)
        m_pendingAxis = *m_axisSource;
}

void FreqViewSpectrogramUpdateThread::updateFreqViewModel(const FreqViewModelInput& request)
{
    if (calledFromSynchronousStep()) {
        // Re-entered from the synchronous step this thread is running: m_mutex is already ours.
        storeRequest(request);
        m_rerun = true;
        return;
    }

    QMutexLocker lock(&m_mutex);
    storeRequest(request);
    if (m_synchronous)
        runSynchronousSteps();
    else
        wakeOrStart();
}

void FreqViewSpectrogramUpdateThread::runSynchronousSteps()
{
    m_synchronousCaller.store(QThread::currentThreadId());
    do {
        m_rerun = false;
        if (takePendingRequest())
            updateSpectrogram(true);
        m_stepping = false;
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

bool FreqViewSpectrogramUpdateThread::takePendingRequest()
{
    if (!m_pendingRequest)
        return false;
    if (m_pendingRequest->pendingLevel() < 1)
        m_workingAxis = m_pendingAxis;
    m_workingRequest = std::move(m_pendingRequest);
    m_stepping = true;
    return true;
}

bool FreqViewSpectrogramUpdateThread::updateSpectrogram(bool requested)
{
    {
        QMutexLocker analyzerLock(&m_model->analyzer().mutex());
        if (m_workingRequest->pendingLevel() < 1)
            m_model->spectrogramData().changeFrequencyRange(m_workingAxis);
        m_model->commitChanges(*m_workingRequest, true);
    }
    m_model->setClean();
    m_workingRequest->setClean();
    const bool moreWork = m_model->spectrogramData().commitWriteBuffer();
    if (requested || !moreWork)
        notifyOwner(m_workingRequest->changedFrames());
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
        bool requested = false;
        {
            QMutexLocker lock(&m_mutex);
            if (m_abort) {
                m_workerActive = false;
                return;
            }
            requested = takePendingRequest();
            m_stepping = m_workingRequest != nullptr;
        }

        // A pass without a new request computes what the last one left and hands it over again.
        const bool moreWork = m_workingRequest && updateSpectrogram(requested);

        QMutexLocker lock(&m_mutex);
        m_stepping = false;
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
