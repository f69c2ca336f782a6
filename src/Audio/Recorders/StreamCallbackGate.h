#pragma once

#include <atomic>
#include <thread>

// Lets another thread act on a stream between two of its callbacks. The stream thread brackets
// each callback with enter() and leave() and reads a flag of the caller's at its start; the other
// thread sets that flag and then calls waitForIdle(), which returns once no callback that missed
// the flag still runs. So nothing such a callback does comes after what the caller does next.
// Every access is sequentially consistent: the flag's store and load must be so too.
// Threads: enter and leave on the stream thread only; waitForIdle on any other thread.
class StreamCallbackGate {
public:
    void enter() { m_inside.store(true); }
    void leave() { m_inside.store(false); }
    // A callback runs for microseconds and never waits on the caller, so a yield loop ends soon.
    void waitForIdle() const
    {
        while (m_inside.load())
            std::this_thread::yield();
    }

private:
    std::atomic<bool> m_inside { false };
};
