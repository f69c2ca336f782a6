#pragma once

#include "MainWindow/Window/MainWindowProfileHost.h"

// The main window's settings-profile commands over the profile dialogs: the save-profile dialog,
// the profile manager and the import of a settings-profile file.
// Threads: main thread only. One object for the run, installed once.
class AppMainWindowProfileHost : public MainWindowProfileHost {
public:
    static void install();

    bool runSaveProfileDialog(QWidget* window) override;
    void runProfileManager(QWidget* window) override;
    bool importSettingsProfile(const QString& path) override;
};
