/*
 * Keeps at most one registry entry per hook, removing the old one before it binds to another QRhi.
 */
#include "Rhi/Base/RhiCleanupHook.h"

#include "Rhi/Base/RhiCleanupRegistry.h"

#include <cassert>

RhiCleanupHook::~RhiCleanupHook()
{
    detach();
}

void RhiCleanupHook::attach(QRhi* rhi, std::function<void()> onCleanup)
{
    if (m_rhi == rhi)
        return;
    detach();
    m_rhi = rhi;
    // A null rhi therefore just detaches.
    if (!rhi)
        return;
    assert(onCleanup);
    RhiCleanupRegistry::add(rhi, this, [this, onCleanup = std::move(onCleanup)] {
        // Cleared first, so that a detach from within onCleanup leaves the registry alone.
        m_rhi = nullptr;
        onCleanup();
    });
}

void RhiCleanupHook::detach()
{
    if (m_rhi)
        RhiCleanupRegistry::remove(m_rhi, this);
    m_rhi = nullptr;
}
