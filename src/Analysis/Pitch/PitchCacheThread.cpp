/*
 * Runs one worker's share of the pitch track as a pool task. A new job starts only after the old
 * one was stopped and waited for, which lets the setup code touch the analyzer, buffer and track
 * without a lock. The job then goes slice by slice, publishing its progress through atomics and
 * sending batches to the client. A job that runs to its end sends a last report, a stopped one
 * does not, but both send the finish notice.
 */
#include "Analysis/Pitch/PitchCacheThread.h"

#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Analysis/Pitch/PitchUpdateThreadClient.h"
#include "Core/Threads/ThreadHandOff.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <QRunnable>
#include <QThreadPool>

#include <utility>

namespace {

// A change takes effect for a worker only when it next makes its reader, in setSource or setUp.
std::atomic<bool> s_readCacheEnabled { true };

} // namespace

void PitchCacheThread::setReadCacheEnabled(bool on)
{
    s_readCacheEnabled.store(on);
}

bool PitchCacheThread::readCacheEnabled()
{
    return s_readCacheEnabled.load();
}

PitchCacheThread::PitchCacheThread(PitchUpdateThreadClient* client, const PitchAudioSource* source, int index)
    : m_client(client)
    , m_source(nullptr)
    , m_index(index)
    , m_jobStart(std::chrono::steady_clock::now())
{
    m_analyzer.setDetector(&m_detector);
    setSource(source);
}

PitchCacheThread::~PitchCacheThread()
{
    stop();
    waitForJob();
}

void PitchCacheThread::waitForJob()
{
    std::unique_lock lock(m_jobMutex);
    // A job still queued is taken back and run here rather than waited for, as the pool may be
    // busy with other work for long; a stopped job returns at once.
    if (m_queuedTask && QThreadPool::globalInstance()->tryTake(m_queuedTask)) {
        std::unique_ptr<QRunnable> task(std::exchange(m_queuedTask, nullptr));
        // Released first because the task locks this same mutex in runJob. The task is run rather
        // than dropped so that the client still gets its finish notice and m_jobRunning is
        // cleared.
        lock.unlock();
        task->run();
        return;
    }
    m_jobEnded.wait(lock, [this] { return !m_jobRunning; });
}

bool PitchCacheThread::isRunning() const
{
    std::lock_guard lock(m_jobMutex);
    return m_jobRunning;
}

const PitchAudioSource* PitchCacheThread::reader() const
{
    // Without a cached reader, because the switch is off or the source returned none, the job
    // reads the source directly.
    return m_readCache ? m_readCache.get() : m_source;
}

void PitchCacheThread::setSource(const PitchAudioSource* source)
{
    stop();
    waitForJob();
    m_source = source;
    makeReadCache();
}

void PitchCacheThread::makeReadCache()
{
    m_readCache = m_source && readCacheEnabled() ? m_source->createCachedReader() : nullptr;
}

void PitchCacheThread::setUp(const Options::AnalyzerData& settings, int windowSize, int hop)
{
    stop();
    waitForJob();
    m_windowSize = windowSize;
    m_hop = hop;
    const int sampleRate = m_source ? m_source->getSampleRate() : 0;
    m_detector.initTartini(sampleRate, settings);
    m_analyzer.initialize(static_cast<double>(sampleRate), settings.numPointsPerTransform, windowSize,
        settings.windowFunction2, 0.0);
    m_window.assign(static_cast<std::size_t>(std::max(windowSize, 0)), 0.0f);
    // A new one, empty and sized for the source's rate now (a file opened since may have another).
    makeReadCache();
}

