/*
 * Holds the one installed host pointer in a function-local static, ready whenever it is first
 * used, and gives the installation point a check for it.
 */
#include "Dialogs/Customize/Advanced/AdvancedSettingsHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

AdvancedSettingsHost*& installedHost()
{
    static AdvancedSettingsHost* host = nullptr;
    return host;
}

const InstallationPoint installationPoint("AdvancedSettingsHost", [] { return installedHost() != nullptr; });

} // namespace

void AdvancedSettingsHost::install(AdvancedSettingsHost* host)
{
    installedHost() = host;
}

AdvancedSettingsHost* AdvancedSettingsHost::installed()
{
    return installedHost();
}
