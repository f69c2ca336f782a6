#include "MainWindow/Window/MainWindowExportHost.h"

namespace {
MainWindowExportHost* g_host = nullptr;
}

void MainWindowExportHost::install(MainWindowExportHost* host)
{
    g_host = host;
}

MainWindowExportHost* MainWindowExportHost::installed()
{
    return g_host;
}
