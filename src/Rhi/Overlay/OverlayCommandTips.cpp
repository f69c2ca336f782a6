#include "Rhi/Overlay/OverlayCommandTips.h"

namespace {
OverlayCommandTips* g_tips = nullptr;
}

OverlayCommandTips* OverlayCommandTips::instance()
{
    return g_tips;
}

void OverlayCommandTips::install(OverlayCommandTips* tips)
{
    g_tips = tips;
}
