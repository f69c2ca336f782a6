/*
 * Keeps the installed host in one file-wide pointer, not owned, with a presence test for the
 * installation point.
 */
#include "Views/Graph/Container/GraphViewHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
GraphViewHost* installedHost = nullptr;
const InstallationPoint installationPoint("GraphViewHost", [] { return installedHost != nullptr; });
}

GraphViewHost* GraphViewHost::current()
{
    return installedHost;
}

void GraphViewHost::install(GraphViewHost* host)
{
    installedHost = host;
}
