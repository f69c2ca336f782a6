#include "MainWindow/Toolbars/MainWindowCommandHost.h"

namespace {

MainWindowCommandHost* installedHost = nullptr;

} // namespace

void MainWindowCommandHost::install(MainWindowCommandHost* host)
{
    installedHost = host;
}

MainWindowCommandHost* MainWindowCommandHost::installed()
{
    return installedHost;
}
