#pragma once

// A Unix-socket server that stands in for a message bus that hangs: it listens at a path (or an
// abstract name) and, as asked, takes every connection and never answers, leaves every connection
// waiting in its queue, or closes each one at once. The socket goes with the object.
//
// Threads: a thread of its own takes the connections; the object is used by one thread.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class SilentSocketServer {
public:
    enum class Behaviour { TakesAndNeverAnswers, NeverTakes, ClosesAtOnce };

    // A name that starts with "@" is an abstract one (Linux), without the "@".
    SilentSocketServer(const std::string& name, Behaviour behaviour);
    ~SilentSocketServer();
    SilentSocketServer(const SilentSocketServer&) = delete;
    SilentSocketServer& operator=(const SilentSocketServer&) = delete;

    // The server's D-Bus address: "unix:path=..." or "unix:abstract=...".
    std::string address() const;
    // The connections it has taken so far.
    int taken() const;

private:
    void serve();

    std::string m_name;
    Behaviour m_behaviour;
    int m_listener = -1;
    int m_stop[2] = { -1, -1 };
    std::vector<int> m_connections; // the serving thread's
    std::atomic<int> m_taken { 0 };
    std::thread m_thread;
};

} // namespace TestSupport
