#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Tasks handed from any thread to one thread that runs them in the order they were posted. The
// posting side takes a mutex of ours and signals an eventfd that the running thread waits on
// (in epoll, or through a socket notifier of its event loop), so that the hand-over is plain to
// the thread checker.
// Threads: post and close from any thread; take on the thread that runs the tasks.
class RemoteMailbox {
public:
    using Task = std::function<void()>;

    RemoteMailbox();
    ~RemoteMailbox();
    RemoteMailbox(const RemoteMailbox&) = delete;
    RemoteMailbox& operator=(const RemoteMailbox&) = delete;

    // Dropped once the mailbox is closed.
    void post(Task task);
    // The tasks posted so far, in order; clears the signal.
    std::vector<Task> take();
    // Drops the tasks not taken and every later one.
    void close();
    // Readable while tasks wait; -1 when no eventfd could be made.
    int fd() const { return m_eventFd; }

private:
    std::mutex m_mutex;
    std::vector<Task> m_tasks;
    bool m_closed = false;
    bool m_signalled = false;
    int m_eventFd = -1;
};
