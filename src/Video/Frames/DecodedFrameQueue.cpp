/*
 * Passes records from push to the takers through one deque under one mutex, with a condition
 * variable for each direction of waiting. Blocking takers look at the deque before the flags, so
 * records queued before a stop or finish still come out. Taking one record wakes one waiting push,
 * while emptying the queue or stopping it wakes them all.
 */
#include "Video/Frames/DecodedFrameQueue.h"

#include <algorithm>
#include <chrono>

// A capacity of 0 or less would make push wait on an empty queue, so it is raised to 1.
DecodedFrameQueue::DecodedFrameQueue(int capacity)
    : m_capacity(std::max(capacity, 1))
{
}

DecodedFrameQueue::~DecodedFrameQueue() = default;

// The caller must hold m_mutex and have seen a record, since front() on an empty deque is
// undefined. The move assignment frees a frame that out still held.
void DecodedFrameQueue::takeFront(DecodedFrame& out)
{
    out = std::move(m_records.front());
    m_records.pop_front();
    m_notFull.notify_one();
}

bool DecodedFrameQueue::push(DecodedFrame& record)
{
    std::unique_lock lock(m_mutex);
    while (static_cast<int>(m_records.size()) >= m_capacity) {
        if (m_stopped)
            return false;
        m_notFull.wait(lock);
    }
    if (m_stopped)
        return false;
    m_records.push_back(std::move(record));
    m_notEmpty.notify_one();
    return true;
}

bool DecodedFrameQueue::pop(DecodedFrame& out)
{
    std::unique_lock lock(m_mutex);
    while (m_records.empty()) {
        if (m_stopped || m_finished)
            return false;
        m_notEmpty.wait(lock);
    }
    takeFront(out);
    return true;
}

bool DecodedFrameQueue::popFor(DecodedFrame& out, int64_t ms)
{
    // Fixed once, so wake-ups that find the deque empty do not prolong the wait; a negative ms
    // counts as 0.
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<int64_t>(ms, 0));
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_records.empty()) {
            takeFront(out);
            return true;
        }
        if (m_stopped || m_finished)
            return false;
        if (m_notEmpty.wait_until(lock, deadline) == std::cv_status::timeout) {
            // A record can arrive just as the deadline passes, so the deque decides, not the
            // time-out.
            if (m_records.empty())
                return false;
            takeFront(out);
            return true;
        }
    }
}

bool DecodedFrameQueue::tryPop(DecodedFrame& out)
{
    std::unique_lock lock(m_mutex);
    if (m_records.empty())
        return false;
    takeFront(out);
    return true;
}

bool DecodedFrameQueue::peekFront(double& time, uint64_t& epoch) const
{
    std::unique_lock lock(m_mutex);
    if (m_records.empty())
        return false;
    time = m_records.front().pts;
    epoch = m_records.front().epoch;
    return true;
}

void DecodedFrameQueue::drainTo(std::vector<DecodedFrame>& out)
{
    std::unique_lock lock(m_mutex);
    out.reserve(out.size() + m_records.size());
    for (auto& record : m_records)
        out.push_back(std::move(record));
    m_records.clear();
    m_notFull.notify_all();
}

void DecodedFrameQueue::clear()
{
    std::unique_lock lock(m_mutex);
    m_records.clear();
    m_notFull.notify_all();
}

void DecodedFrameQueue::requestStop()
{
    std::unique_lock lock(m_mutex);
    m_stopped = true;
    m_notEmpty.notify_all();
    m_notFull.notify_all();
}

void DecodedFrameQueue::markFinished()
{
    std::unique_lock lock(m_mutex);
    m_finished = true;
    // Only takers are woken: push does not test m_finished, so a producer waiting for room has
    // nothing new to see.
    m_notEmpty.notify_all();
}

int DecodedFrameQueue::size() const
{
    std::unique_lock lock(m_mutex);
    return static_cast<int>(m_records.size());
}

bool DecodedFrameQueue::isStopped() const
{
    std::unique_lock lock(m_mutex);
    return m_stopped;
}

bool DecodedFrameQueue::isFinished() const
{
    std::unique_lock lock(m_mutex);
    return m_finished;
}
