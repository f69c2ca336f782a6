#pragma once

#include "MainWindow/Window/MainWindowSoundFontHost.h"

// The sound-font download over the program's download progress dialog and a warning box.
// Threads: main thread only. One object for the run, installed once.
class AppSoundFontHost : public MainWindowSoundFontHost {
public:
    static void install();

    bool download(QWidget* window, const QString& url, const QString& target, const QString& label,
        const QString& sha256) override;
    bool askRetry(QWidget* window, const QString& title, const QString& text) override;
};
