#include "Dialogs/Export/Media/MediaDialogHost.h"

namespace {
MediaDialogHost* s_host = nullptr;
}

void MediaDialogHost::install(MediaDialogHost* host)
{
    s_host = host;
}

MediaDialogHost* MediaDialogHost::installed()
{
    return s_host;
}
