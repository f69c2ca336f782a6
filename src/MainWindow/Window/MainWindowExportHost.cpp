/*
 * Keeps one process-wide pointer to the export host, which install replaces and an installation
 * point checks for being set.
 */
#include "MainWindow/Window/MainWindowExportHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
MainWindowExportHost* g_host = nullptr;
const InstallationPoint installationPoint("MainWindowExportHost", [] { return g_host != nullptr; });
}

void MainWindowExportHost::install(MainWindowExportHost* host)
{
    g_host = host;
}

MainWindowExportHost* MainWindowExportHost::installed()
{
    return g_host;
}
