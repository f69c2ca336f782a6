#pragma once

#include "Core/Listeners/EngineListenerRegistry.h"
#include "Core/Frames/FrameRange.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class AppEngineImplementation;
class AppEngineState;
class DeviceFormatSource;
class DeviceOptionsManager;
class EngineAudioFactory;
class FileSession;
class FileSessionFactory;
class MainApp;
class QRecursiveMutex;
namespace Options {
class KalventGraphOptions;
}

// The facade of the one engine: every call goes to the implementation in one line. It exists for
// the whole run; its implementation is made during the application's initialisation. Registered
// globally, it is also the registry the listener bases of Core register with.
// Threads: main thread only, except getUpdateGeneration, which any thread may read.
class AppEngine : public EngineListenerRegistry {
public:
    // With createImplementation the audio subsystem's recorder and player are used and no document factory
    // (createImplementation with seams of its own replaces it); with registerGlobally this facade
    // becomes the current engine unless one is registered already.
    explicit AppEngine(bool createImplementation = false, bool registerGlobally = false);
    ~AppEngine();
    AppEngine(const AppEngine&) = delete;
    AppEngine& operator=(const AppEngine&) = delete;

    static AppEngine* current();

    // Installs the audio-store factory, makes the implementation with its document and audio
    // factories (either may be null) and initialises it.
    void createImplementation(
        std::unique_ptr<FileSessionFactory> sessions, std::unique_ptr<EngineAudioFactory> audio);
    AppEngineImplementation* implementation() const { return m_implementation.get(); }

    // Lifecycle.
    void setMainApp(MainApp* app);
    MainApp* getMainApp() const;
    void initialize();
    void shutdown();
    void stopAllThreads();
    void resumeAfterAbortedClose();
    bool areThreadsStopped() const;

    // Members and derived state.
    // The engine's option set, the registered one.
    Options::KalventGraphOptions& getOptions();
    DeviceOptionsManager& getDeviceOptions();
    // The recording format the documents' audio stores read while they have none.
    DeviceFormatSource& getDeviceFormatSource();
    AppEngineState* getCurrentState() const;
    QRecursiveMutex& getUpdateMutex();
    uint64_t getUpdateGeneration() const;
    int64_t getElapsedNs() const;
    FileSession* getActiveSession() const;
    FileSession* getCurrentSession() const { return getActiveSession(); }
    bool hasActiveSession() const;
    int getNumSessions() const;
    bool isIdle() const;
    bool isRecording() const;

    // Transport.
    void startRecording();
    void startPlayback(bool wait);
    void stopRecordingAndPlayback(bool graceful);
    void stopRecording();
    void resumeState(AppEngineState* state);
    void onPlayCommand(bool stopIfRecording);
    void onRecordCommand();
    void onStopCommand();
    void onInputSettingsChanged();
    void onPlaybackSettingsChanged();
    void setOutputVolume();
    void updateViews();
    void startLevelMeter();
    bool tick(int64_t elapsedNs);
    void setLoopSelection(bool loop);

    // Time line of the active session.
    void goToStart(bool toDocumentStart);
    void goToEnd(bool toDocumentEnd);
    void goToSelectionStart();
    void setCursorPosition(int32_t frame, bool clearSelection, bool restart, bool follow);
    void setCursorSeconds(bool restart, double seconds);
    void setSelection(const FrameRange& range, bool notify);
    void setSelectionSeconds(double start, double end);
    void clearSelection(bool notify);
    void selectAll();
    void notifyCursorMoved();

    // Sessions.
    FileSession* createSession(bool createNewFile, FileSession* other, const QString* name);
    void activateSession(FileSession* session, bool raiseWindow);
    void closeSession(FileSession* session);
    FileSession* ensureActiveSession();
    FileSession* lookupSessionRecord(int windowId) const;
    void forEachSession(const std::function<void(FileSession&)>& operation, bool activeFirst);
    bool anySession(const std::function<bool(FileSession&)>& test);

    // Updates.
    void beginFileOperation();
    void endFileOperation();
    void requestUpdate(int level, bool defer);
    void commitRequestedUpdate();
    void setUpdatesSuspended(bool suspended);
    void bumpUpdateGeneration();
    void onDeviceChange();
    void onAudioEndpointChange();

    // Listener lists (the registry of the listener bases) and notifications.
    void addAppEngineListener(AppEngineListener* listener) override;
    void removeAppEngineListener(AppEngineListener* listener) override;
    void addRecordingStatusListener(RecordingStatusListener* listener) override;
    void removeRecordingStatusListener(RecordingStatusListener* listener) override;
    void addDeviceChangeListener(DeviceChangeListener* listener) override;
    void removeDeviceChangeListener(DeviceChangeListener* listener) override;
    void addInputLevelListener(InputLevelListener* listener) override;
    void removeInputLevelListener(InputLevelListener* listener) override;
    bool hasInputLevelListeners() const;
    void notifySlidersChanged();
    void notifyFiltersChanged();
    void notifyFileOpened(FileSession* session);
    void notifyChannelRolesChanged(FileSession* session);
    void notifyDataModified();
    void notifyRecordingStatus(bool recording);
    void notifyPlaybackStatus(bool playing);

private:
    std::unique_ptr<AppEngineImplementation> m_implementation;
};
