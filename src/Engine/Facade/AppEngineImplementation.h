#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Frames/FrameRange.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Engine/Documents/FileSessionManagerBase.h"
#include "Engine/Facade/DeviceOptionsFormatSource.h"
#include "Engine/Facade/WheelZoomGesture.h"
#include "Engine/Instances/AppInstances.h"
#include "Engine/States/InputLevelMeter.h"
#include "Engine/States/PlaybackCompanion.h"
#include "Engine/States/RecordingRequirement.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class AppEngine;
class AppEngineListener;
class AppEngineState;
class AudioCacheFolder;
class CacheFileDB;
class DeviceChangeListener;
class EngineAudioFactory;
class FileMarkerListener;
struct FileMarkerChange;
class FileSession;
class FileSessionFactory;
class InputLevelListener;
class MainApp;
class EngineDevices;
class LivePreview;
class ToneGeneratorControl;
class PlayerBase;
class PortAudioSession;
class PortMixerVolumeControl;
class SleepBlocker;
class VideoDecoderControl;
class RecorderBase;
class RecordingStatusListener;

namespace AppEngineStates {
class PlaybackFile;
class Recording;
} // namespace AppEngineStates

// The engine behind the facade: it owns the option set (the registered one), the device options
// with the recording format the documents' audio stores read, PortAudio's initialisation, the
// recorder and the file player, the tone and MIDI devices, the live preview, the tone generator
// control, the three states, the open sessions and the listener lists; it is the registry of
// the document windows. It owns the cache folder, whose database it is given (not owned).
// Threads: everything runs on the main thread except where a state says otherwise (its recorder
// and player callbacks). The file-player mutex is the mutex the file player pulls its source
// under; the update mutex is held while an update is committed and by views that read view state.
class AppEngineImplementation : public FileSessionManagerBase {
public:
    AppEngineImplementation(AppEngine* facade, std::unique_ptr<FileSessionFactory> sessions,
        std::unique_ptr<EngineAudioFactory> audio, CacheFileDB* cacheDatabase = nullptr);
    ~AppEngineImplementation() override;
    AppEngineImplementation(const AppEngineImplementation&) = delete;
    AppEngineImplementation& operator=(const AppEngineImplementation&) = delete;
    // The facade that made this implementation.
    AppEngine& facade() const { return *m_facade; }

    // Installs the process-wide audio-store factory (once); the documents make their stores with
    // createFileManager over the option set and deviceFormatSource.
    static void installFileManagerCreator();
    static bool isFileManagerCreatorInstalled();

    // Lifecycle.
    // Lists the sound devices through the audio factory; the players and the recorder that
    // initialize makes open the chosen ones.
    void enumerateDevices();
    void initialize();
    void stopAllThreads();
    void resumeAfterAbortedClose();
    void shutdown(bool verbose);
    bool isInitialised() const { return m_initialised; }
    bool areThreadsStopped() const { return m_threadsStopped; }
    bool isShutDown() const { return m_shutDown; }
    void setMainApp(MainApp* app) { m_mainApp = app; }
    MainApp* mainApp() const { return m_mainApp; }

    // Members the states and the facade reach.
    Options::KalventGraphOptions& options() { return m_options; }
    DeviceOptionsManager& deviceOptions() { return m_deviceOptions; }
    DeviceFormatSource& deviceFormatSource() { return m_deviceFormat; }
    RecorderBase* recorder() const { return m_recorder.get(); }
    PlayerBase* filePlayer() const { return m_filePlayer.get(); }
    QMutex& filePlayerMutex() { return m_filePlayerMutex; }
    QElapsedTimer& playbackTimer() { return m_playbackTimer; }
    QElapsedTimer& playCommandTimer() { return m_playCommandTimer; }
    int64_t elapsedNs() const { return m_playbackTimer.isValid() ? m_playbackTimer.nsecsElapsed() : 0; }
    InputLevelMeter& inputLevelMeter() { return m_levelMeter; }
    // A QObject of the main thread: work that the audio threads hand over is queued to it.
    QObject* mainThreadContext() { return &m_mainThreadContext; }
    AppEngineStates::Recording* recordingState() const { return m_recordingState; }
    AppEngineStates::PlaybackFile* playbackState() const { return m_playbackState; }

