/*
 * Keeps the one installed tooltip provider, null until install sets it; the installation point's
 * callback reports whether it is set.
 */
#include "Rhi/Overlay/OverlayCommandTips.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
OverlayCommandTips* g_tips = nullptr;
const InstallationPoint installationPoint("OverlayCommandTips", [] { return g_tips != nullptr; });
}

OverlayCommandTips* OverlayCommandTips::instance()
{
    return g_tips;
}

void OverlayCommandTips::install(OverlayCommandTips* tips)
{
    g_tips = tips;
}
