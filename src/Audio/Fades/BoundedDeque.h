#pragma once

#include <array>
#include <cstddef>

// A double-ended queue in fixed storage: pushing, popping and truncating never allocate, so it can
// be changed under a lock that an audio thread takes, and by that thread. A push to a full queue
// is refused. No lock of its own.
template <typename T, std::size_t Capacity> class BoundedDeque {
public:
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    bool full() const { return m_count == Capacity; }
    static constexpr std::size_t capacity() { return Capacity; }

    T& front() { return m_slots[m_head]; }
    const T& front() const { return m_slots[m_head]; }
    T& back() { return at(m_count - 1); }
    const T& back() const { return at(m_count - 1); }
    T& at(std::size_t i) { return m_slots[(m_head + i) % Capacity]; }
    const T& at(std::size_t i) const { return m_slots[(m_head + i) % Capacity]; }

    // False when full.
    bool pushBack(const T& value)
    {
        if (full())
            return false;
        m_slots[(m_head + m_count) % Capacity] = value;
        ++m_count;
        return true;
    }
    void popFront()
    {
        if (m_count == 0)
            return;
        m_head = (m_head + 1) % Capacity;
        --m_count;
    }
    // Keeps the first count entries.
    void truncate(std::size_t count)
    {
        if (count < m_count)
            m_count = count;
    }
    void clear()
    {
        m_head = 0;
        m_count = 0;
    }

private:
    std::array<T, Capacity> m_slots {};
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};
