#include "MainWindow/Window/MainWindowVideoHost.h"

namespace {
MainWindowVideoHost* s_host = nullptr;
}

MainWindowVideoHost* MainWindowVideoHost::current()
{
    return s_host;
}

void MainWindowVideoHost::install(MainWindowVideoHost* host)
{
    s_host = host;
}
