/*
 * Combines the process-wide simulated flag with the QRhi's own report; while the flag is set,
 * every QRhi, even a null one, counts as lost.
 */
#include "Rhi/Base/RhiDeviceLoss.h"

#include "Rhi/Base/RhiIncludes.h"

namespace {
std::atomic<bool> g_simulated { false };
}

bool RhiDeviceLoss::isLost(QRhi* rhi)
{
    return g_simulated.load(std::memory_order_acquire) || (rhi && rhi->isDeviceLost());
}

void RhiDeviceLoss::setSimulated(bool lost)
{
    g_simulated.store(lost, std::memory_order_release);
}

bool RhiDeviceLoss::isSimulated()
{
    return g_simulated.load(std::memory_order_acquire);
}
