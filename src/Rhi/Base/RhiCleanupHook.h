#pragma once

// Ties an owner to the lifetime of one QRhi: a cleanup callback keyed by the
// hook's address runs when the QRhi is destroyed. Destroying the hook
// removes the callback.
//
// Threads: render thread.

#include <functional>

class QRhi;

class RhiCleanupHook {
public:
    RhiCleanupHook() = default;
    ~RhiCleanupHook();
    RhiCleanupHook(const RhiCleanupHook&) = delete;
    RhiCleanupHook& operator=(const RhiCleanupHook&) = delete;

    // Binds to rhi; the same QRhi again keeps the earlier callback, another
    // one moves the binding. When the QRhi is destroyed the hook forgets it
    // and then calls onCleanup, which must not be empty.
    void attach(QRhi* rhi, std::function<void()> onCleanup);
    void detach();
    QRhi* rhi() const { return m_rhi; }

private:
    QRhi* m_rhi = nullptr;
};
