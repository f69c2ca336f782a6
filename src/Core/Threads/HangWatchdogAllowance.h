#pragma once

// Scope guard around a long, expected wait on the main thread. While one
// lives on the application's main thread, s_count is one higher; on other
// threads (or without an application object) it does nothing.
//
// Threads: any; s_count is changed with atomic read-modify-write operations.

#include <atomic>

class HangWatchdogAllowance {
public:
    HangWatchdogAllowance();
    ~HangWatchdogAllowance();
    HangWatchdogAllowance(const HangWatchdogAllowance&) = delete;
    HangWatchdogAllowance& operator=(const HangWatchdogAllowance&) = delete;

    static std::atomic<int> s_count;

private:
    bool m_raised = false;
};
