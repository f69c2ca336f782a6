/*
 * Routes the two choices that name a file to write, saving a layout and exporting MIDI, to the
 * program's export dialogs and hands the chosen name back as a string.
 */
#include "App/Views/Sliders/AppSliderFileDialogs.h"

#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Midi/ExportMidiFileDialog.h"

AppSliderFileDialogs& AppSliderFileDialogs::instance()
{
    static AppSliderFileDialogs dialogs;
    return dialogs;
}

QString AppSliderFileDialogs::getSaveFileName(
    QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter)
{
    return ExportFileNamesController::getSaveFileName(parent, caption, proposedPath, filter, nullptr, {});
}

QString AppSliderFileDialogs::exportMidiFileName(QWidget* parent)
{
    ExportMidiFileDialog dialog(parent);
    // A cancelled dialog gives a null string, which is how the caller learns that nothing was
    // chosen.
    return dialog.exec() == QDialog::Accepted ? dialog.fileName() : QString();
}
