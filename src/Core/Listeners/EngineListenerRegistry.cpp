#include "Core/Listeners/EngineListenerRegistry.h"

namespace {
EngineListenerRegistry* s_registry = nullptr;
}

void EngineListenerRegistry::install(EngineListenerRegistry* registry)
{
    s_registry = registry;
}

EngineListenerRegistry* EngineListenerRegistry::installed()
{
    return s_registry;
}
