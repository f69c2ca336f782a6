/*
 * Runs pitch jobs on synthetic signals and checks which slices they compute, what they report and
 * how they end. Worker wires a sample source and a recording client to a thread object; a test
 * then calls recalculate, sometimes stop, and waitForJob before it looks at the client's lists,
 * since callbacks can arrive from a pool thread. The source notes the lowest frame asked for and
 * can slow its reads so that a stop lands in mid-job. The last test fills the global pool first,
 * so that its job stays queued.
 */
#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchCacheThread.h"
#include "Analysis/Pitch/PitchUpdateThreadClient.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kRate = 44100;
// A slice every 441 frames makes 100 slices a second: one second of signal covers the job [0,
// 100), and 60 seconds cover [100, 5100).
constexpr int kHop = 441;

class VectorSource : public PitchAudioSource {
public:
    explicit VectorSource(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    int getSampleRate() const override { return kRate; }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        int32_t lowest = firstRead.load();
        // Atomic minimum: a failed exchange reloads lowest, and the loop ends once start is no
        // longer below it. After a read at -2048, one at -1607 changes nothing.
        while (start < lowest && !firstRead.compare_exchange_weak(lowest, start)) { }
        if (block.load())
            QThread::msleep(1);
        for (int32_t i = 0; i < count; ++i) {
            // Widened to 64 bits so that start + i cannot overflow. Frames outside the samples
            // read as silence, which windows reaching before frame 0 rely on.
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    mutable std::atomic<int32_t> firstRead { INT32_MAX };
    std::atomic<bool> block { false };

private:
    std::vector<float> m_samples;
};

struct Report {
    bool finished;
    bool first;
    int index;
    unsigned id;
    int start;
    int end;
};

class RecordingClient : public PitchUpdateThreadClient {
public:
    void updateThreadHasNewData(bool isFinished, bool isFirstUpdate, int threadIndex, unsigned updateID,
        int startSlice, int endSlice) override
    {
        // Callbacks can come from a pool thread, hence the lock. The tests read the lists without
        // it, but not before waitForJob has returned.
        std::lock_guard lock(mutex);
        reports.push_back({ isFinished, isFirstUpdate, threadIndex, updateID, startSlice, endSlice });
    }
    void threadHasFinished(unsigned updateID) override
    {
        std::lock_guard lock(mutex);
        finished.push_back(updateID);
    }
    std::mutex mutex;
    std::vector<Report> reports;
    std::vector<unsigned> finished;
};

// The member order matters: the thread is given pointers to client and source, so both are built
// before it and destroyed after it.
struct Worker {
    explicit Worker(std::vector<float> samples)
        : source(std::move(samples))
        , thread(&client, &source, 3)
    {
        Options::AnalyzerData settings;
        settings.setUpForPitchAnalysis(kRate);
        thread.setUp(settings, 2048, kHop);
    }
    VectorSource source;
    RecordingClient client;
    PitchCacheThread thread;
};

} // namespace

TEST(PitchCacheThread, ShortJobSendsOneReportThatIsFirstAndFinal)
{
    Worker worker(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }));
    worker.thread.recalculate(FrameRange(0, 100), 7);
    worker.thread.waitForJob();

    ASSERT_EQ(worker.client.reports.size(), 1u);
    const Report& r = worker.client.reports[0];
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.first);
    EXPECT_EQ(r.index, 3);
    EXPECT_EQ(r.id, 7u);
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 100);
    EXPECT_EQ(worker.client.finished, std::vector<unsigned> { 7 });
    // Slice 0 reads the window that ends at frame 0.
    EXPECT_EQ(worker.source.firstRead.load(), -2048);
    EXPECT_EQ(worker.thread.slicesDone(), 100);
    const PitchTrack& track = worker.thread.localTrack();
    // Slice 50 ends at frame 50 * 441 = 22050 and its window starts at 20002, so it holds only the
    // tone and none of the silence before frame 0.
    EXPECT_NEAR(track.pitch[50], 220.0, 1.0);
    // Post-processed over the whole report.
    EXPECT_NEAR(track.jumpCents[51], PitchTrack::jumpBetween(track.pitch[51], track.pitch[50]), 0.01);
}

TEST(PitchCacheThread, LongJobReportsConsecutiveRanges)
{
    Worker worker(TestSupport::harmonics(220.0, kRate, 60 * kRate, { 0.4, 0.2, 0.1 }));
    // Starting at 100 rather than 0 shows that reports carry absolute slice numbers.
    worker.thread.recalculate(FrameRange(100, 5100), 1);
    worker.thread.waitForJob();
    const std::vector<Report>& reports = worker.client.reports;
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.front().first);
    EXPECT_EQ(reports.front().start, 100);
    EXPECT_TRUE(reports.back().finished);
    EXPECT_EQ(reports.back().end, 5100);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].start, reports[i - 1].end);
        EXPECT_FALSE(reports[i].first);
        EXPECT_EQ(reports[i - 1].finished, false);
        // Reports are cut at multiples of kReportSlices counted from the job's first slice, not
        // from slice 0.
        EXPECT_EQ((reports[i].start - 100) % PitchCacheThread::kReportSlices, 0);
    }
}

