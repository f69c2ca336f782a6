#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"

#include <QFileDialog>

namespace {

SchemaExportFileChooser*& installed()
{
    static SchemaExportFileChooser* chooser = nullptr;
    return chooser;
}

} // namespace

SchemaExportFileChooser::~SchemaExportFileChooser()
{
    if (installed() == this)
        installed() = nullptr;
}

void SchemaExportFileChooser::install(SchemaExportFileChooser* chooser)
{
    installed() = chooser;
}

QString SchemaExportFileChooser::ask(
    QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter)
{
    if (SchemaExportFileChooser* chooser = installed())
        return chooser->getSaveFileName(parent, caption, proposedPath, filter);
    return QFileDialog::getSaveFileName(parent, caption, proposedPath, filter, nullptr,
        QFileDialog::DontUseNativeDialog);
}
