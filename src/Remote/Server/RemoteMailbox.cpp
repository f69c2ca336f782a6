/*
 * Queues tasks under a mutex and uses an eventfd to wake the thread that collects them, with a
 * flag that limits the writes to one per batch.
 */
#include "Remote/Server/RemoteMailbox.h"

#include <cstdint>
#include <utility>

#include <sys/eventfd.h>
#include <unistd.h>

RemoteMailbox::RemoteMailbox()
    : m_eventFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

RemoteMailbox::~RemoteMailbox()
{
    if (m_eventFd >= 0)
        ::close(m_eventFd);
}

void RemoteMailbox::post(Task task)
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
    // One signal per batch of tasks: take gets them all at once.
    if (signal) {
        const uint64_t one = 1;
        (void)!::write(m_eventFd, &one, sizeof one);
    }
}

std::vector<RemoteMailbox::Task> RemoteMailbox::take()
{
    // The eventfd is drained before the flag is cleared. The other way round, a post in between
    // could have its signal swallowed here, and its task would wait until some later post.
    uint64_t count = 0;
    (void)!::read(m_eventFd, &count, sizeof count);
    const std::lock_guard lock(m_mutex);
    m_signalled = false;
    return std::exchange(m_tasks, {});
}

void RemoteMailbox::close()
{
    std::vector<Task> dropped;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        dropped = std::exchange(m_tasks, {});
    }
    // The tasks' captures are released outside the lock.
}
