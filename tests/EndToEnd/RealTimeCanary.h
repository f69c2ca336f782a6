#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// A thread that wants 1 ms of work every 10 ms, as an audio thread does. How late it fell at most
// since its restart tells whether the machine gave such threads real-time service meanwhile: a
// machine too busy for it starves the program's audio threads as well, and what is heard then says
// nothing about the program.
// Threads: the canary's own thread measures; restart, starved and describe run on the test's.
class RealTimeCanary {
public:
    RealTimeCanary();
    ~RealTimeCanary();
    RealTimeCanary(const RealTimeCanary&) = delete;
    RealTimeCanary& operator=(const RealTimeCanary&) = delete;

    void restart() { m_late = 0; }
    // Late by half the sink's latency or more.
    bool starved() const { return m_late.load() >= 50'000'000; }
    // How late it fell at most, for a message.
    std::string describe() const { return "the canary late by " + std::to_string(m_late.load() / 1'000'000) + " ms"; }

private:
    void run();

    std::atomic<bool> m_done { false };
    std::atomic<int64_t> m_late { 0 };
    std::thread m_thread;
};
