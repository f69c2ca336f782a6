/*
 * Keeps the one installed atlases pointer, null until install sets it; the installation point's
 * callback reports whether it is set.
 */
#include "Rhi/Overlay/OverlayAtlases.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
OverlayAtlases* g_atlases = nullptr;
const InstallationPoint installationPoint("OverlayAtlases", [] { return g_atlases != nullptr; });
}

OverlayAtlases* OverlayAtlases::instance()
{
    return g_atlases;
}

void OverlayAtlases::install(OverlayAtlases* atlases)
{
    g_atlases = atlases;
}