    // States.
    AppEngineState* currentState() const { return m_currentState; }
    AppEngineState* state(int index) const;
    void switchState(int index);
    int busyCounter() const { return m_busy; }
    bool isActivating() const { return m_activating; }
    void setDeviceRescanPending(bool pending) { m_deviceRescanPending = pending; }
    bool isDeviceRescanPending() const { return m_deviceRescanPending; }
    void rescanDevices();

    // Devices (the tone and MIDI devices are the devices object's).
    EngineDevices& devices() { return *m_devices; }
    int playerApi() const { return m_playerApi; }
    void openMidi(bool reopenOutput);
    void createPlayers();
    void createRecorder();
    void ensureRecorderForInput();
    void changeInputDevice(int index);
    void changeOutputDevice();
    void applyToneGeneratorSampleRate();
    void setOutputVolume(float volume);
    // The format recorded input arrives in: that of the document that takes the next take (with
    // the flag) or of the active one, when it holds frames; else the device options' format.
    WaveFormat applyInputFormat(bool fromRecordingDocument);
    void openInputVolumeControl();
    // The selected input device's volume; null while none is open.
    PortMixerVolumeControl* inputVolumeControl() const { return m_inputVolume.get(); }
    // Not owned; the video layer installs it (null: no decoders to suspend).
    void setVideoDecoderControl(VideoDecoderControl* control) { m_videoDecoders = control; }
    void onSystemSuspend();
    void onSystemResume();
    void onDisplayOff();
    void onDisplayOn();
    void beginVideoExport();
    void endVideoExport();
    int videoExportsRunning() const { return m_videoExports; }
    bool isVideoExportSleepHeld() const;

    // Transport.
    void startRecording();
    void startPlayback(bool wait);
    void stopRecordingAndPlayback(bool graceful);
    FileSession* chooseRecordingSession(bool log);
    bool isRecordingCompatible(const RecordingRequirement& requirement, FileSession& session) const;
    void setCursorPosition(int32_t frame, bool clearSelection, bool restart, bool follow);
    void moveToStart(bool restart, bool fromSelection);
    void moveToEnd(bool toEnd);

    // Sessions.
    const std::vector<std::unique_ptr<FileSession>>& sessions() const { return m_sessions; }
    FileSession* activeSession() const { return m_activeSession; }
    FileSession* copySource() const { return m_copySource; }
    void setCopySource(FileSession* session) { m_copySource = session; }
    // The copy source while it is an open session; one that is no longer open is forgotten.
    FileSession* openCopySource();
    FileSession* createSession(bool createNewFile, FileSession* other, const QString* name);
    void activateSession(FileSession* session, bool raiseWindow);
    void closeSession(FileSession* session);
    FileSession* ensureActiveSession();
    FileSession* lookupSession(int windowId) const;
    void forEachSession(const std::function<void(FileSession&)>& operation, bool activeFirst);
    bool anySession(const std::function<bool(FileSession&)>& test);

    // The camera's live preview; updateLivePreview is what the current state does about it.
    LivePreview& livePreview() { return *m_livePreview; }
    void updateLivePreview();

    ToneGeneratorControl& toneGenerator() { return *m_toneGenerator; }
    // What sounds along with a playback: installed by the program, empty: nothing.
    void setPlaybackCompanionMaker(PlaybackCompanionMaker maker) { m_companionMaker = std::move(maker); }
    std::unique_ptr<PlaybackCompanion> makePlaybackCompanion(FileSession& session) const
    {
        return m_companionMaker ? m_companionMaker(session) : nullptr;
    }
    // The resonance rulers follow the enabled resonance filters of the tone generator's current
    // node, as many as the display type's "resonanceLoadType" shows: the active document's rulers
    // while rulers are kept per document, and the engine's own.
    void applyResonances();

    // Settings: what was read is applied; the live state goes back before saving.
    void applyLoadedSettings();
    void syncOptionsFromState();
    AppInstances& appInstances() { return m_appInstances; }

    // The cache folder and the temp folder inside it, where the documents' audio stores keep
    // their recordings and edits.
    AudioCacheFolder& cacheFolder() { return *m_cacheFolder; }
    // Null: the cache keeps no records.
    CacheFileDB* cacheDatabase() const { return m_cacheDatabase; }
    // The folder under which the cache folder lies; empty: the user's private temp base.
    void setCacheFolder(const std::string& parentFolder);
    // Removes the cache files and their records, sparing what open documents use and the temp
    // folder.
    void clearCache();
    // The temp folder, made if needed, private to this user (0700); empty when it cannot be.
    std::string tempFolder();

