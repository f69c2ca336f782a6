#include "Dialogs/Customize/Advanced/AdvancedSettingsHost.h"

namespace {

AdvancedSettingsHost*& installedHost()
{
    static AdvancedSettingsHost* host = nullptr;
    return host;
}

} // namespace

void AdvancedSettingsHost::install(AdvancedSettingsHost* host)
{
    installedHost() = host;
}

AdvancedSettingsHost* AdvancedSettingsHost::installed()
{
    return installedHost();
}
