/*
 * Runs FreqViewSpectrogramUpdateThread against a model and an owner that record what reaches them.
 * A request goes in through updateFreqViewModel(), is computed by the model's commitChanges() on
 * the worker, or on the caller in synchronous running, and ends in a notification to the owner.
 * The owner posts that to the main thread, so a test has to process events before it appears in
 * delivered. Semaphores hold a pass at a known point, and shutDown() ends the worker before fields
 * without a lock are read.
 */
#include "Analysis/Updates/FreqViewSpectrogramUpdateThread.h"
#include "Analysis/Spectrum/FreqViewModelSpectrogram.h"
#include "Analysis/Spectrum/SpectrogramData.h"
#include "Core/Listeners/Analyzer.h"
#include "ModelInputDouble.h"
#include "TestSupport/QueuedCall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Polls on the calling thread and gives up after the time limit. The condition is tested before
// the clock, so one that already holds succeeds at once.
template <typename Condition> bool waitUntil(Condition condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Queued calls to the main thread run only while it processes events; without this, a wait
        // for delivered notifications would time out.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

class SpectrogramDataDouble : public SpectrogramData {
public:
    void changeFrequencyRange(const LinLogConverter& axis) override
    {
        std::lock_guard lock(mutex);
        axes.push_back(axis.requiredMaximum());
    }
    // fetch_sub returns the value from before the subtraction: a start of 2 answers true, true,
    // then false from there on.
    bool commitWriteBuffer() override { return passesWithWorkLeft.fetch_sub(1) > 0; }

    std::mutex mutex;
    std::vector<double> axes;
    std::atomic<int> passesWithWorkLeft { 0 };
};

// Records every update; can hold the first one until the test releases it.
class SpectrogramModelDouble : public FreqViewModelSpectrogram {
public:
    Analyzer& analyzer() override { return m_analyzer; }
    void commitChanges(FreqViewModelInput& request, bool) override
    {
        // A failed tryLock shows that the mutex is held during the update. A successful one has to
        // be undone, or the mutex would stay locked after the call. Each pass overwrites the flag,
        // so it speaks for the latest one.
        analyzerLockedDuringUpdate = !m_analyzer.mutex().tryLock();
        if (!analyzerLockedDuringUpdate)
            m_analyzer.mutex().unlock();
        {
            std::lock_guard lock(mutex);
            levels.push_back(request.pendingLevel());
            threads.push_back(QThread::currentThread());
        }
        // The cast is unchecked, so requests given to the thread have to be ModelInputDouble
        // objects.
        auto& changed = static_cast<ModelInputDouble&>(request);
        changed.firstChangedColumn = 2;
        changed.endChangedColumn = 5;
        // The exchange clears the flag as it reads it, so just one pass blocks. It announces
        // itself first and then waits, and the test must release it or the worker cannot end.
        if (holdFirstUpdate.exchange(false)) {
            updateEntered.release();
            release.acquire();
        }
        // Counted last, so a test that sees the count also finds the level, thread and changed
        // columns of that pass recorded.
        ++updates;
    }
    void setClean() override { ++cleans; }
    SpectrogramData& spectrogramData() override { return data; }

    std::vector<int32_t> levelsSeen()
    {
        std::lock_guard lock(mutex);
        return levels;
    }

    SpectrogramDataDouble data;
    std::atomic<bool> holdFirstUpdate { false };
    QSemaphore updateEntered;
    QSemaphore release;
    std::atomic<int> updates { 0 };
    std::atomic<int> cleans { 0 };
    std::atomic<bool> analyzerLockedDuringUpdate { false };
    std::mutex mutex;
    std::vector<int32_t> levels;
    std::vector<QThread*> threads;

private:
    Analyzer m_analyzer;
};

// Hands each notification on to the main thread as a queued call, as the window's owner does.
class OwnerDouble : public FreqViewSpectrogramUpdateThread::Owner {
public:
    void callUpdateSpectrogramRangeThreaded(const FrameRange& frames) override
    {
        // The range is captured by value because the call runs later, after the reference passed
        // in may have ended.
        TestSupport::queueCall(&receiver, [this, frames] {
            delivered.push_back(frames);
            deliveredOnMainThread = deliveredOnMainThread && QThread::currentThread() == qApp->thread();
        });
        ++calls;
        if (thread && reentries > 0) {
            // Lowered before the nested request, which leads to a notification of its own; with 1
            // the second notification finds 0 and the chain ends.
            --reentries;
            thread->updateFreqViewModel(ModelInputDouble(6));
        }
    }

    QObject receiver; // main thread; queued calls die with it
    std::atomic<int> calls { 0 };
    std::vector<FrameRange> delivered; // main thread only
    bool deliveredOnMainThread = true;
    FreqViewSpectrogramUpdateThread* thread = nullptr;
    int reentries = 0;
};

ModelInputDouble requestAt(int32_t level)
{
    return ModelInputDouble(level, 100);
}

// A thread over a model and an owner that record what they were asked.
class FreqViewSpectrogramUpdateThreadTest : public ::testing::Test {
protected:
    SpectrogramModelDouble model;
    OwnerDouble owner;
    // Declared after the model and the owner, so it is destroyed first, while both pointers still
    // lead to live objects.
    FreqViewSpectrogramUpdateThread thread { &owner, &model };
};

} // namespace

