/*
 * Holds the process-wide host pointer without owning it and forwards sources to it;
 * install(nullptr) must come before an installed host is destroyed.
 */
#include "Views/Frequency/Atlas/StatusbarSource.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
StatusbarHost* s_host = nullptr;
const InstallationPoint installationPoint("StatusbarHost", [] { return s_host != nullptr; });
}

StatusbarHost* StatusbarHost::current()
{
    return s_host;
}

void StatusbarHost::install(StatusbarHost* host)
{
    s_host = host;
}

void StatusbarHost::showStatusOf(StatusbarSource& source)
{
    if (s_host)
        s_host->updateStatus(source);
}
