/*
 * Keeps one pointer to the application's host; installing another replaces it, and installing null
 * leaves none installed.
 */
#include "Online/Support/SupportRequestHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
SupportRequestHost* s_host = nullptr;
const InstallationPoint installationPoint("SupportRequestHost", [] { return s_host != nullptr; });
}

SupportRequestHost* SupportRequestHost::installed()
{
    return s_host;
}

void SupportRequestHost::install(SupportRequestHost* host)
{
    s_host = host;
}
