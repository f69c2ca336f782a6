/*
 * Keeps one process-wide host pointer, which install replaces and the installation point tests for
 * null when asked.
 */
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
ShortcutHost* s_host = nullptr;
const InstallationPoint installationPoint("ShortcutHost", [] { return s_host != nullptr; });
}

void ShortcutHost::install(ShortcutHost* host)
{
    s_host = host;
}

ShortcutHost* ShortcutHost::installed()
{
    return s_host;
}
