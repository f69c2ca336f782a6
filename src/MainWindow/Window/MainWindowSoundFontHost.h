#pragma once

#include <QString>

class QWidget;

// What the sound-font download needs of the dialogs above the main window: the download of one
// file with a modal progress window, and the question whether to try again. The program
// implements it and installs it at start-up; tests install doubles. Without a host nothing is
// downloaded.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowSoundFontHost {
public:
    virtual ~MainWindowSoundFontHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowSoundFontHost* host);
    static MainWindowSoundFontHost* installed();

    // Downloads url to target, modally over window with the label; the file must have the SHA-256
    // digest (64 hexadecimal digits). True when the file arrived.
    virtual bool download(QWidget* window, const QString& url, const QString& target, const QString& label,
        const QString& sha256)
        = 0;
    // A warning box with Retry (the default) and Cancel; true for Retry.
    virtual bool askRetry(QWidget* window, const QString& title, const QString& text) = 0;
};
