/*
 * Checks a bounded, blocking queue that hands decoded frames from a producer thread to a consumer
 * in the order they were pushed. A successful push empties the caller's record, while a refused
 * one leaves the frame with the caller. Stopping refuses further pushes, and both stopping and
 * finishing let takers empty the queue before they are turned away. The threaded tests sleep
 * briefly so that the producer is likely to be waiting already when the queue changes.
 */
#include "Video/Frames/DecodedFrameQueue.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The returned record takes over the AVFrame. No picture buffers are allocated, so only the fields
// of the frame may be read.
DecodedFrame record(double pts, uint64_t epoch = 1)
{
    AVFrame* frame = av_frame_alloc();
    frame->width = static_cast<int>(pts * 10); // a mark to recognise the frame by
    return DecodedFrame(frame, pts, epoch);
}

// Pushes times 0 to n - 1, all with epoch 1. n must not exceed the capacity, since nobody takes
// frames here and the push would wait forever.
void fill(DecodedFrameQueue& queue, int n)
{
    for (int i = 0; i < n; ++i) {
        DecodedFrame r = record(i);
        ASSERT_TRUE(queue.push(r));
        EXPECT_TRUE(r.isEmpty());
    }
}

} // namespace

TEST(DecodedFrameQueue, NinthPushBlocksUntilOneIsTaken)
{
    DecodedFrameQueue queue(8);
    fill(queue, 8);
    std::atomic<bool> pushed { false };
    std::thread producer([&] {
        DecodedFrame r = record(8);
        EXPECT_TRUE(queue.push(r));
        pushed = true;
    });
    // A slow producer cannot make this check fail, because pushed stays false whether the thread
    // is blocked or has not started.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(pushed.load());
    DecodedFrame out;
    ASSERT_TRUE(queue.tryPop(out));
    EXPECT_EQ(out.pts, 0.0);
    producer.join();
    EXPECT_TRUE(pushed.load());
    EXPECT_EQ(queue.size(), 8);
}

TEST(DecodedFrameQueue, StoppedQueueRefusesAndCallerKeepsFrame)
{
    DecodedFrameQueue queue(8);
    fill(queue, 8);
    std::thread producer([&] {
        DecodedFrame r = record(9);
        EXPECT_FALSE(queue.push(r)); // released from its wait by the stop
        EXPECT_FALSE(r.isEmpty());
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    queue.requestStop();
    producer.join();

    DecodedFrame late = record(10);
    EXPECT_FALSE(queue.push(late));
    EXPECT_FALSE(late.isEmpty());
    // What it holds is still handed out, then takers return at once.
    DecodedFrame out;
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(queue.pop(out));
    EXPECT_FALSE(queue.pop(out));
    EXPECT_FALSE(queue.popFor(out, 1000));
}

TEST(DecodedFrameQueue, PopForTimesOutOrReturnsRecordPushedDuringWait)
{
    DecodedFrameQueue queue;
    DecodedFrame out;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(queue.popFor(out, 20));
    // The limit is a little under the 20 ms asked for, to allow for timer rounding.
    EXPECT_GE(timer.elapsed(), 15);
    EXPECT_TRUE(out.isEmpty());

    std::thread producer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        DecodedFrame r = record(3);
        queue.push(r);
    });
    timer.restart();
    ASSERT_TRUE(queue.popFor(out, 5000));
    // Far below the 5000 ms limit, so the push must have woken the taker.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(out.pts, 3.0);
    producer.join();
}

TEST(DecodedFrameQueue, FinishedQueueHandsOutRemainderOldestFirst)
{
    DecodedFrameQueue queue;
    DecodedFrame out;
    queue.markFinished();
    EXPECT_FALSE(queue.pop(out));

    DecodedFrameQueue holding;
    fill(holding, 3);
    holding.markFinished();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(holding.pop(out));
        EXPECT_EQ(out.pts, i);
    }
    EXPECT_FALSE(holding.pop(out));
}

TEST(DecodedFrameQueue, TakingIntoFullRecordReplacesItsFrame)
{
    // ASan reports a leak if the old frame is not freed.
    DecodedFrameQueue queue;
    fill(queue, 2);
    DecodedFrame out = record(42, 7);
    ASSERT_TRUE(queue.tryPop(out));
    EXPECT_EQ(out.pts, 0.0);
    EXPECT_EQ(out.epoch, 1u);
    // The width is the mark set by record(): 420 for the replaced frame, 0 for the one taken.
    EXPECT_EQ(out.frame->width, 0);
}

TEST(DecodedFrameQueue, DrainKeepsOrderAndReleasesBlockedProducer)
{
    DecodedFrameQueue queue(8);
    fill(queue, 8);
    std::thread producer([&] {
        DecodedFrame r = record(8);
        EXPECT_TRUE(queue.push(r));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<DecodedFrame> drained;
    // A record already in the vector shows that drainTo() appends: the drained times 0 to 7 follow
    // it, hence nine entries and the i + 1 below. Frame 8 finds room only after the drain, so it
    // stays in the queue.
    drained.push_back(record(-1));
    queue.drainTo(drained);
    producer.join();
    ASSERT_EQ(drained.size(), 9u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(drained[i + 1].pts, i);
    double time = 0;
    uint64_t epoch = 0;
    ASSERT_TRUE(queue.peekFront(time, epoch));
    EXPECT_EQ(time, 8.0);
    EXPECT_EQ(queue.size(), 1);
    queue.clear();
    EXPECT_FALSE(queue.peekFront(time, epoch));
}
