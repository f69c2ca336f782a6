/*
 * Keeps the installed host in one pointer that current reads anew on each call; the fallback is
 * built on the first call, even with a host installed.
 */
#include "Dialogs/Options/Devices/DevicePagesHost.h"

#include "Core/Installation/InstallationPoint.h"
#include "Dialogs/Options/Devices/EngineDevicePagesHost.h"

namespace {

DevicePagesHost* g_host = nullptr;
const InstallationPoint installationPoint("DevicePagesHost", [] { return g_host != nullptr; });

} // namespace

void DevicePagesHost::install(DevicePagesHost* host)
{
    g_host = host;
}

DevicePagesHost& DevicePagesHost::current()
{
    static EngineDevicePagesHost fallback;
    return g_host ? *g_host : fallback;
}
