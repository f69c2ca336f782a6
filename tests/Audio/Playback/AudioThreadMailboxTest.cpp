/*
 * Puts values through a fixed-capacity ring and then through the mailbox, which carries integers
 * from a posting thread to a callback on the owner's event loop. AllocationScope brackets the
 * calls under test, so the checks cover heap use as well as order and capacity.
 */
#include "Audio/Playback/AudioThreadMailbox.h"
#include "AllocationCounter.h"
#include "Audio/Playback/SpscRing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <thread>
#include <vector>

TEST(SpscRingTest, KeepsOrderAndRefusesWhenFull)
{
    SpscRing<int, 4> ring;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(ring.push(i));
    EXPECT_FALSE(ring.push(9));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ring.pop(), i);
    EXPECT_FALSE(ring.pop().has_value());
    EXPECT_TRUE(ring.empty());
}

TEST(SpscRingTest, OwningValuesAreFreedByTheConsumer)
{
    SpscRing<std::unique_ptr<int>, 2> ring;
    {
        auto value = std::make_unique<int>(5);
        // Counting starts after make_unique, so what is measured is the push alone: the pointer
        // moves into the ring and nothing is freed.
        AllocationScope scope;
        EXPECT_TRUE(ring.push(std::move(value)));
        EXPECT_EQ(scope.frees(), 0u);
    }
    AllocationScope scope;
    // The popped optional is a temporary that dies at the end of this statement, so the int is
    // freed before the next line counts.
    EXPECT_EQ(**ring.pop(), 5);
    EXPECT_EQ(scope.frees(), 1u);
}

TEST(AudioThreadMailboxTest, PostsFromAnotherThreadArriveOnTheOwnersEventLoop)
{
    std::vector<int64_t> received;
    Qt::HANDLE receivingThread = nullptr;
    AudioThreadMailbox mailbox([&](int64_t message) {
        received.push_back(message);
        receivingThread = QThread::currentThreadId();
    });
    // Starts at 1 so that a producer that never stored its count fails the check for 0.
    size_t postAllocations = 1;
    std::thread producer([&] {
        AllocationScope scope;
        for (int64_t i = 1; i <= 3; ++i)
            mailbox.post(i);
        postAllocations = scope.allocations();
    });
    producer.join();
    EXPECT_EQ(postAllocations, 0u);
    QElapsedTimer timer;
    timer.start();
    while (received.size() < 3 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(received, (std::vector<int64_t> { 1, 2, 3 }));
    EXPECT_EQ(receivingThread, QThread::currentThreadId());
}

TEST(AudioThreadMailboxTest, FullRingDropsAndDeliverDrains)
{
    int count = 0;
    AudioThreadMailbox mailbox([&](int64_t) { ++count; });
    int accepted = 0;
    for (int i = 0; i < 100; ++i)
        accepted += mailbox.post(i) ? 1 : 0;
    // No events are processed during the loop, so nothing drains: of 100 posts 64 fit and 36 are
    // refused.
    EXPECT_EQ(accepted, 64);
    mailbox.deliver();
    EXPECT_EQ(count, 64);
}
