#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

// The remote control's socket thread: waits with epoll on the descriptors it watches and runs
// the tasks that other threads post to it, in the order they were posted. After work it keeps
// polling for 100 µs before it sleeps, so that a client in a request-reply loop is served without
// a wake-up each time; idle, it sleeps.
// Threads: start and stop on the owner's thread; post from any thread, also after stop (the task
// is then dropped); watch, modify and unwatch on the loop's own thread only, from its handlers
// and tasks. A handler may unwatch any descriptor, its own included.
class RemoteSocketLoop {
public:
    using Task = std::function<void()>;
    // Called with the epoll events that the descriptor reported.
    using Handler = std::function<void(uint32_t events)>;

    // What other threads post through; it outlives the loop in whoever holds it.
    class Mailbox {
    public:
        Mailbox();
        ~Mailbox();
        void post(Task task);

    private:
        friend class RemoteSocketLoop;
        std::vector<Task> take();
        void close();

        std::mutex m_mutex;
        std::vector<Task> m_tasks;
        bool m_closed = false;
        bool m_signalled = false;
        int m_eventFd = -1;
    };

    RemoteSocketLoop();
    ~RemoteSocketLoop();

    // Starts the thread; false with the reason when epoll cannot be set up.
    bool start(QString* error);
    // Drops the tasks not yet run, ends the thread and waits for it.
    void stop();

    void post(Task task) { m_mailbox->post(std::move(task)); }
    const std::shared_ptr<Mailbox>& mailbox() const { return m_mailbox; }
    bool isLoopThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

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

    std::shared_ptr<Mailbox> m_mailbox;
    int m_epollFd = -1;
    std::thread m_thread;
    std::unordered_map<uint64_t, Watch> m_watches;
    uint64_t m_nextToken = 1;
    bool m_running = false;
};
