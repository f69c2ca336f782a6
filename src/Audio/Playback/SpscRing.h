#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

// A fixed-capacity single-producer single-consumer queue: push and pop never wait and never
// allocate, so an audio thread can hand work to the main thread (or back) through it.
// Threads: one thread pushes and one thread pops at a time; T must be cheap to move.
template <typename T, std::size_t Capacity> class SpscRing {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
    // False when the ring is full; the value is then not taken.
    bool push(T&& value)
    {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (head - m_tail.load(std::memory_order_acquire) == Capacity)
            return false;
        m_slots[head & (Capacity - 1)] = std::move(value);
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }
    bool push(const T& value)
    {
        T copy = value;
        return push(std::move(copy));
    }

    std::optional<T> pop()
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (m_head.load(std::memory_order_acquire) == tail)
            return std::nullopt;
        T value = std::move(m_slots[tail & (Capacity - 1)]);
        m_tail.store(tail + 1, std::memory_order_release);
        return value;
    }

    bool empty() const
    {
        return m_head.load(std::memory_order_acquire) == m_tail.load(std::memory_order_acquire);
    }
    static constexpr std::size_t capacity() { return Capacity; }

private:
    std::array<T, Capacity> m_slots {};
    alignas(64) std::atomic<std::size_t> m_head { 0 };
    alignas(64) std::atomic<std::size_t> m_tail { 0 };
};
