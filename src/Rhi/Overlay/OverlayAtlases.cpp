#include "Rhi/Overlay/OverlayAtlases.h"

namespace {
OverlayAtlases* g_atlases = nullptr;
}

OverlayAtlases* OverlayAtlases::instance()
{
    return g_atlases;
}

void OverlayAtlases::install(OverlayAtlases* atlases)
{
    g_atlases = atlases;
}
