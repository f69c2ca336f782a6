/*
 * Sends lines to one client over a shared socket without blocking. Lines are appended to m_out and
 * written from m_written on, under one mutex; what the socket does not take stays there, and
 * sendLine then uses the wake callback to ask for a later flush. A failed send or too much waiting
 * output sets m_broken, after which new lines are dropped silently and flush returns -1. The
 * request counts are atomics outside the mutex.
 */
#include "Remote/Server/RemoteConnection.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// After a burst, a buffer larger than this is given back once it has been written.
constexpr qsizetype kKeptCapacity = 1 << 20;

} // namespace

RemoteConnection::RemoteConnection(int fd, int64_t maxWaitingBytes, std::function<void()> wake)
    : m_fd(fd)
    , m_maxWaitingBytes(maxWaitingBytes)
    , m_wake(std::move(wake))
{
}

RemoteConnection::~RemoteConnection()
{
    close();
}

void RemoteConnection::sendLine(const QByteArray& line)
{
    bool waiting = false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_broken.load() || !appendLine(line))
            return;
        writeWaiting();
        waiting = m_broken.load() || m_written < m_out.size();
    }
    if (waiting)
        requestWake();
}

void RemoteConnection::sendLineLater(const QByteArray& line)
{
    const std::lock_guard lock(m_mutex);
    if (!m_broken.load())
        appendLine(line);
}

int64_t RemoteConnection::flush()
{
    const std::lock_guard lock(m_mutex);
    if (!m_broken.load())
        writeWaiting();
    return m_broken.load() ? -1 : m_out.size() - m_written;
}

int64_t RemoteConnection::waitingBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_out.size() - m_written;
}

bool RemoteConnection::appendLine(const QByteArray& line)
{
    // Tested before the new line is added, so one line may carry the total past the bound; the
    // next one then drops the connection unless enough was sent meanwhile.
    if (m_out.size() - m_written > m_maxWaitingBytes) {
        // The client does not read its replies: it is dropped rather than kept growing.
        m_overflowed.store(true);
        m_broken.store(true);
        m_out.clear();
        m_written = 0;
        // Shut down but not closed: the descriptor number stays taken until close, so it cannot be
        // reused while the socket thread still holds it.
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        // The mutex is held here, so the wake callback must not call back into a method that locks
        // it.
        requestWake();
        return false;
    }
    // With 60 of 100 bytes sent, the 40 left move to the front; waiting for half keeps such moves
    // few.
    if (m_written > 0 && m_written >= m_out.size() / 2) {
        m_out.remove(0, m_written);
        m_written = 0;
    }
    m_out.append(line);
    m_out.append('\n');
    return true;
}

bool RemoteConnection::writeWaiting()
{
    while (m_written < m_out.size() && m_fd >= 0) {
        const ssize_t sent = ::send(
            m_fd, m_out.constData() + m_written, m_out.size() - m_written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            m_written += sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        m_broken.store(true);
        return false;
    }
    if (m_out.capacity() > kKeptCapacity)
        m_out.clear();
    else
        m_out.truncate(0);
    m_written = 0;
    return true;
}

void RemoteConnection::close()
{
    const std::lock_guard lock(m_mutex);
    m_broken.store(true);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_out.clear();
    m_written = 0;
}

void RemoteConnection::requestWake()
{
    if (!m_wakePosted.exchange(true) && m_wake)
        m_wake();
}

void RemoteConnection::requestQueued(int64_t bytes)
{
    m_queuedBytes.fetch_add(bytes);
    m_queuedRequests.fetch_add(1);
}

void RemoteConnection::requestDone(int64_t bytes)
{
    m_queuedBytes.fetch_sub(bytes);
    // fetch_sub returns the count before the subtraction, so the last request gives 1 - 1 = 0.
    const int left = m_queuedRequests.fetch_sub(1) - 1;
    if (m_paused.load() || (left == 0 && m_readEnded.load()))
        requestWake();
}
