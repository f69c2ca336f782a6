#pragma once

#include "Remote/Server/RemoteMailbox.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>

// The remote control's socket thread: waits with epoll on the descriptors it watches and runs
// the tasks that other threads post to it, in the order they were posted.
// Threads: start and stop on the owner's thread; post from any thread, also after stop (the task
// is then dropped); watch, modify and unwatch on the loop's own thread only, from its handlers
// and tasks. A handler may unwatch any descriptor, its own included.
class RemoteSocketLoop {
public:
    using Task = RemoteMailbox::Task;
    // Called with the epoll events that the descriptor reported.
    using Handler = std::function<void(uint32_t events)>;

    RemoteSocketLoop();
    ~RemoteSocketLoop();

    // Starts the thread; false with the reason when epoll cannot be set up.
    bool start(QString* error);
    // Drops the tasks not yet run, ends the thread and waits for it.
    void stop();

    void post(Task task) { m_mailbox->post(std::move(task)); }
    // What other threads post through; it may outlive the loop in whoever holds it.
    const std::shared_ptr<RemoteMailbox>& mailbox() const { return m_mailbox; }

    // Returns the descriptor's token, or 0 when epoll refuses it.
    uint64_t watch(int fd, uint32_t events, Handler handler);
    void modify(uint64_t token, uint32_t events);
    void unwatch(uint64_t token);

private:
    struct Watch {
        int fd = -1;
        uint32_t events = 0;
        Handler handler;
    };

    void run();

    std::shared_ptr<RemoteMailbox> m_mailbox;
    int m_epollFd = -1;
    std::thread m_thread;
    std::unordered_map<uint64_t, Watch> m_watches;
    uint64_t m_nextToken = 1;
    bool m_running = false;
};
