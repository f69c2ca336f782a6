/*
 * Answers the dialog requests of the slider-file commands with Qt's static, modal file dialogs and
 * message box.
 */
#include "Views/Graph/Files/QtSliderFileDialogs.h"

#include "Views/Graph/Files/SliderFileCommands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

QString QtSliderFileDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    // Qt returns a null string when the user cancels, which meets the rule that an empty path
    // means cancelled.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString QtSliderFileDialogs::getSaveFileName(
    QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposedPath, filter);
}

QString QtSliderFileDialogs::exportMidiFileName(QWidget* parent)
{
    // The translation context is written out so that this caption shares its entry with the same
    // text in SliderFileCommands.
    return QFileDialog::getSaveFileName(parent,
        QCoreApplication::translate("SliderFileCommands", "Export MIDI File"), QString(),
        SliderFileCommands::midiFilter());
}

void QtSliderFileDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}
