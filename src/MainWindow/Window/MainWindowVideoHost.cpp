/*
 * Holds the single host pointer that install() sets and current() returns, and gives an
 * installation point a check that the pointer is set.
 */
#include "MainWindow/Window/MainWindowVideoHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
MainWindowVideoHost* s_host = nullptr;
const InstallationPoint installationPoint("MainWindowVideoHost", [] { return s_host != nullptr; });
}

MainWindowVideoHost* MainWindowVideoHost::current()
{
    return s_host;
}

void MainWindowVideoHost::install(MainWindowVideoHost* host)
{
    s_host = host;
}
