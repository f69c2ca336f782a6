/*
 * Makes audio ahead of time on one thread and hands it to another that does not wait for
 * production. Three buffers rotate by index: commit() swaps the filled one into the committed slot
 * when that is free, and consume() swaps its emptied one for the committed one when there is one.
 * A flush is a counter that producer and consumer each compare with the value they saw last. A
 * derived class allocates the buffers and sets m_initialized before start() will run the thread.
 */
#include "Audio/Stretch/RateProducerThread.h"

#include "Audio/Stretch/PlaybackRateProxy.h"
#include "Core/Log/Logger.h"
#include "Core/Threads/ThreadHandOff.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

RateProducerThread::RateProducerThread(
    const char* name, PlaybackRateProxy* proxy, PlayerSource* source, int channels)
    : m_name(name)
    , m_proxy(proxy)
    , m_source(source)
    , m_channels(channels)
{
}

// The derived part is already gone here, so a class whose productionStep() may still be running
// has to stop the thread in its own destructor, as ResamplerThread does.
RateProducerThread::~RateProducerThread()
{
    stop();
    join();
}

void RateProducerThread::allocateBuffers(int maxStepFrames)
{
    for (HandOver& buffer : m_buffers) {
        // run() adds a step only below targetFrames, so a buffer holds at most 16383 frames plus
        // one step. Reserving that much spares reallocation while filling; clear() keeps the
        // capacity and the buffers change roles by index.
        buffer.samples.reserve(
            static_cast<size_t>(targetFrames + maxStepFrames) * static_cast<size_t>(m_channels));
        buffer.readFrame = 0;
    }
}

bool RateProducerThread::storeRate(double rate)
{
    if (rate < PlaybackRateProxy::minimumRate) {
        Logger::logf(Logger::Warning, "%s: Rate %g below minimum, clamping to %g", m_name, rate,
            PlaybackRateProxy::minimumRate);
        rate = PlaybackRateProxy::minimumRate;
    } else if (rate > PlaybackRateProxy::maximumRate) {
        Logger::logf(Logger::Warning, "%s: Rate %g above maximum, clamping to %g", m_name, rate,
            PlaybackRateProxy::maximumRate);
        rate = PlaybackRateProxy::maximumRate;
    }
    const double old = m_rate.load();
    // Callers restart their converter on true, so a tiny change such as 1.0 to 1.00005 must not
    // count as one.
    if (std::abs(rate - old) < 0.0001)
        return false;
    m_rate.store(rate);
    Logger::logf(Logger::Debug, "%s: Rate changed from %g to %g", m_name, old, rate);
    return true;
}

void RateProducerThread::start()
{
    // run() sets m_running itself, so just after QThread::start() it can still be false; QThread's
    // own state covers that gap.
    if (m_running.load() || QThread::isRunning()) {
        Logger::logf(Logger::Warning, "%s: Already running", m_name);
        return;
    }
    if (!m_initialized) {
        Logger::logf(Logger::Error, "%s: Cannot start - not initialized properly", m_name);
        return;
    }
    // An earlier stop() leaves the request set; it must be cleared before the thread starts, or
    // run() would leave its loop at once.
    m_stopRequested = false;
    m_endOfStream = false;
    QThread::start();
    Logger::logf(Logger::Debug, "%s: Started", m_name);
}

void RateProducerThread::stop()
{
    // This asks QThread and not m_running, which turns false shortly before run() returns. The
    // request is set before the wake, so that the woken producer finds it.
    if (!QThread::isRunning())
        return;
    m_stopRequested = true;
    wake();
    join();
    Logger::logf(Logger::Debug, "%s: Stopped", m_name);
}

void RateProducerThread::flush()
{
    m_endOfStream = false;
    // A counter serves two readers: a flag cleared by one side would hide the flush from the
    // other. Several flushes before a side looks count as one.
    m_flushCounter.fetch_add(1);
    wake();
    Logger::logf(Logger::Debug, "%s: Flush requested", m_name);
}

bool RateProducerThread::hasPendingAudio()
{
    // Read without the mutex, so this belongs on the consumer's thread: consume() is what changes
    // the consumer's index and read position.
    const HandOver& consuming = m_buffers[static_cast<size_t>(m_consumerIndex)];
    if (consuming.readFrame < static_cast<int>(consuming.samples.size()) / m_channels)
        return true;
    QMutexLocker locker(&m_bufferMutex);
    return m_committed;
}

bool RateProducerThread::hasCommittedBuffer()
{
    QMutexLocker locker(&m_bufferMutex);
    return m_committed;
}

void RateProducerThread::clearProducerBuffer()
{
    m_buffers[static_cast<size_t>(m_producerIndex)].samples.clear();
    m_buffers[static_cast<size_t>(m_producerIndex)].readFrame = 0;
}

void RateProducerThread::appendProduced(const float* frames, int count)
{
    std::vector<float>& samples = m_buffers[static_cast<size_t>(m_producerIndex)].samples;
    samples.insert(
        samples.end(), frames, frames + static_cast<size_t>(count) * static_cast<size_t>(m_channels));
}

void RateProducerThread::commit()
{
    int committedFrames = -1;
    {
        QMutexLocker locker(&m_bufferMutex);
        // Checked under the mutex that the consumer's flush also takes. Either the flush is seen
        // here and the stale buffer is emptied, or it comes later and consume() throws away what
        // was committed.
        if (isFlushNew()) {
            clearProducerBuffer();
        } else if (!m_committed) {
            std::swap(m_producerIndex, m_committedIndex);
            m_committed = true;
            HandOver& committed = m_buffers[static_cast<size_t>(m_committedIndex)];
            committed.readFrame = 0;
            committedFrames = static_cast<int>(committed.samples.size()) / m_channels;
            clearProducerBuffer();
        }
    }
    // Logged after the mutex is released, since the audio thread takes it in consume().
    if (committedFrames >= 0)
        Logger::logf(Logger::Debug, "%s: Committed buffer with %d frames", m_name, committedFrames);
}

