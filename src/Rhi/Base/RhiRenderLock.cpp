/*
 * Hands out the installed lock through an atomic pointer, or a built-in one created on first need.
 * The release store pairs with the acquire load, so a thread that sees the pointer also sees the
 * object as set up before install().
 */
#include "Rhi/Base/RhiRenderLock.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
RhiLocalRenderLock& builtInLock()
{
    static RhiLocalRenderLock lock;
    return lock;
}

std::atomic<RhiRenderLock*> g_installed { nullptr };
const InstallationPoint installationPoint("RhiRenderLock", [] { return g_installed.load() != nullptr; });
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
