/*
 * Holds one process-wide registry pointer; install overwrites it without moving listeners already
 * registered with the previous registry.
 */
#include "Core/Listeners/EngineListenerRegistry.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
EngineListenerRegistry* s_registry = nullptr;
// The lambda reads s_registry at each call.
const InstallationPoint installationPoint("EngineListenerRegistry", [] { return s_registry != nullptr; });
}

void EngineListenerRegistry::install(EngineListenerRegistry* registry)
{
    s_registry = registry;
}

EngineListenerRegistry* EngineListenerRegistry::installed()
{
    return s_registry;
}
