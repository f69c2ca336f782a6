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
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

class AppEngine;
class DeviceOptionsManager;
class EngineRhiServices;
class ToneGeneratorSetup;
class SoundFontStartup;
class AppMacPlatformTexts;
class LanguageManager;
class LoadableFromXML;
class MarkerDB;
class MarkerDBAppInstances;
class MarkerSessionDatabase;
class ProcessTable;
class Profile;
class QEvent;
class QWidget;
class SettingsSchema;
class StringTableQt;
class UserSettingsFile;
class PowerAndDeviceNotifier;
class VideoDecoderManager;
namespace Options {
class KalventGraphOptions;
}

class CKalventGraphApp : public QApplication, public MainApp, public AppSingleton {
    Q_OBJECT

public:
    // argc and argv go to QApplication and must outlive the object.
    CKalventGraphApp(int& argc, char** argv);
    ~CKalventGraphApp() override;

    static CKalventGraphApp* instance();
    // Sets the application, organisation and domain names.
    static void setApplicationNames();

    // Gives the engine its implementation (documents, marker database, instance
    // rows), installs the string table, loads the settings and puts the engine
    // into its waiting state; false: do not run on.
    bool initialize();
    // The deferred part of the start-up, run from the first pass of the event
    // loop: stores this build's number for the next start's cache check, puts a main
    // window left in full screen back into it and opens the files of the command line and
    // those the system asked to open.
    void onStartupDeferred();
    // What the first picture does not need: the device and power watchers, the system report and
    // the ffmpeg program's banner. Called once the main window has drawn its first picture.
    void onFirstFrame();
    // Opens the files that file-open events queued, in order, once the deferred
    // start-up has run; stops at the first that cannot be opened.
    void openPendingFiles();
    // Installs the translators of the chosen language (again when reload is set)
    // and translates the string table anew.
    void applyLanguage(bool reload);
    LanguageManager* languageManager() const { return m_languageManager; }
    // The tone generator's joins to the engine; null before initialize or without an engine.
    ToneGeneratorSetup* toneSetup() const { return m_toneSetup.get(); }
    // Opens the manual's page of the anchor (UTF-8, may be empty) in the chosen language.
    bool showHelp(const char* anchor);
    // Views and option pages ask for this after they change what is shown.
    void requestViewLayoutUpdate(const char* reason);

signals:
    // After a language change, once the texts are translated again.
    void schemaListsRetranslated();

public slots:
    // Switches between the first two languages of the table.
    void OnToggleLanguage();
    void reloadLanguage();

public:
    // After the event loop, while the main window still exists: saves the settings
    // and closes this instance's row. False when the settings could not be written; the user
    // has answered the box that says so.
    bool shutdown();
    // Removes this instance's row from the marker database, so that the next
    // start does not take this run for one that ended abnormally.
    void closeInstanceRow();

    // Reads the built-in defaults and the user's "UserSettings.tsy" into the
    // document whose parts registerUserSettingsParts registered.
    void loadUserSettings();
    // Writes "UserSettings.tsy", or shows why it could not; nothing when the settings were
    // never read.
    bool saveSettings();
    // Reads a compiled-in XML resource (":/res/...") into document, from its first child
    // elementName (null: the root); false, with a warning shown, when it cannot be read.
    static bool loadResourceDocument(const QString& resourcePath, LoadableFromXML& document, const char* elementName);
    // The vowel chart attributes of options go back to those of the compiled-in default settings.
    static void resetVowelChartSettings(Options::KalventGraphOptions& options);
    // Applies a saved settings profile to the live settings.
    void applySettingsSchema(const SettingsSchema& schema);
    // Writes the live settings of the parts the profile includes into it.
    void storeSettingsIntoSchema(SettingsSchema& schema);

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
    void startLevelMeterTimer() override;
    void stopLevelMeterTimer() override;
    void clearStatusReadouts(bool all) override;
    VolumeControlListener* volumeControlListener() const override;
    void popupContextMenu(int menuId, QPoint globalPos, QObject* source, int flag) override;
    // The object on which the last context menu opened; null when none or when it is gone.
    QObject* lastContextMenuSource() const { return m_lastContextMenuSource; }

    QByteArray getAppFolder() const { return m_appFolder; }
    // The main window asks this before it builds its content; always true.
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

protected:
    // Raises the main window on activation and queues the files of file-open events.
    bool event(QEvent* event) override;

private slots:
    void onPingProcessTableTimer();

private:
    void initLogging(bool freshLog);
    void openMarkerDatabase();
    void registerUserSettingsParts();
    // Writes "UserSettings.tsy"; the reason when it could not be written. Nothing is written,
    // and no reason given, when the settings were never read.
    std::optional<QString> writeSettings();
    // Puts the current entries of the lists in force: the voice-range set and the
    // colours and fonts.
    void applyCurrentSchemas();
    // Makes the recordings' temporary folder a private folder of this user.
    void setUpTempFolder(DeviceOptionsManager& devices);
    // While no other instance runs, the cache's "temp/" of earlier runs goes.
    void removeLeftoverTempFolder(AppEngine& engine);
    // Clears the cache when the build stored by the last run differs from this one.
    void clearCacheOnBuildChange(AppEngine& engine);
    // The parts of a document that holds all settings; false without the engine's.
    bool registerAllSettingsParts(Profile& document);
    // The live parts that a profile includes, registered in document.
    void registerSchemaParts(const SettingsSchema& schema, Profile& document);
    // After translators were installed: the string table, the axis titles, the note names and the
    // lists in the new language, then schemaListsRetranslated.
    void retranslateTexts();
    // A switch of the language sets the note notation to the German names (0) in German and to
    // letters (1) otherwise, while it is one of the two.
    void followLanguageWithNoteNames();
    // The audio and MIDI device lists again, so that their built-in names are in the new language.
    void retranslateDeviceNames();
    // The sound font's search has ended: the MIDI devices open, and without a good file the main
    // window downloads one.
    void onSoundFontLocated();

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
    bool m_startupDeferredDone = false;
    QPointer<QObject> m_lastContextMenuSource;
    std::unique_ptr<UserSettingsFile> m_userSettings;
    // Device-list changes and sleep and wake, passed to the main window.
    std::unique_ptr<PowerAndDeviceNotifier> m_powerNotifier;
    std::unique_ptr<SoundFontStartup> m_soundFontStartup;
    std::unique_ptr<MarkerDB> m_markerDatabase;
    std::unique_ptr<ProcessTable> m_processTable;
    std::unique_ptr<MarkerDBAppInstances> m_appInstances;
    std::unique_ptr<MarkerSessionDatabase> m_sessionDatabase;
    std::unique_ptr<StringTableQt> m_stringTable;
    // The engine as the renderer's lock and the graph window's engine, installed while it lives.
    std::unique_ptr<EngineRhiServices> m_rhiServices;
    std::unique_ptr<ToneGeneratorSetup> m_toneSetup;
    // A child of this object.
    LanguageManager* m_languageManager = nullptr;
    std::unique_ptr<AppMacPlatformTexts> m_macTexts;
    // A child of this object; the engine's video decoder control while it lives.
    VideoDecoderManager* m_videoDecoders = nullptr;
    QTimer m_pingTimer;
};
