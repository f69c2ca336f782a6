/*
 * Keeps one installed host in a file-local pointer, which install() overwrites and current()
 * returns, null when none is set.
 */
#include "Views/Graph/Container/ViewCommandsHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
ViewCommandsHost* g_host = nullptr;
const InstallationPoint installationPoint("ViewCommandsHost", [] { return g_host != nullptr; });
}

ViewCommandsHost* ViewCommandsHost::current()
{
    return g_host;
}

void ViewCommandsHost::install(ViewCommandsHost* host)
{
    g_host = host;
}
