#include "Rhi/Window/RhiNativeBridge.h"

namespace {

RhiNativeBridge* s_bridge = nullptr;

} // namespace

RhiNativeBridge* RhiNativeBridge::installed()
{
    return s_bridge;
}

void RhiNativeBridge::install(RhiNativeBridge* bridge)
{
    s_bridge = bridge;
}
