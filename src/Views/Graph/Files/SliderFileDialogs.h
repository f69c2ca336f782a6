#pragma once

// The dialogs of the slider-file commands, so that a window can use the program's own (the save
// dialog of the export file names, the MIDI export dialog) and tests can answer them.
// Threads: main thread only; every dialog is modal. An empty string means cancelled.

#include <QString>

class QWidget;

class SliderFileDialogs {
public:
    virtual ~SliderFileDialogs() = default;
    // The dialogs the document windows use: the installed ones, else plain Qt file dialogs and
    // message boxes. Null uninstalls; the installed object is not owned and must outlive its use.
    static SliderFileDialogs& current();
    static void install(SliderFileDialogs* dialogs);
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    virtual QString getSaveFileName(
        QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter)
        = 0;
    // Runs the MIDI export dialog; the chosen file name when it was accepted, else empty.
    virtual QString exportMidiFileName(QWidget* parent) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};
