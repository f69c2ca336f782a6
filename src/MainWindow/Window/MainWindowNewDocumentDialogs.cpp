/*
 * Stores the one installed provider of the new-document dialogs and edit progress windows, and
 * hands it, or null, to the commands that ask.
 */
#include "MainWindow/Window/MainWindowNewDocumentDialogs.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

MainWindowNewDocumentDialogs* installedHost = nullptr;
const InstallationPoint installationPoint(
    "MainWindowNewDocumentDialogs", [] { return installedHost != nullptr; });

} // namespace

void MainWindowNewDocumentDialogs::install(MainWindowNewDocumentDialogs* host)
{
    installedHost = host;
}

MainWindowNewDocumentDialogs* MainWindowNewDocumentDialogs::installed()
{
    return installedHost;
}
