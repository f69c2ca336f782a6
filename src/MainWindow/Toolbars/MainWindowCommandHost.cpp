/*
 * Keeps one process-wide pointer to the host. A later install replaces the earlier one, and the
 * installation point checks that the pointer is set.
 */
#include "MainWindow/Toolbars/MainWindowCommandHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowCommandHost* installedHost = nullptr;
const InstallationPoint installationPoint("MainWindowCommandHost", [] { return installedHost != nullptr; });

} // namespace

void MainWindowCommandHost::install(MainWindowCommandHost* host)
{
    installedHost = host;
}

MainWindowCommandHost* MainWindowCommandHost::installed()
{
    return installedHost;
}
