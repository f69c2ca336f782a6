/*
 * Keeps one static, unowned host pointer that install overwrites and installed returns;
 * InstallationPoint gets a non-null check on it.
 */
#include "Dialogs/Export/Media/MediaDialogHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
MediaDialogHost* s_host = nullptr;
const InstallationPoint installationPoint("MediaDialogHost", [] { return s_host != nullptr; });
}

void MediaDialogHost::install(MediaDialogHost* host)
{
    s_host = host;
}

MediaDialogHost* MediaDialogHost::installed()
{
    return s_host;
}
