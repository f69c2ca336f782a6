#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class MainWindow;
class MarkerDB;
class SettingsSchema;

// What the main window needs of the application object around it; the program's start-up
// implements it, tests give doubles. Threads: main thread only.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Asked before the window builds its content; false leaves the window empty.
    virtual bool mainWindowSetUpAllowed() const { return true; }

    // The files named on the command line, and the open requests of the system that arrived
    // before the window was ready; each list is empty afterwards.
    virtual QStringList takeCommandLineFiles() = 0;
    virtual QStringList takePendingOpenFiles() = 0;
    // The working folder at launch, against which relative paths are taken.
    virtual QString launchFolder() const = 0;
    // The marker database with the rows of crashed instances; null without one.
    virtual MarkerDB* markerDatabase() const = 0;
    // The folder of this user's data (the lock of the recording numbers lives there).
    virtual QString dataFolder() const = 0;
    // Remote control is on: messages go to the log instead of boxes.
    virtual bool remoteControlOn() const = 0;
    // The command line asked for a recording at start.
    virtual bool recordAtStartup() const = 0;
    // Puts a saved settings profile in force.
    virtual void applySettingsSchema(const SettingsSchema& schema) = 0;
    // The second start-up stage: remote control starts for the window when the command line
    // asked for it.
    virtual void startRemoteControl(MainWindow& window) = 0;
    // Shows the sample library modally over the window; the file the user chose to open, or
    // empty. Without a library nothing is shown.
    virtual QString chooseSampleFile(MainWindow& window)
    {
        (void)window;
        return QString();
    }
    // The tone generator window, one for the program: made with window as parent or shown,
    // raised and activated; without a document that can take a recording nothing is shown.
    virtual void openToneGenerator(MainWindow& window) { (void)window; }
    // The window exists and is visible.
    virtual bool isToneGeneratorShown() const { return false; }
    virtual void closeToneGenerator() { }
    // The support page of the product web site in the user-interface language; empty: none.
    virtual QUrl supportPageUrl() const { return QUrl(); }
    // The support request dialog, modally over window.
    virtual void sendSupportRequest(MainWindow& window) { (void)window; }
    // Hands the update feed to the updater, which shows the newest release.
    virtual void checkForUpdates(MainWindow& window) { (void)window; }
    // Web links are switched on for this machine and the program can download them.
    virtual bool webLinksEnabled() const { return false; }
    // The open-web-link command: the dialog, the download and the opening of the media.
    virtual void openWebLink(MainWindow& window) { (void)window; }
};
