#include "Views/Graph/Container/ViewCommandsHost.h"

namespace {
ViewCommandsHost* g_host = nullptr;
}

ViewCommandsHost* ViewCommandsHost::current()
{
    return g_host;
}

void ViewCommandsHost::install(ViewCommandsHost* host)
{
    g_host = host;
}
