/*
 * Runs a real spectrum update thread between a model double and an owner double, and checks which
 * requests are computed, dropped, repeated or restarted. A request enters through setSpectrumPos,
 * the model double records it as a committed frame, and the owner double hears of the published
 * result. Worker and test thread both touch the doubles, so shared state there is atomic, behind
 * the mutex, or read once the worker has delivered. Both doubles are declared ahead of the thread
 * in the tests, so the thread is destroyed while they still exist.
 */
#include "Analysis/Updates/FreqViewSpectrumUpdateThread.h"
#include "Analysis/Spectrum/FreqViewModelSpectrum.h"
#include "TestSupport/QueuedCall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Runs the Qt event loop between polls, because results queued to this thread arrive only while
// events are processed. A condition that already holds returns true at once; after the deadline
// the answer is false instead of a hang.
template <typename Condition> bool waitUntil(Condition condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

class SpectrumModelDouble : public FreqViewModelSpectrum {
public:
    void commitSpectrum(int32_t frame, int32_t, bool average) override
    {
        std::lock_guard lock(mutex);
        frames.push_back(frame);
        averages.push_back(average);
        writeReady = true;
    }
    bool isWriteBufferReady() const override { return writeReady; }
    void commitWriteBuffer() override
    {
        std::lock_guard lock(mutex);
        writeReady = false;
        readBuffer.values.assign(4, 1.0f);
        readBuffer.firstRange = FrameRange(0, 10);
        readBuffer.secondRange = FrameRange(0, 1);
        ++published;
    }
    const ReadBuffer& getCurrentReadBufferFromUI() const override { return readBuffer; }
    int32_t setupCount() const override
    {
        // The answer is read before the hold. A test that changes setup while the worker is held
        // therefore still makes it return the old count.
        const int32_t answer = setup;
        // The exchange clears the flag as it reads it, so one query is held and later ones pass
        // straight through.
        if (holdSetupQuery.exchange(false)) {
            setupQueried.release();
            release.acquire();
        }
        return answer;
    }

    std::vector<int32_t> framesSeen()
    {
        std::lock_guard lock(mutex);
        return frames;
    }
    size_t computed()
    {
        std::lock_guard lock(mutex);
        return frames.size();
    }

    std::mutex mutex;
    std::vector<int32_t> frames;
    std::vector<bool> averages;
    std::atomic<bool> writeReady { false };
    std::atomic<int> published { 0 };
    ReadBuffer readBuffer;
    std::atomic<int32_t> setup { 1 };
    mutable std::atomic<bool> holdSetupQuery { false };
    mutable QSemaphore setupQueried;
    mutable QSemaphore release;
};

class OwnerDouble : public FreqViewSpectrumUpdateThread::Owner {
public:
    void callUpdateSpectrumThreaded() override
    {
        // This count grows when the receiver's queued call runs, unlike calls, which grows at once
        // on the notifying thread.
        TestSupport::queueCall(&receiver, [this] { ++delivered; });
        ++calls;
        if (thread && reentries > 0) {
            // Counted down before the call: a synchronous request notifies again, and that
            // notification must find zero for the chain to end.
            --reentries;
            thread->setSpectrumPos(900, 1000, false, true);
        }
    }

    QObject receiver;
    std::atomic<int> calls { 0 };
    int delivered = 0; // main thread only
    FreqViewSpectrumUpdateThread* thread = nullptr;
    int reentries = 0;
};

} // namespace

TEST(FreqViewSpectrumUpdateThread, RepeatedFrameIsDroppedUnlessForced)
{
    SpectrumModelDouble model;
    OwnerDouble owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);

    thread.setSpectrumPos(100, 1000, true, false);
    // The first result has to be there before the repeat is sent, since the repeat is dropped on
    // account of it.
    ASSERT_TRUE(waitUntil([&] { return owner.delivered == 1; }));
    EXPECT_EQ(model.published, 1);

    thread.setSpectrumPos(100, 1000, true, false); // result present: dropped
    thread.setSpectrumPos(100, 1000, true, true); // forced: computed
    ASSERT_TRUE(waitUntil([&] { return owner.delivered == 2; }));
    // Ending the worker first means no late commit can change the list checked below. Three
    // requests leave two frames.
    thread.shutDown();
    EXPECT_EQ(model.framesSeen(), (std::vector<int32_t> { 100, 100 }));
    EXPECT_TRUE(model.averages[0]);
}

