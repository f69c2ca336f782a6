/*
 * Asks for the file name of an export, through an installed chooser or else Qt's dialog, and
 * completes the name. Both ways end in withProfileExtension, so the extension rule holds whichever
 * chooser answered.
 */
#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"

#include "Core/Installation/InstallationPoint.h"
#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// A function-local static is set up on first use, so it is ready even for code that runs during
// static initialisation.
SchemaExportFileChooser*& installed()
{
    static SchemaExportFileChooser* chooser = nullptr;
    return chooser;
}

const InstallationPoint installationPoint("SchemaExportFileChooser", [] { return installed() != nullptr; });

// The file dialog asked about the name as typed; the extension added here makes another name,
// so its overwrite question is asked again for that name.
QString withProfileExtension(QWidget* parent, const QString& caption, const QString& chosen)
{
    // The name "Alto" becomes "Alto.tqxp", while "Alto.v2" already has the suffix "v2" and stays
    // as it is, as does the empty answer of a cancel.
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    const QString path = chosen + SaveSchemaDialog::settingsProfileExtension();
    const QFileInfo file(path);
    if (file.exists()) {
        const QMessageBox::StandardButton answer = QMessageBox::warning(parent, caption,
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                .arg(file.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return {};
    }
    return path;
}

} // namespace

// Uninstalls itself, so that ask() never calls a destroyed chooser; another chooser installed
// meanwhile stays.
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
    const QString chosen = installed()
        ? installed()->getSaveFileName(parent, caption, proposedPath, filter)
        : QFileDialog::getSaveFileName(
            parent, caption, proposedPath, filter, nullptr, QFileDialog::DontUseNativeDialog);
    return withProfileExtension(parent, caption, chosen);
}
