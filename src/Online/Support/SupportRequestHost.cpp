#include "Online/Support/SupportRequestHost.h"

namespace {
SupportRequestHost* s_host = nullptr;
}

SupportRequestHost* SupportRequestHost::installed()
{
    return s_host;
}

void SupportRequestHost::install(SupportRequestHost* host)
{
    s_host = host;
}
