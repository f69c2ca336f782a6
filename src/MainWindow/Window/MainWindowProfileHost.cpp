/*
 * Keeps the installed profile host in one file-local pointer, null until install() sets it, and
 * gives an InstallationPoint a test of that pointer.
 */
#include "MainWindow/Window/MainWindowProfileHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowProfileHost* installedHost = nullptr;
const InstallationPoint installationPoint("MainWindowProfileHost", [] { return installedHost != nullptr; });

} // namespace

void MainWindowProfileHost::install(MainWindowProfileHost* host)
{
    installedHost = host;
}

MainWindowProfileHost* MainWindowProfileHost::installed()
{
    return installedHost;
}
