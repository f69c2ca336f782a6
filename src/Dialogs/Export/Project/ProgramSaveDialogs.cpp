/*
 * Puts a document's save questions to the user and runs each save under a progress dialog.
 * install() registers one shared object through the DocumentSaveDialogs interface. Both save
 * methods take the same path: convert the slashes, let FileProgressDialog do the work, then have
 * resultOf() turn its state into Saved, Cancelled or Failed.
 */
#include "Dialogs/Export/Project/ProgramSaveDialogs.h"

#include "Core/Files/Paths.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Dialogs/Export/Project/SaveProjectAsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The name in the macro is the translation context of the tr() strings below, so changing it
// detaches them from translations filed under it.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrevalonGraphView)
};

// Success is tested first, so a completed save counts as Saved even if a cancel was also recorded.
// The reason is written only for Failed; otherwise the caller's string stays untouched.
DocumentSaveDialogs::Result resultOf(bool saved, const FileProgressDialog& progress, QString& reason)
{
    if (saved)
        return DocumentSaveDialogs::Result::Saved;
    if (progress.isCancelled())
        return DocumentSaveDialogs::Result::Cancelled;
    reason = progress.failureReason();
    return DocumentSaveDialogs::Result::Failed;
}

} // namespace

void ProgramSaveDialogs::install()
{
    // Only a pointer is handed over, so the object needs static storage to outlive this call.
    static ProgramSaveDialogs dialogs;
    DocumentSaveDialogs::install(&dialogs);
}

bool ProgramSaveDialogs::askProjectPath(
    QWidget* parent, SessionHandle& document, QString& path, bool& includeSourceMedia)
{
    return SaveProjectAsDialog::getSaveProjectPath(parent, &document, path, includeSourceMedia);
}

bool ProgramSaveDialogs::askForAnotherName(QWidget* parent)
{
    // Escape or closing the box counts as Cancel and gives false.
    return QMessageBox::information(parent, QCoreApplication::applicationName(),
               Texts::tr("The selected file is read-only and cannot be modified.\nPlease pick a different name."),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool ProgramSaveDialogs::showProjectSaveNudge(QWidget* parent, bool hasVideo)
{
    QMessageBox box(QMessageBox::Information, Texts::tr("Saving as a Project"),
        Texts::tr("Your edits are kept in a project, so your original file stays untouched and you can keep "
           "editing."),
        QMessageBox::Ok, parent);
    box.setInformativeText(hasVideo
            ? Texts::tr("To create a finished video file you can share, use the Export Video command.")
            : Texts::tr("To create a finished audio file you can share, use the Export Audio command."));
    // The box owns the checkbox, so its state has to be read before the box goes out of scope.
    auto* hide = new QCheckBox(Texts::tr("Don't show this again"), &box);
    box.setCheckBox(hide);
    box.exec();
    return hide->isChecked();
}

DocumentSaveDialogs::Result ProgramSaveDialogs::saveAudioFile(
    QWidget* parent, SessionHandle& document, const QString& path, bool usedDialog, QString& reason)
{
    FileProgressDialog progress(FileProgressDialog::SaveFile, parent, usedDialog);
    const bool saved = progress.saveFile(document, IO::toForwardSlashes(path).toStdString());
    return resultOf(saved, progress, reason);
}

DocumentSaveDialogs::Result ProgramSaveDialogs::saveProject(
    QWidget* parent, SessionHandle& document, const QString& path, bool copyMedia, QString& reason)
{
    FileProgressDialog progress(FileProgressDialog::SaveFile, parent, true);
    const bool saved = progress.saveProject(document, IO::toForwardSlashes(path).toStdString(), copyMedia);
    return resultOf(saved, progress, reason);
}