TEST_F(FreqViewSpectrogramUpdateThreadTest, RequestsDuringAPassMergeIntoOneFurtherPass)
{
    model.holdFirstUpdate = true;

    thread.updateFreqViewModel(requestAt(5));
    ASSERT_TRUE(model.updateEntered.tryAcquire(1, 10000));
    // The lowest level, 2, is neither the first nor the last of the ten, so keeping just the
    // oldest or the newest request would fail the check for 5, 2.
    for (int32_t level : { 7, 6, 4, 3, 6, 2, 7, 5, 4, 6 })
        thread.updateFreqViewModel(requestAt(level));
    model.release.release();

    ASSERT_TRUE(waitUntil([&] { return owner.delivered.size() == 2; }));
    thread.shutDown();
    // Delivers whatever was queued before the shutdown, so a surplus third notification would show
    // in the size below.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.levelsSeen(), (std::vector<int32_t> { 5, 2 }));
    EXPECT_EQ(owner.delivered.size(), 2u);
    EXPECT_TRUE(owner.deliveredOnMainThread);
    // Changed columns 2 to 5 at 100 frames per column give frames 200 to 500.
    EXPECT_EQ(owner.delivered[0], FrameRange(200, 500));
    EXPECT_TRUE(model.analyzerLockedDuringUpdate);
    EXPECT_EQ(model.cleans, 2);
    EXPECT_NE(model.threads[0], QThread::currentThread());
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, AxisIsTakenOnlyWithAnAxisChangeAndASource)
{
    // Each request is finished before the next one is made, so the three cannot merge and their
    // levels show one by one.
    thread.setSynchronous(true);

    // No source: the pending axis stays the default one.
    thread.updateFreqViewModel(requestAt(0));
    LinLogConverter axis(1.0);
    axis.setRange(false, 50.0, 2000.0);
    thread.setAxisSource(&axis);
    thread.updateFreqViewModel(requestAt(3)); // no axis change: not handed to the data
    thread.updateFreqViewModel(requestAt(0));

    const LinLogConverter defaults(1.0);
    EXPECT_EQ(model.data.axes, (std::vector<double> { defaults.requiredMaximum(), 2000.0 }));
    EXPECT_EQ(model.levelsSeen(), (std::vector<int32_t> { 0, 3, 0 }));
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, SynchronousRequestReturnsAfterTheUpdate)
{
    thread.setSynchronous(true);

    thread.updateFreqViewModel(requestAt(4));
    EXPECT_EQ(model.updates, 1);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_EQ(model.threads.at(0), QThread::currentThread());
    EXPECT_TRUE(model.analyzerLockedDuringUpdate);
    EXPECT_FALSE(thread.isRunning());
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, RequestFromTheSynchronousNotificationDoesNotDeadlock)
{
    owner.thread = &thread;
    owner.reentries = 1;
    thread.setSynchronous(true);

    thread.updateFreqViewModel(requestAt(4));
    EXPECT_EQ(model.levelsSeen(), (std::vector<int32_t> { 4, 6 }));
    EXPECT_EQ(owner.calls, 2);
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, WorkLeftBeyondThePassLimitIsStillDone)
{
    // The count lies 40 above the limit, so a worker that dropped the rest on reaching it would
    // fall short of the expected total.
    const int passesWithWork = FreqViewSpectrogramUpdateThread::kMaxBusyPasses + 40;
    model.data.passesWithWorkLeft = passesWithWork;

    thread.updateFreqViewModel(requestAt(5));
    // One pass for the request, one more for each pass that reported work left.
    EXPECT_TRUE(waitUntil([&] { return model.updates == passesWithWork + 1; }));
    thread.shutDown();
    EXPECT_EQ(model.updates, passesWithWork + 1);
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, ShutDownEndsTheThreadAndTheNextRequestRestartsIt)
{

    thread.updateFreqViewModel(requestAt(5));
    ASSERT_TRUE(waitUntil([&] { return model.updates == 1; }));
    thread.shutDown();
    EXPECT_TRUE(thread.isFinished());

    thread.updateFreqViewModel(requestAt(3));
    ASSERT_TRUE(waitUntil([&] { return model.updates == 2; }));
    // The restarted worker computes just the new request; the finished level 5 is not run again.
    EXPECT_EQ(model.levelsSeen(), (std::vector<int32_t> { 5, 3 }));
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, ShutDownStopsAThreadThatStillHasWork)
{
    model.data.passesWithWorkLeft = 1000000;

    thread.updateFreqViewModel(requestAt(5));
    // One request accounts for one pass, so three show that the worker is busy with leftover work
    // when it is told to stop.
    ASSERT_TRUE(waitUntil([&] { return model.updates >= 3; }));
    thread.shutDown();
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, PassesThatOnlyHandColumnsOverAgainTellTheOwnerOnceTheyAreTaken)
{
    // The painter takes the columns at the fourth attempt.
    model.data.passesWithWorkLeft = 3;

    thread.updateFreqViewModel(requestAt(5));
    // The update count rises inside the pass, before the owner is told. Waiting for idle as well
    // keeps shutDown() from coming between the two.
    ASSERT_TRUE(waitUntil([&] { return model.updates == 4 && thread.isIdle(); }));
    thread.shutDown();
    // The request's pass and the pass that handed the columns over.
    EXPECT_EQ(owner.calls, 2);
    // Three answers of work left give three passes after the first. They run at level 8 instead of
    // repeating 5, and the owner hears nothing from the second and third.
    EXPECT_EQ(model.levelsSeen(), (std::vector<int32_t> { 5, 8, 8, 8 }));
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, IsIdleOnlyWhileNoRequestWaitsAndNoPassRuns)
{
    EXPECT_TRUE(thread.isIdle());
    model.holdFirstUpdate = true;

    thread.updateFreqViewModel(requestAt(5));
    ASSERT_TRUE(model.updateEntered.tryAcquire(1, 10000));
    EXPECT_FALSE(thread.isIdle());
    model.release.release();
    EXPECT_TRUE(waitUntil([&] { return thread.isIdle(); }));
    EXPECT_EQ(model.updates, 1);
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, ARequestTheStoppedWorkerLeftIsComputedWhenSynchronousRunningStarts)
{
    model.holdFirstUpdate = true;
    thread.updateFreqViewModel(requestAt(5));
    ASSERT_TRUE(model.updateEntered.tryAcquire(1, 10000));
    thread.updateFreqViewModel(requestAt(3));

    // The worker stops after the pass it is in: it may or may not have taken the second request.
    std::thread stopper([&] { thread.shutDown(); });
    // shutDown() waits for the worker, which is held until this release, so it runs on a thread of
    // its own; calling it here first would block the test.
    model.release.release();
    stopper.join();
    // Whether the worker took level 3 before it stopped or left it for this switch, the levels and
    // the number of notifications come out the same.
    thread.setSynchronous(true);

    EXPECT_EQ(model.levelsSeen(), (std::vector<int32_t> { 5, 3 }));
    EXPECT_EQ(owner.calls, 2);
    EXPECT_TRUE(thread.isIdle());
}

TEST_F(FreqViewSpectrogramUpdateThreadTest, ColumnsLeftWaitingInSynchronousRunningAreHandedOverAfterIt)
{
    thread.setSynchronous(true);
    // The painter has not taken the columns of the synchronous step, nor at the switch back.
    model.data.passesWithWorkLeft = 2;
    thread.updateFreqViewModel(requestAt(4));
    EXPECT_EQ(owner.calls, 1);

    thread.setSynchronous(false);
    // The synchronous step and the switch use up the two answers of work left, so the worker's
    // pass is the first to get the columns taken, and it tells the owner.
    ASSERT_TRUE(waitUntil([&] { return owner.calls == 2; }));
    thread.shutDown();
    EXPECT_EQ(model.updates, 2);
    EXPECT_NE(model.threads.back(), QThread::currentThread());
}
