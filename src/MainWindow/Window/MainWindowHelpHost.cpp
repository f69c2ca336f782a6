#include "MainWindow/Window/MainWindowHelpHost.h"

namespace {

MainWindowHelpHost* installedHost = nullptr;

} // namespace

void MainWindowHelpHost::install(MainWindowHelpHost* host)
{
    installedHost = host;
}

MainWindowHelpHost* MainWindowHelpHost::installed()
{
    return installedHost;
}
