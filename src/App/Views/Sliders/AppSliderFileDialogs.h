#pragma once

#include "Views/Graph/Files/QtSliderFileDialogs.h"

// The program's slider-file dialogs: layouts are saved through the export file-name dialog, which
// refuses protected locations, and MIDI files are exported through the MIDI export dialog, which
// also stores what goes into the file. Opening and warnings stay the plain Qt ones.
// Threads: main thread only; one instance, installed with SliderFileDialogs::install at start-up.
class AppSliderFileDialogs : public QtSliderFileDialogs {
public:
    static AppSliderFileDialogs& instance();

    QString getSaveFileName(
        QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter) override;
    QString exportMidiFileName(QWidget* parent) override;
};
