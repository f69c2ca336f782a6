#include "MainWindow/Window/MainWindowUpdateHost.h"

namespace {

MainWindowUpdateHost* installedHost = nullptr;

} // namespace

void MainWindowUpdateHost::install(MainWindowUpdateHost* host)
{
    installedHost = host;
}

MainWindowUpdateHost* MainWindowUpdateHost::installed()
{
    return installedHost;
}
