/*
 * Spins for 1 ms, sleeps until the next 10 ms mark and keeps the longest delay in waking, until
 * the destructor stops the loop.
 */
#include "RealTimeCanary.h"

#include <algorithm>
#include <chrono>

// m_thread is declared last, so both atomics are initialized before run() uses them.
RealTimeCanary::RealTimeCanary()
    : m_thread([this] { run(); })
{
}

RealTimeCanary::~RealTimeCanary()
{
    m_done = true;
    m_thread.join();
}

void RealTimeCanary::run()
{
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!m_done) {
        for (const auto until = Clock::now() + std::chrono::milliseconds(1); Clock::now() < until;) { }
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
        // Due at 10 ms but awake at 63 ms counts as 53 ms late.
        const auto late = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - next).count();
        m_late = std::max<int64_t>(m_late.load(), late);
        // After a stall the canary goes on from now instead of catching up.
        next = std::max(next, Clock::now());
    }
}
