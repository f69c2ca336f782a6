/*
 * Passes bytes between two threads by swapping vectors under one mutex: append fills the pending
 * vector up to its capacity, and takeInto trades it for the caller's emptied one. That capacity is
 * the limit, so reset must run before append can store anything.
 */
#include "Engine/States/InputByteQueue.h"

#include <QMutexLocker>

#include <cstring>
#include <utility>

void InputByteQueue::reset(size_t bytes)
{
    // The old storage ends up in this local, which is declared before the locker and so is freed
    // after the mutex is released.
    std::vector<char> storage;
    storage.reserve(bytes);
    QMutexLocker locker(&m_mutex);
    m_pending.swap(storage);
    m_target = bytes;
    m_dropped = 0;
}

bool InputByteQueue::append(const void* data, size_t byteCount)
{
    QMutexLocker locker(&m_mutex);
    const size_t size = m_pending.size();
    if (size + byteCount > m_pending.capacity()) {
        m_dropped += byteCount;
        return false;
    }
    // Within the reserved capacity: no allocation.
    m_pending.resize(size + byteCount);
    std::memcpy(m_pending.data() + size, data, byteCount);
    return true;
}

void InputByteQueue::takeInto(std::vector<char>& out)
{
    out.clear();
    size_t target = 0;
    {
        QMutexLocker locker(&m_mutex);
        target = m_target;
    }
    // Storage for the audio thread is made here, before the lock is taken.
    if (out.capacity() < target && m_spare.capacity() < target) {
        m_spare.clear();
        m_spare.reserve(target);
    }
    {
        QMutexLocker locker(&m_mutex);
        out.swap(m_pending);
        if (m_pending.capacity() < m_target && m_spare.capacity() >= m_target)
            m_pending.swap(m_spare);
        // With a target of 1000, a take of 600 bytes raises it to max(2000, 1200) = 2000; the next
        // call reserves that storage.
        if (out.size() > m_target / 2)
            m_target = std::max<size_t>(m_target * 2, out.size() * 2);
    }
}

size_t InputByteQueue::takeDropped()
{
    QMutexLocker locker(&m_mutex);
    return std::exchange(m_dropped, 0);
}

size_t InputByteQueue::reserved() const
{
    QMutexLocker locker(&m_mutex);
    return m_pending.capacity();
}
