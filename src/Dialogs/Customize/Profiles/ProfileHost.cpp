/*
 * Holds the installed host in one file-local pointer and registers a check that reports whether it
 * is set.
 */
#include "Dialogs/Customize/Profiles/ProfileHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
ProfileHost* s_host = nullptr;
const InstallationPoint installationPoint("ProfileHost", [] { return s_host != nullptr; });
}

void ProfileHost::install(ProfileHost* host)
{
    s_host = host;
}

ProfileHost* ProfileHost::installed()
{
    return s_host;
}
