#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"

namespace {

MainWindowNewDocumentDialogs* installedHost = nullptr;

} // namespace

void MainWindowNewDocumentDialogs::install(MainWindowNewDocumentDialogs* host)
{
    installedHost = host;
}

MainWindowNewDocumentDialogs* MainWindowNewDocumentDialogs::installed()
{
    return installedHost;
}
