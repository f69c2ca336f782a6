/*
 * Holds the one host pointer that install sets, null until then, and gives InstallationPoint a
 * test for it.
 */
#include "Guides/VowelChart/VowelChartHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
VowelChartHost* s_host = nullptr;
const InstallationPoint installationPoint("VowelChartHost", [] { return s_host != nullptr; });
}

void VowelChartHost::install(VowelChartHost* host)
{
    s_host = host;
}

VowelChartHost* VowelChartHost::installed()
{
    return s_host;
}
