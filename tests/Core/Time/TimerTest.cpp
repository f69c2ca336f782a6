/*
 * Checks that Timer calls its Tickable on each timeout and stops once tick() returns false.
 * CountingTickable decides how many ticks that takes, and waitFor runs the event loop, without
 * which neither timeouts nor queued signals would arrive. The tests also cover a timer with no
 * Tickable and starts by signal, from another thread and while the timer is running.
 */
#include "Core/Time/Timer.h"

#include "Core/Time/Tickable.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <thread>

namespace {

class CountingTickable : public Tickable {
public:
    explicit CountingTickable(int wanted)
        : m_wanted(wanted)
    {
    }
    // With 4 wanted, the first three calls return true and the fourth returns false.
    bool tick() override { return ++ticks < m_wanted; }

    std::atomic<int> ticks { 0 };

private:
    int m_wanted;
};

// Runs the event loop until done() or 10 s have passed.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asks once more, so a condition met in the last round still counts after the time is up.
    return done();
}

} // namespace

TEST(Timer, StopsWhenTheTickableIsDone)
{
    for (int wanted : { 1, 4 }) {
        CountingTickable tickable(wanted);
        Timer timer(&tickable, 5);
        timer.setInterval(1);
        timer.start();
        EXPECT_TRUE(timer.isActive());
        ASSERT_TRUE(waitFor([&] { return !timer.isActive(); })) << wanted;
        EXPECT_EQ(tickable.ticks, wanted);
    }
}

TEST(Timer, WithoutTickableStopsOnTheFirstTimeout)
{
    Timer timer(nullptr, 0);
    timer.setInterval(1);
    timer.start();
    EXPECT_TRUE(waitFor([&] { return !timer.isActive(); }));
}

TEST(Timer, StartSignalFromAnotherThreadStartsOnTheTimersThread)
{
    CountingTickable tickable(1);
    Timer timer(&tickable, 2000);
    timer.setInterval(1);
    std::thread other([&] { emit timer.signalStart(); });
    other.join();
    // The signal from the other thread is only queued: the timer stays inactive, even after the
    // join, until this thread runs its event loop.
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(waitFor([&] { return tickable.ticks == 1 && !timer.isActive(); }));
}

TEST(Timer, StartSignalLeavesARunningTimer)
{
    CountingTickable tickable(3);
    Timer timer(&tickable, 0);
    timer.setInterval(1);
    timer.start();
    // The timer is already active, so this start must change nothing; the count still ends at 3.
    emit timer.signalStart();
    ASSERT_TRUE(waitFor([&] { return !timer.isActive(); }));
    EXPECT_EQ(tickable.ticks, 3);
}
