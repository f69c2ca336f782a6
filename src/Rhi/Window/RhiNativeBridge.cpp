/*
 * Keeps a single, process-wide bridge pointer, null until install is called; the installation
 * point reports whether one is set.
 */
#include "Rhi/Window/RhiNativeBridge.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

RhiNativeBridge* s_bridge = nullptr;
const InstallationPoint installationPoint("RhiNativeBridge", [] { return s_bridge != nullptr; });

} // namespace

RhiNativeBridge* RhiNativeBridge::installed()
{
    return s_bridge;
}

void RhiNativeBridge::install(RhiNativeBridge* bridge)
{
    s_bridge = bridge;
}
