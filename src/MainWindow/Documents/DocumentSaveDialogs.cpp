#include "MainWindow/Documents/DocumentSaveDialogs.h"

namespace {

DocumentSaveDialogs* installedDialogs = nullptr;

} // namespace

void DocumentSaveDialogs::install(DocumentSaveDialogs* dialogs)
{
    installedDialogs = dialogs;
}

DocumentSaveDialogs* DocumentSaveDialogs::installed()
{
    return installedDialogs;
}
