#include "Guides/VowelChart/VowelChartHost.h"

namespace {
VowelChartHost* s_host = nullptr;
}

void VowelChartHost::install(VowelChartHost* host)
{
    s_host = host;
}

VowelChartHost* VowelChartHost::installed()
{
    return s_host;
}
