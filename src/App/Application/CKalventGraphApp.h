#pragma once

// The application object: the Qt application plus what the process owns for
// its whole run: names and folders, the log with its per-instance lock, the
// process table of running instances, this instance's row in the marker
// database, the ping timer and the user settings document.
//
// Threads: main thread only. Construct it once, after the resources are
// registered and before any other Qt object; destroy it last.

#include "App/Application/AppSingleton.h"
#include "Engine/Facade/MainApp.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

class DeviceOptionsManager;
class MarkerDB;
class ProcessTable;
class Profile;
class QWidget;
class SettingsSchema;
class UserSettingsFile;

class CKalventGraphApp : public QApplication, public MainApp, public AppSingleton {
    Q_OBJECT

public:
    // argc and argv go to QApplication and must outlive the object.
    CKalventGraphApp(int& argc, char** argv);
    ~CKalventGraphApp() override;

    static CKalventGraphApp* instance();
    // Sets the application, organisation and domain names.
    static void setApplicationNames();

    // Loads the settings (and more as the subsystems grow); false: do not run on.
    bool initialize();
    // After the event loop, while the main window still exists: saves the settings
    // and closes this instance's row.
    void shutdown();
    // Removes this instance's row from the marker database, so that the next
    // start does not take this run for one that ended abnormally.
    void closeInstanceRow();

    // Reads the built-in defaults and the user's "UserSettings.tsy" into the
    // document whose parts registerUserSettingsParts registered.
    void loadUserSettings();
    // Writes "UserSettings.tsy"; nothing when the settings were never read.
    bool saveSettings();
    // Applies a saved settings profile to the live settings.
    void applySettingsSchema(const SettingsSchema& schema);

    // Lets go of the marker database, the instance lock and the log, then moves the
    // data folder to the Trash, deletes the temporary and cache folders and clears
    // the stored settings, one report line per step; false when a step failed. The
    // object is only destroyed afterwards.
    bool removeUserData(QStringList& report);

    // AppSingleton: true when no other instance holds its lock (or no table).
    bool isOnlyInstance() override;

    // MainApp.
    void setContinuousUpdates(bool on) override;
    void invalidateViewLayout(const char* reason, const char* file, int line) override;
    void newDocumentWindow() override;
    double refreshRate() const override;

    QByteArray getAppFolder() const { return m_appFolder; }
    bool mainWindowSetUpAllowed() const { return true; }

    const QString& dataFolder() const { return m_dataFolder; }
    const QString& baseName() const { return m_baseName; }
    const QString& defaultUserSettingsPath() const { return m_defaultUserSettingsPath; }
    const QString& userSettingsPath() const { return m_userSettingsPath; }
    const QString& initialWorkingFolder() const { return m_initialWorkingFolder; }
    const QByteArray& userName() const { return m_userName; }
    QString logFilePath() const;
    int64_t instanceId() const { return m_instanceId; }
    ProcessTable* processTable() const { return m_processTable.get(); }
    MarkerDB* markerDatabase() const { return m_markerDatabase.get(); }
    UserSettingsFile* userSettings() const { return m_userSettings.get(); }

    QStringList commandLineFiles;
    QStringList pendingOpenFiles;
    // Not owned; null until the entry point sets it and again before it is deleted.
    QWidget* mainWindow = nullptr;

private slots:
    void onPingProcessTableTimer();

private:
    void initLogging(bool freshLog);
    void openMarkerDatabase();
    void registerUserSettingsParts();
    // Puts the current entries of the lists in force: the voice-range set and the
    // colours and fonts.
    void applyCurrentSchemas();
    // Makes the recordings' temporary folder a private folder of this user.
    void setUpTempFolder(DeviceOptionsManager& devices);
    // The parts of a document that holds all settings; false without the engine's.
    bool registerAllSettingsParts(Profile& document);

    QByteArray m_appFolder;
    QString m_bundleFolder;
    QString m_dataFolder;
    QString m_userSettingsPath;
    QString m_baseName;
    QString m_defaultUserSettingsPath;
    QByteArray m_userName;
    QString m_initialWorkingFolder;
    int64_t m_instanceId = 0;
    bool m_instanceRowClosed = false;
    std::unique_ptr<UserSettingsFile> m_userSettings;
    std::unique_ptr<MarkerDB> m_markerDatabase;
    std::unique_ptr<ProcessTable> m_processTable;
    QTimer m_pingTimer;
};