    // The registry of document windows.
    bool activateWindowNumber(int32_t windowNumber) override;
    int getNumSessions() const override { return static_cast<int>(m_sessions.size()); }
    FileSession* findWindowHandle(int32_t windowNumber) const override { return lookupSession(windowNumber); }
    FileSession* getWindowHandle(int32_t windowNumber) const override { return lookupSession(windowNumber); }
    FileSession* getSessionAt(int32_t index) const override;
    bool hasActiveSession() const override { return !m_sessions.empty() && m_activeSession; }
    FileSession* getActiveSession() const override { return m_activeSession; }
    void setDocumentWindow(int32_t windowNumber, int64_t documentId);
    FileSession* findDocumentSession(int64_t documentId) const;
    // Asks the windows, most recently activated first, whether they may close.
    bool confirmCloseSessions(bool includeActive);

    // The frequency axis all windows share, and wheel zooming of it and of the intensity scales.
    const LinLogConverter& frequencyScale() const { return m_frequencyScale; }
    void commitFrequencyRangeChange(const LinLogConverter& scale);
    void zoomFrequencyRange(const LinLogConverter& scale, double anchor, double pointer, double delta);
    void zoomIntensityRange(bool normalized, double anchor, double pointer, double delta, double extent);

    // Time line of the active session.
    void setSelection(const FrameRange& range, bool notify);
    void clearSelection(bool notify);
    void selectAll();
    void setCursorSeconds(bool restart, double seconds);
    void setSelectionSeconds(double start, double end);
    void setLoopSelection(bool loop);

    // Updates.
    void requestUpdate(int level, bool defer);
    void commitRequestedUpdate();
    void setUpdatesSuspended(bool suspended);
    int pendingUpdateLevel() const { return m_pendingUpdateLevel; }
    QRecursiveMutex& updateMutex() { return m_updateMutex; }
    uint64_t updateGeneration() const { return m_updateGeneration.load(std::memory_order_acquire); }
    void bumpUpdateGeneration() { m_updateGeneration.fetch_add(1, std::memory_order_seq_cst); }
    void beginFileOperation() { ++m_fileOperationsRunning; }
    void endFileOperation();
    // Device changes and endpoint changes; deferred while a file operation runs.
    // requested: a settings dialog asked for the rescan.
    void onDeviceChange(bool requested = false);
    void onAudioEndpointChange();

    // Listeners and notifications.
    void addAppEngineListener(AppEngineListener* listener);
    void removeAppEngineListener(AppEngineListener* listener);
    void addRecordingStatusListener(RecordingStatusListener* listener);
    void removeRecordingStatusListener(RecordingStatusListener* listener);
    void addDeviceChangeListener(DeviceChangeListener* listener);
    void removeDeviceChangeListener(DeviceChangeListener* listener);
    void addInputLevelListener(InputLevelListener* listener);
    void removeInputLevelListener(InputLevelListener* listener);
    bool hasInputLevelListeners() const { return !m_inputLevelListeners.empty(); }
    void addFileMarkerListener(FileMarkerListener* listener);
    void removeFileMarkerListener(FileMarkerListener* listener);
    // Any thread: a call from another thread is queued to the main thread. A call made while the
    // listeners are being told (from one of them) is dropped.
    void notifyFileMarkersChanged(const FileMarkerChange& change);
    void notifyDocumentMarkersChanged();
    void notifyAppEngineListeners(const std::function<void(AppEngineListener&)>& notification);
    void notifyCursorMoved();
    void notifyDataModified();
    void notifyRecordingStatus(bool recording);
    void notifyPlaybackStatus(bool playing);
    void notifyDevicesChanged(bool listChanged, bool formatChanged);
    void notifyInputLevels(int64_t timeNs);
    // Whether the engine has asked its sleep blocker to keep the display awake for a recording or
    // a playback (a playback takes the power assertion only after it has run for a while).
    bool isSleepBlocked() const;

private:
    SleepBlocker& sleepBlocker();
    enum class DeferredChange { Device, Endpoint };

