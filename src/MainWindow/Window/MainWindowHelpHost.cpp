/*
 * Holds the single pointer through which the Help commands reach their host; installing again
 * replaces it, and nullptr clears it.
 */
#include "MainWindow/Window/MainWindowHelpHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowHelpHost* installedHost = nullptr;
const InstallationPoint installationPoint("MainWindowHelpHost", [] { return installedHost != nullptr; });

} // namespace

void MainWindowHelpHost::install(MainWindowHelpHost* host)
{
    installedHost = host;
}

MainWindowHelpHost* MainWindowHelpHost::installed()
{
    return installedHost;
}
