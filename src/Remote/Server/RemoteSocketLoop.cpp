#include "Remote/Server/RemoteSocketLoop.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// The mailbox's token in epoll; watched descriptors count from 1.
constexpr uint64_t kMailboxToken = 0;
// How long the thread keeps polling after work before it sleeps.
constexpr std::chrono::microseconds kLookForMore { 100 };

} // namespace

RemoteSocketLoop::Mailbox::Mailbox()
    : m_eventFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

RemoteSocketLoop::Mailbox::~Mailbox()
{
    if (m_eventFd >= 0)
        ::close(m_eventFd);
}

void RemoteSocketLoop::Mailbox::post(Task task)
{
    bool signal = false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        m_tasks.push_back(std::move(task));
        signal = !m_signalled;
        m_signalled = true;
    }
    // One wake-up per batch of tasks: the loop takes them all at once.
    if (signal) {
        const uint64_t one = 1;
        (void)!::write(m_eventFd, &one, sizeof one);
    }
}

std::vector<RemoteSocketLoop::Task> RemoteSocketLoop::Mailbox::take()
{
    uint64_t count = 0;
    (void)!::read(m_eventFd, &count, sizeof count);
    const std::lock_guard lock(m_mutex);
    m_signalled = false;
    return std::exchange(m_tasks, {});
}

void RemoteSocketLoop::Mailbox::close()
{
    std::vector<Task> dropped;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        dropped = std::exchange(m_tasks, {});
    }
    // The tasks' captures are released outside the lock.
}

RemoteSocketLoop::RemoteSocketLoop()
    : m_mailbox(std::make_shared<Mailbox>())
{
}

RemoteSocketLoop::~RemoteSocketLoop()
{
    stop();
}

bool RemoteSocketLoop::start(QString* error)
{
    m_epollFd = epoll_create1(EPOLL_CLOEXEC);
    epoll_event event {};
    event.events = EPOLLIN;
    event.data.u64 = kMailboxToken;
    if (m_epollFd < 0 || m_mailbox->m_eventFd < 0
        || epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_mailbox->m_eventFd, &event) != 0) {
        *error
            = QStringLiteral("cannot wait for the sockets: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        if (m_epollFd >= 0)
            ::close(m_epollFd);
        m_epollFd = -1;
        return false;
    }
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void RemoteSocketLoop::stop()
{
    if (!m_thread.joinable())
        return;
    // The last task: the loop sees it after every task posted before.
    m_mailbox->post([this] { m_running = false; });
    m_thread.join();
    m_mailbox->close();
    m_watches.clear();
    ::close(m_epollFd);
    m_epollFd = -1;
}

uint64_t RemoteSocketLoop::watch(int fd, uint32_t events, Handler handler)
{
    const uint64_t token = m_nextToken++;
    epoll_event event {};
    event.events = events;
    event.data.u64 = token;
    if (epoll_ctl(m_epollFd, EPOLL_CTL_ADD, fd, &event) != 0)
        return 0;
    m_watches.emplace(token, Watch { fd, events, std::move(handler) });
    return token;
}

void RemoteSocketLoop::modify(uint64_t token, uint32_t events)
{
    const auto found = m_watches.find(token);
    if (found == m_watches.end() || found->second.events == events)
        return;
    epoll_event event {};
    event.events = events;
    event.data.u64 = token;
    if (epoll_ctl(m_epollFd, EPOLL_CTL_MOD, found->second.fd, &event) == 0)
        found->second.events = events;
}

void RemoteSocketLoop::unwatch(uint64_t token)
{
    const auto found = m_watches.find(token);
    if (found == m_watches.end())
        return;
    epoll_ctl(m_epollFd, EPOLL_CTL_DEL, found->second.fd, nullptr);
    m_watches.erase(found);
}

void RemoteSocketLoop::run()
{
    // Named for top and the debugger.
    pthread_setname_np(pthread_self(), "RemoteSockets");
    epoll_event events[64];
    std::chrono::steady_clock::time_point lookUntil;
    while (m_running) {
        // After work the thread looks for more for a moment before it sleeps: a client that
        // sends its next request at once, as a script in a loop does, need not wait for it to
        // be woken.
        int count = epoll_wait(m_epollFd, events, 64, 0);
        while (count == 0 && std::chrono::steady_clock::now() < lookUntil)
            count = epoll_wait(m_epollFd, events, 64, 0);
        if (count == 0)
            count = epoll_wait(m_epollFd, events, 64, -1);
        lookUntil = std::chrono::steady_clock::now() + kLookForMore;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < count && m_running; ++i) {
            const uint64_t token = events[i].data.u64;
            if (token == kMailboxToken) {
                for (Task& task : m_mailbox->take()) {
                    if (!m_running)
                        break;
                    task();
                }
                continue;
            }
            // A handler earlier in this batch may have removed the watch.
            const auto found = m_watches.find(token);
            if (found == m_watches.end())
                continue;
            // A copy: the handler may unwatch itself.
            const Handler handler = found->second.handler;
            handler(events[i].events);
        }
    }
}