    void deliverDeferredDeviceChange(DeferredChange kind);
    void applyCommittedOptions(bool updateViews);
    void resetInputLevels();
    bool waitWhilePlayerBusy(int limitMs);
    void storeSelection(const FrameRange& range, bool notify);
    void stopSessionTones();
    // Tells every marker listener still in the list, unless a notification is already running.
    void tellFileMarkerListeners(const std::function<void(FileMarkerListener&)>& notification);

    // The current customisation listener list while the engine lives: made first and gone last,
    // so that the views of its sessions register and leave in it.
    CustomUIListenerList m_customUIListeners;
    AppEngine* m_facade;
    MainApp* m_mainApp = nullptr;
    bool m_initialised = false;
    bool m_threadsStopped = false;
    bool m_shutDown = false;
    Options::KalventGraphOptions m_options { true };
    CacheFileDB* m_cacheDatabase;
    // Outlives the sessions, whose cache entries register with it.
    std::unique_ptr<AudioCacheFolder> m_cacheFolder;
    DeviceOptionsManager m_deviceOptions;
    DeviceOptionsFormatSource m_deviceFormat { m_deviceOptions };
    bool m_deviceRescanPending = false;
    int m_fileOperationsRunning = 0;
    bool m_deviceChangeDeferred = false;
    bool m_endpointChangeDeferred = false;
    QMutex m_filePlayerMutex;
    std::unique_ptr<FileSessionFactory> m_sessionFactory;
    std::unique_ptr<EngineAudioFactory> m_audioFactory;
    // Made before the recorder and the player, released after them.
    std::unique_ptr<PortAudioSession> m_portAudio;
    std::unique_ptr<PlayerBase> m_filePlayer;
    // What the engine reported to the sleep blocker: a recording's hold, a running playback.
    bool m_recordingKeepsAwake = false;
    bool m_playbackKeepsAwake = false;
    QElapsedTimer m_playbackTimer;
    PlaybackCompanionMaker m_companionMaker;
    std::unique_ptr<RecorderBase> m_recorder;
    std::unique_ptr<EngineDevices> m_devices;
    // The audio API the players and the recorder were made for; 5 matches none.
    int m_playerApi = 5;
    std::unique_ptr<PortMixerVolumeControl> m_inputVolume;
    VideoDecoderControl* m_videoDecoders = nullptr;
    int32_t m_videoExports = 0;
    WaveFormat m_inputFormat;
    // Keeps the display awake while recording, playing or exporting video; made on first use.
    std::unique_ptr<SleepBlocker> m_sleepBlocker;
    std::vector<AppEngineListener*> m_engineListeners;
    std::vector<RecordingStatusListener*> m_recordingStatusListeners;
    std::vector<DeviceChangeListener*> m_deviceChangeListeners;
    std::vector<InputLevelListener*> m_inputLevelListeners;
    std::vector<FileMarkerListener*> m_fileMarkerListeners;
    bool m_notifyingFileMarkers = false;
    std::vector<std::unique_ptr<AppEngineState>> m_states;
    AppEngineState* m_currentState = nullptr;
    bool m_switching = false;
    int m_busy = 0;
    bool m_activating = false;
    QElapsedTimer m_playCommandTimer;
    AppEngineStates::Recording* m_recordingState = nullptr;
    AppEngineStates::PlaybackFile* m_playbackState = nullptr;
    bool m_updatesSuspended = false;
    int m_pendingUpdateLevel = 0;
    QRecursiveMutex m_updateMutex;
    std::atomic<uint64_t> m_updateGeneration { 0 };
    InputLevelMeter m_levelMeter;
    std::vector<std::unique_ptr<FileSession>> m_sessions;
    FileSession* m_activeSession = nullptr;
    FileSession* m_copySource = nullptr;
    std::vector<FileSession*> m_sessionOrder;
    std::map<int, FileSession*> m_windowMap;
    std::map<int64_t, int> m_documentWindowMap;
    // Replaced whole by the first committed range.
    AppInstances m_appInstances;
    std::unique_ptr<LivePreview> m_livePreview;
    std::unique_ptr<ToneGeneratorControl> m_toneGenerator;
    LinLogConverter m_frequencyScale { 1.0 };
    LinLogWheelZoomState m_frequencyGesture;
    WheelZoomGesture m_intensityGesture;
    QObject m_mainThreadContext;
};
