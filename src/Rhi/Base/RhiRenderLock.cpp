#include "Rhi/Base/RhiRenderLock.h"

namespace {
RhiLocalRenderLock& builtInLock()
{
    static RhiLocalRenderLock lock;
    return lock;
}

std::atomic<RhiRenderLock*> g_installed { nullptr };
}

RhiRenderLock::~RhiRenderLock() = default;

RhiRenderLock& RhiRenderLock::instance()
{
    RhiRenderLock* lock = g_installed.load(std::memory_order_acquire);
    return lock ? *lock : builtInLock();
}

void RhiRenderLock::install(RhiRenderLock* lock)
{
    g_installed.store(lock, std::memory_order_release);
}
