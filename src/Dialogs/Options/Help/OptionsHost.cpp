/*
 * Keeps one installed host as a plain pointer; a later install replaces it, and null removes it.
 */
#include "Dialogs/Options/Help/OptionsHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
OptionsHost* s_host = nullptr;
const InstallationPoint installationPoint("OptionsHost", [] { return s_host != nullptr; });
}

void OptionsHost::install(OptionsHost* host)
{
    s_host = host;
}

OptionsHost* OptionsHost::installed()
{
    return s_host;
}
