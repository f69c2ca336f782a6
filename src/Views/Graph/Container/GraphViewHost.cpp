#include "Views/Graph/Container/GraphViewHost.h"

namespace {
GraphViewHost* installedHost = nullptr;
}

GraphViewHost* GraphViewHost::current()
{
    return installedHost;
}

void GraphViewHost::install(GraphViewHost* host)
{
    installedHost = host;
}
