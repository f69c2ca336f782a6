/*
 * Runs one thread that sleeps in epoll_wait and dispatches by token: token 0 drains the mailbox,
 * others look up a watch and call its handler. The watch table and the running flag have no lock,
 * because they are touched on the loop's thread while it runs and by the owner only before it
 * starts or after the join. Stopping is itself a posted task, which also wakes the sleeping
 * thread.
 */
#include "Remote/Server/RemoteSocketLoop.h"

#include <cerrno>
#include <cstring>

#include <pthread.h>
#include <sys/epoll.h>
#include <unistd.h>

namespace {

// The mailbox's token in epoll; watched descriptors count from 1.
constexpr uint64_t kMailboxToken = 0;

} // namespace

RemoteSocketLoop::RemoteSocketLoop()
    : m_mailbox(std::make_shared<RemoteMailbox>())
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
    if (m_epollFd < 0 || m_mailbox->fd() < 0
        || epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_mailbox->fd(), &event) != 0) {
        *error
            = QStringLiteral("cannot wait for the sockets: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        if (m_epollFd >= 0)
            ::close(m_epollFd);
        m_epollFd = -1;
        return false;
    }
    // Set before the thread exists, so run cannot see the initial false and leave at once.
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
    // Joining comes before the cleanup, as the loop still uses the watches and the epoll
    // descriptor until it ends. A call from the loop's own thread would be joining itself.
    m_thread.join();
    m_mailbox->close();
    m_watches.clear();
    ::close(m_epollFd);
    m_epollFd = -1;
}

uint64_t RemoteSocketLoop::watch(int fd, uint32_t events, Handler handler)
{
    // Tokens are not reused, unlike descriptor numbers. If a handler unwatches token 5 and the
    // same number is watched again as token 6, an event for 5 still in the batch finds nothing and
    // is skipped.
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
    // The new mask is recorded only on success, so a refused change is tried again by the next
    // call instead of being taken for already done.
    if (epoll_ctl(m_epollFd, EPOLL_CTL_MOD, found->second.fd, &event) == 0)
        found->second.events = events;
}

void RemoteSocketLoop::unwatch(uint64_t token)
{
    const auto found = m_watches.find(token);
    if (found == m_watches.end())
        return;
    // Only the watch ends here; the descriptor stays open and remains the caller's to close.
    epoll_ctl(m_epollFd, EPOLL_CTL_DEL, found->second.fd, nullptr);
    m_watches.erase(found);
}

void RemoteSocketLoop::run()
{
    // Named for top and the debugger.
    pthread_setname_np(pthread_self(), "RemoteSockets");
    epoll_event events[64];
    while (m_running) {
        // There is no timeout, so a quiet loop wakes through the mailbox. Descriptors ready beyond
        // the 64 slots are reported by the next wait.
        const int count = epoll_wait(m_epollFd, events, 64, -1);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < count && m_running; ++i) {
            const uint64_t token = events[i].data.u64;
            if (token == kMailboxToken) {
                for (Task& task : m_mailbox->take()) {
                    // Once the stop task has run, tasks behind it in the same batch are destroyed
                    // without running.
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