void RateProducerThread::join()
{
    wait();
    ThreadHandOff::takeOver(this);
}

void RateProducerThread::wake()
{
    QMutexLocker locker(&m_wakeMutex);
    m_wakeCondition.notify_all();
}

void RateProducerThread::waitForWake()
{
    logUnderrun();
    QMutexLocker locker(&m_wakeMutex);
    // A wake sent between the caller's check and this wait is missed; the timeout then makes the
    // caller check again, so it costs at most 100 ms.
    m_wakeCondition.wait_for(m_wakeMutex, std::chrono::milliseconds(100));
}

void RateProducerThread::logUnderrun()
{
    // The exchange reports an underrun once. If several happen between two calls, the last one is
    // logged.
    const int needed = m_underrunNeeded.exchange(0);
    if (needed > 0)
        Logger::logf(Logger::Warning, "%s: Buffer underrun - needed %d frames, only had %d", m_name, needed,
            m_underrunHad.load());
}

int RateProducerThread::consume(float* buffer, int frames)
{
    if (!buffer || frames <= 0)
        return 0;
    const unsigned flushCount = m_flushCounter.load();
    // The consumer's own buffer needs no lock, the committed one does. From here on shortages are
    // not reported as underruns until one request has been filled completely.
    if (flushCount != m_consumerFlush) {
        m_consumerFlush = flushCount;
        m_justFlushed = true;
        m_buffers[static_cast<size_t>(m_consumerIndex)].samples.clear();
        m_buffers[static_cast<size_t>(m_consumerIndex)].readFrame = 0;
        {
            QMutexLocker locker(&m_bufferMutex);
            m_buffers[static_cast<size_t>(m_committedIndex)].samples.clear();
            m_committed = false;
        }
        wake();
    }
    int delivered = 0;
    // With 300 frames left and 1024 wanted, the first pass copies 300, the second swaps in the
    // committed buffer and the third copies 724. If nothing is committed the loop ends and the
    // rest becomes zeros.
    while (delivered < frames) {
        HandOver* consuming = &m_buffers[static_cast<size_t>(m_consumerIndex)];
        int available = static_cast<int>(consuming->samples.size()) / m_channels - consuming->readFrame;
        if (available <= 0) {
            bool swapped = false;
            {
                QMutexLocker locker(&m_bufferMutex);
                if (m_committed) {
                    std::swap(m_consumerIndex, m_committedIndex);
                    m_committed = false;
                    swapped = true;
                }
            }
            if (!swapped)
                break;
            // The committed slot is free again, which is what the producer sleeps for.
            wake();
            continue;
        }
        const int n = std::min(available, frames - delivered);
        std::copy_n(consuming->samples.data() + static_cast<size_t>(consuming->readFrame) * m_channels,
            static_cast<size_t>(n) * m_channels, buffer + static_cast<size_t>(delivered) * m_channels);
        consuming->readFrame += n;
        delivered += n;
    }
    if (delivered == frames) {
        m_justFlushed = false;
        return delivered;
    }
    std::fill(buffer + static_cast<size_t>(delivered) * m_channels,
        buffer + static_cast<size_t>(frames) * m_channels, 0.0f);
    if (!m_justFlushed) {
        // Stored before m_underrunNeeded, whose non-zero value tells logUnderrun() that both
        // numbers are there.
        m_underrunHad = delivered;
        m_underrunNeeded = frames;
    }
    return delivered;
}

void RateProducerThread::run()
{
    m_running = true;
    Logger::logf(Logger::Debug, "%s: Producer thread started", m_name);
    clearProducerBuffer();
    auto producerFrames = [this] {
        return static_cast<int>(m_buffers[static_cast<size_t>(m_producerIndex)].samples.size()) / m_channels;
    };
    while (!m_stopRequested.load()) {
        bool more = true;
        while (producerFrames() < targetFrames && !m_stopRequested.load()) {
            more = productionStep();
            if (!more)
                break;
        }
        if (m_stopRequested.load())
            break;
        if (more) {
            commit();
            // The next buffer is begun once the consumer has taken this one, or dropped it on a
            // flush.
            while (!m_stopRequested.load() && hasCommittedBuffer())
                waitForWake();
            continue;
        }
        // The end of the source: hand over what is left once the consumer has room for it, then
        // wait for a flush or a stop.
        while (!m_stopRequested.load() && !isFlushNew() && hasCommittedBuffer())
            waitForWake();
        // The last buffer may be shorter than targetFrames; an empty one is not handed over.
        if (producerFrames() >= 1 && !isFlushNew()) {
            commit();
            Logger::logf(Logger::Debug, "%s: End of stream - committed final buffer", m_name);
        }
        // Set after the final commit: render() reports the end when this is true and nothing is
        // pending, so the other order could cut off the last buffer.
        m_endOfStream = true;
        // The flush is noticed but not taken here. It stays new until productionStep() calls
        // takeFlush() and clears what belongs to the old position.
        while (!m_stopRequested.load() && !isFlushNew())
            waitForWake();
        if (isFlushNew())
            m_endOfStream = false;
    }
    logUnderrun();
    m_running = false;
    Logger::logf(Logger::Debug, "%s: Producer thread stopped", m_name);
    ThreadHandOff::handOver(this);
}