TEST(PitchCacheThread, StoppedJobEndsWithoutFinalReport)
{
    Worker worker(TestSupport::harmonics(220.0, kRate, 60 * kRate, { 0.4, 0.2, 0.1 }));
    worker.source.block = true;
    worker.thread.recalculate(FrameRange(0, 5000), 9);
    // Waits until the job is under way, so that the stop interrupts computing and not a job still
    // in the queue.
    while (worker.thread.slicesDone() < 3)
        QThread::msleep(1);
    worker.thread.stop();
    worker.thread.waitForJob();
    const int done = worker.thread.slicesDone();
    EXPECT_LT(done, 5000);
    // The job starts at slice 0, so the number of slices done equals the slice reached.
    EXPECT_EQ(worker.thread.doneUpTo(), done);
    for (const Report& r : worker.client.reports)
        EXPECT_FALSE(r.finished);
    // A stopped job still announces its end, once; it is the report marked as finished that stays
    // away.
    EXPECT_EQ(worker.client.finished, std::vector<unsigned> { 9 });
}

TEST(PitchCacheThread, EmptyRangeStartsNothing)
{
    Worker worker(std::vector<float>(kRate, 0.0f));
    worker.thread.recalculate(FrameRange(10, 10), 2);
    worker.thread.waitForJob();
    EXPECT_FALSE(worker.thread.isRunning());
    EXPECT_TRUE(worker.client.reports.empty());
    EXPECT_TRUE(worker.client.finished.empty());
}

// Holds every thread of the global pool until released. Shared with the pool's tasks, so that the
// last of them frees it: the pool's own wait orders nothing that ThreadSanitizer sees.
namespace {

struct PoolBlocker {
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    int blocking = 0;

    static std::shared_ptr<PoolBlocker> blockPool(QThreadPool& pool)
    {
        auto blocker = std::make_shared<PoolBlocker>();
        for (int i = 0; i < pool.maxThreadCount(); ++i) {
            pool.start([blocker] {
                std::unique_lock lock(blocker->mutex);
                ++blocker->blocking;
                // All waiters are woken because the caller and the blocking tasks share one
                // condition variable: a single wake-up could go to a task and leave the caller
                // asleep.
                blocker->wake.notify_all();
                blocker->wake.wait(lock, [&] { return blocker->released; });
            });
        }
        std::unique_lock lock(blocker->mutex);
        // Returns only when each pool thread is known to be held; with eight threads, once
        // blocking reaches 8. The wait gives up the mutex, which the tasks need to count
        // themselves.
        blocker->wake.wait(lock, [&] { return blocker->blocking == pool.maxThreadCount(); });
        return blocker;
    }
    void release()
    {
        const std::lock_guard lock(mutex);
        released = true;
        wake.notify_all();
    }
};

} // namespace

// A job still waiting for a pool thread is taken back and run by the waiter, not waited for: the
// pool may be busy with other documents' work for long. A stopped job then returns at once; one
// that was not stopped computes its range.
TEST(PitchCacheThread, WaitingForAQueuedJobRunsItOnTheWaitingThread)
{
    for (const bool stopped : { true, false }) {
        SCOPED_TRACE(stopped ? "stopped" : "running");
        Worker worker(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }));
        QThreadPool& pool = *QThreadPool::globalInstance();
        const std::shared_ptr<PoolBlocker> blocker = PoolBlocker::blockPool(pool);
        worker.thread.recalculate(FrameRange(0, 100), 4);
        EXPECT_TRUE(worker.thread.isRunning());
        if (stopped)
            worker.thread.stop();
        // The blockers still hold the whole pool, so this can return only if the calling thread
        // runs the job itself.
        worker.thread.waitForJob();
        EXPECT_FALSE(worker.thread.isRunning());
        EXPECT_EQ(worker.client.reports.empty(), stopped);
        // Stopped before its first slice, the job stays at the start of its range, 0.
        EXPECT_EQ(worker.thread.doneUpTo(), stopped ? 0 : 100);
        EXPECT_EQ(worker.client.finished, std::vector<unsigned> { 4 });
        // Must come before waitForDone, which would otherwise wait forever for the blocked tasks.
        // The checks above are EXPECT, not ASSERT, so a failed one still gets here. The next pass
        // needs the pool idle again, because blockPool counts on getting each thread.
        blocker->release();
        pool.waitForDone();
    }
}
