/*
 * Keeps the one installed host in a file-local pointer and hands InstallationPoint a predicate
 * that is true while a host is set.
 */
#include "MainWindow/Window/MainWindowUpdateHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowUpdateHost* installedHost = nullptr;
const InstallationPoint installationPoint("MainWindowUpdateHost", [] { return installedHost != nullptr; });

} // namespace

void MainWindowUpdateHost::install(MainWindowUpdateHost* host)
{
    installedHost = host;
}

MainWindowUpdateHost* MainWindowUpdateHost::installed()
{
    return installedHost;
}