void PitchCacheThread::recalculate(const FrameRange& slices, unsigned updateID)
{
    stop();
    waitForJob();
    m_range = slices;
    m_base = slices.start;
    // Reset before the early return, so that after an empty range the progress does not still show
    // the previous job's slices.
    m_doneUpTo.store(slices.start, std::memory_order_release);
    m_slicesDone.store(0);
    if (slices.isEmpty() || !m_source)
        return;
    m_track.resize(slices.length(), true);
    if (m_readCache)
        m_readCache->invalidateCache();
    // Set only after the wait, since stop() cleared it, and before the task starts, as the job
    // would otherwise quit at its first slice.
    m_run.store(1, std::memory_order_release);
    m_updateID = updateID;
    // Held until the task is in the pool: a pool thread that picks it up at once blocks in runJob
    // until m_queuedTask and m_jobRunning are both set.
    std::lock_guard lock(m_jobMutex);
    m_jobRunning = true;
    m_queuedTask = QRunnable::create([this, updateID] { runJob(updateID); });
    ThreadHandOff::handOver(this);
    QThreadPool::globalInstance()->start(m_queuedTask);
}

void PitchCacheThread::runJob(unsigned updateID)
{
    ThreadHandOff::takeOver(this);
    {
        // Started: the pool deletes the task when it returns, so it must never be taken back.
        std::lock_guard lock(m_jobMutex);
        m_queuedTask = nullptr;
    }
    job();
    m_client->threadHasFinished(updateID);
    // Notified under the mutex: once it is released, a waiter may destroy this object.
    std::lock_guard lock(m_jobMutex);
    m_jobRunning = false;
    m_jobEnded.notify_all();
}

void PitchCacheThread::report(bool isFinished, int32_t reported, int32_t doneUpTo)
{
    const int32_t first = reported - m_base;
    // Goes back one slice so that the last slice of the previous batch is processed again now that
    // its successor is known. With base 1000, reported 1512 and doneUpTo 2100 the local range is
    // [511, 1100); the first batch starts at 0, never at -1.
    m_track.updateRange(FrameRange(first == 0 ? 0 : first - 1, doneUpTo - m_base));
    // The report reaches the cache as a queued signal, which orders these writes before its merge.
    ThreadHandOff::handOver(&m_track);
    m_client->updateThreadHasNewData(
        isFinished, reported == m_base, m_index, m_updateID, reported, doneUpTo);
}

void PitchCacheThread::job()
{
    using Clock = std::chrono::steady_clock;
    m_jobStart = Clock::now();
    const auto elapsedMs = [this] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_jobStart).count();
    };
    auto lastReport = elapsedMs();
    int32_t reported = m_base;
    float hint = 0.0f;
    int counter = 0;
    const PitchAudioSource* source = reader();
    for (int32_t s = m_range.start; s < m_range.end; ++s) {
        // Checked once per slice, so a stop takes effect after the slice in progress.
        if (m_run.load(std::memory_order_acquire) != 1)
            return;
        // With a hop of 100 and a window of 1024, slice 20 reads frames 976 to 1999, while slice 0
        // starts at frame -1024.
        source->readFirstChannel(m_window.data(), m_hop * s - m_windowSize, m_windowSize);
        PitchRecord record;
        const bool found = m_analyzer.calculatePitch(m_window.data(), record, hint);
        const float frequency = found ? static_cast<float>(record.frequency) : 0.0f;
        m_track.pitch[s - m_base] = frequency;
        // An unvoiced slice passes on 0, which the detector takes as no previous pitch.
        hint = frequency;
        // Stored after the pitch is written, so whoever loads this value with acquire also sees
        // the pitches below it.
        m_doneUpTo.store(s + 1, std::memory_order_release);
        m_slicesDone.store(s - m_range.start + 1, std::memory_order_relaxed);
        if (++counter < kReportSlices)
            continue;
        // Cleared even when it is too early to report, so the clock is next looked at 512 slices
        // later. If 512 slices took 30 ms and 1024 took 60 ms, the first report covers all 1024.
        counter = 0;
        const auto now = elapsedMs();
        if (now - lastReport < kReportIntervalMs)
            continue;
        const int32_t doneUpTo = s + 1;
        report(false, reported, doneUpTo);
        reported = doneUpTo;
        lastReport = now;
    }
    // Sent even when the last batch already covered everything and the range is empty, because it
    // carries the finished flag.
    report(true, reported, m_doneUpTo.load(std::memory_order_relaxed));
}
