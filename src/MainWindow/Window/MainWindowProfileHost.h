#pragma once

class QString;
class QWidget;

// What the main window's settings-profile commands need of the profile dialogs above it: the
// save-profile dialog, the profile manager, and the import of a settings-profile file. The
// program implements it and installs it at start-up; tests install doubles. Without a host Save
// Profile does nothing and settings-profile files are not opened.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowProfileHost {
public:
    virtual ~MainWindowProfileHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowProfileHost* host);
    static MainWindowProfileHost* installed();

    // "Save Profile", modally over window; true when the user left it for the profile manager.
    virtual bool runSaveProfileDialog(QWidget* window) = 0;
    // "Profile Settings", modally over window.
    virtual void runProfileManager(QWidget* window) = 0;
    // Adds the profile of a settings-profile file to the settings-profile list and applies it;
    // false when nothing was imported (the reason was shown or logged).
    virtual bool importSettingsProfile(const QString& path) = 0;
};
