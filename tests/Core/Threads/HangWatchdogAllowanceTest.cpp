/*
 * Checks that HangWatchdogAllowance objects raise a shared count while they live, that they nest,
 * and that one made on a worker thread leaves the count alone.
 */
#include "Core/Threads/HangWatchdogAllowance.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(HangWatchdogAllowance, CountsOnlyOnTheMainThread)
{
    // Later counts are relative to this one, so the test does not need to start from zero.
    const int before = HangWatchdogAllowance::s_count.load();
    {
        HangWatchdogAllowance outer;
        HangWatchdogAllowance inner;
        EXPECT_EQ(HangWatchdogAllowance::s_count.load(), before + 2);
        int seenOnWorker = -1;
        QThread* worker = QThread::create([&] {
            HangWatchdogAllowance other;
            seenOnWorker = HangWatchdogAllowance::s_count.load();
        });
        worker->start();
        worker->wait();
        delete worker;
        EXPECT_EQ(seenOnWorker, before + 2);
    }
    EXPECT_EQ(HangWatchdogAllowance::s_count.load(), before);
}

} // namespace
