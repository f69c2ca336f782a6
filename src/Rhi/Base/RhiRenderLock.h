#pragma once

// What the renderer needs of the engine's global render lock: the update
// mutex (recursive, held by the main thread while it commits changes that
// views read), the scene generation (bumped by the main thread when the
// scene changes) and the render-suspended flag. The engine installs its
// implementation at start-up; until then a lock of this file's own serves.
//
// Threads: updateGeneration and isRenderSuspended are read on the render
// thread; install runs on the main thread before rendering starts. The
// installed object is not owned and must outlive rendering.

#include <QRecursiveMutex>

#include <atomic>
#include <cstdint>

class RhiRenderLock {
public:
    virtual ~RhiRenderLock();
    virtual QRecursiveMutex& updateMutex() = 0;
    virtual uint64_t updateGeneration() const = 0;
    virtual bool isRenderSuspended() const = 0;

    // The installed lock, or the built-in one.
    static RhiRenderLock& instance();
    // nullptr puts the built-in lock back.
    static void install(RhiRenderLock* lock);
};

// The built-in lock: a mutex of its own, generation and flag set by hand.
class RhiLocalRenderLock : public RhiRenderLock {
public:
    QRecursiveMutex& updateMutex() override { return m_mutex; }
    uint64_t updateGeneration() const override { return m_generation.load(std::memory_order_acquire); }
    bool isRenderSuspended() const override { return m_suspended.load(std::memory_order_acquire); }
    void bumpGeneration() { m_generation.fetch_add(1, std::memory_order_acq_rel); }
    void setRenderSuspended(bool on) { m_suspended.store(on, std::memory_order_release); }

private:
    QRecursiveMutex m_mutex;
    std::atomic<uint64_t> m_generation { 0 };
    std::atomic<bool> m_suspended { false };
};
