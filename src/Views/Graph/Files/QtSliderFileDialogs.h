#pragma once

#include "Views/Graph/Files/SliderFileDialogs.h"

// The slider-file dialogs as plain Qt file dialogs and warning boxes; the MIDI export asks only
// for a file name. Threads: main thread only.
class QtSliderFileDialogs : public SliderFileDialogs {
public:
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString getSaveFileName(
        QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter) override;
    QString exportMidiFileName(QWidget* parent) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
};
