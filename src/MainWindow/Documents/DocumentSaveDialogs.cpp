/*
 * Keeps the one shared pointer to the save dialogs, null until install sets it, and gives an
 * InstallationPoint the check for it.
 */
#include "MainWindow/Documents/DocumentSaveDialogs.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

DocumentSaveDialogs* installedDialogs = nullptr;
const InstallationPoint installationPoint("DocumentSaveDialogs", [] { return installedDialogs != nullptr; });

} // namespace

void DocumentSaveDialogs::install(DocumentSaveDialogs* dialogs)
{
    installedDialogs = dialogs;
}

DocumentSaveDialogs* DocumentSaveDialogs::installed()
{
    return installedDialogs;
}