TEST(FreqViewSpectrumUpdateThread, AfterShutDownTheSameFrameIsComputedAgain)
{
    SpectrumModelDouble model;
    OwnerDouble owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);

    thread.setSpectrumPos(100, 1000, false, false);
    ASSERT_TRUE(waitUntil([&] { return model.computed() == 1; }));
    thread.shutDown();
    // Without the shutDown this unforced repeat would be dropped, as in the test above.
    thread.setSpectrumPos(100, 1000, false, false);
    ASSERT_TRUE(waitUntil([&] { return model.computed() == 2; }));
}

TEST(FreqViewSpectrumUpdateThread, SynchronousRequestReturnsAfterThePublishedResult)
{
    SpectrumModelDouble model;
    OwnerDouble owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);
    thread.setSynchronous(true);

    thread.setSpectrumPos(300, 1000, false, false);
    // Checked without waiting: the work was done inside setSpectrumPos, and the worker was never
    // left running.
    EXPECT_EQ(model.computed(), 1u);
    EXPECT_EQ(model.published, 1);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_FALSE(thread.isRunning());
}

TEST(FreqViewSpectrumUpdateThread, RequestFromTheSynchronousNotificationDoesNotDeadlock)
{
    SpectrumModelDouble model;
    OwnerDouble owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);
    owner.thread = &thread;
    owner.reentries = 1;
    thread.setSynchronous(true);

    thread.setSpectrumPos(300, 1000, false, false);
    // The request for 900 is made from inside the notification for 300 and is still finished
    // before the outer call returns.
    EXPECT_EQ(model.framesSeen(), (std::vector<int32_t> { 300, 900 }));
    EXPECT_EQ(owner.calls, 2);
}

TEST(FreqViewSpectrumUpdateThread, ThreadWithoutModelSetUpEndsAndRestartsLater)
{
    SpectrumModelDouble model;
    OwnerDouble owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);
    model.setup = 0;

    thread.setSpectrumPos(100, 1000, false, false);
    // With a setup count of 0 the worker ends by itself and commits nothing. Frame 100 is not made
    // up for later either: the list below holds 200 alone.
    ASSERT_TRUE(waitUntil([&] { return thread.isFinished(); }));
    EXPECT_EQ(model.computed(), 0u);

    model.setup = 1;
    thread.setSpectrumPos(200, 1000, false, false);
    ASSERT_TRUE(waitUntil([&] { return model.computed() == 1; }));
    EXPECT_EQ(model.framesSeen(), (std::vector<int32_t> { 200 }));
}

TEST(FreqViewSpectrumUpdateThread, RequestArrivingWhileTheThreadEndsIsNotLost)
{
    SpectrumModelDouble model;
    OwnerDouble owner;
    FreqViewSpectrumUpdateThread thread(&owner, &model);
    model.setup = 0;
    // Set before the first request, so that the worker's first setup query is the one held.
    model.holdSetupQuery = true;

    thread.setSpectrumPos(100, 1000, false, false);
    // The worker has found the model not set up and is about to end.
    ASSERT_TRUE(model.setupQueried.tryAcquire(1, 10000));
    model.setup = 1;
    // Sent while the worker still sits in the query with its old answer of 0. Releasing it earlier
    // would let it end first and turn this into the plain restart tested above.
    thread.setSpectrumPos(200, 1000, false, false);
    model.release.release();

    ASSERT_TRUE(waitUntil([&] { return model.computed() == 1; }));
    EXPECT_EQ(model.framesSeen(), (std::vector<int32_t> { 200 }));
}
