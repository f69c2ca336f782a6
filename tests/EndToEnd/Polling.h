#pragma once

#include <chrono>
#include <thread>

// Deadlines of the suite: long enough for a sanitizer build on a loaded machine, since a test
// waits for what it needs and never for a fixed time.
namespace Deadlines {
inline constexpr std::chrono::seconds start { 90 };
inline constexpr std::chrono::seconds reaction { 45 };
inline constexpr std::chrono::seconds exit { 60 };
} // namespace Deadlines

// Asks the condition until it holds or the timeout passes; returns its last answer.
template <typename Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout,
    std::chrono::milliseconds step = std::chrono::milliseconds(100))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(step);
    }
    return true;
}
