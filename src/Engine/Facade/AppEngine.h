#pragma once

#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Frames/FrameRange.h"
#include "Core/Listeners/EngineListenerRegistry.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppEngineImplementation;
class AppEngineState;
class AppInstanceStore;
class AudioCacheFolder;
class CacheFileDB;
class CameraRecorder;
class InstanceProcessTable;
class DeviceFormatSource;
class DeviceOptionsManager;
class EngineAudioFactory;
class FileManager;
class FileMarkerListener;
class FileSession;
struct FileMarkerChange;
class FileSessionFactory;
class FileSessionManagerBase;
class FileSessionOperation;
class FileSessionQueryOperation;
class LinLogConverter;
class LoadableFromXML;
class MainApp;
class OverlayItemsAccess;
class OverlayItemsClipboard;
class QRecursiveMutex;
class RulerData;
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
    // factories (either may be null) and the cache database (not owned; may be null) and
    // initialises it.
    void createImplementation(std::unique_ptr<FileSessionFactory> sessions,
        std::unique_ptr<EngineAudioFactory> audio, CacheFileDB* cacheDatabase = nullptr);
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
    // A document is about to change what its source reads in place (a filter band, a placement):
    // what is heard fades out first, and nothing more is read until onPlaybackSourceChanged.
    // Main thread.
    void onPlaybackSourceChanging(const FileManager& store);
    // A document hands what is heard to another source, or has changed it in place; an old
    // source stays readable until this returns. Main thread.
    void onPlaybackSourceChanged(const FileManager& store);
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
    // The operation on the active window first, then on the others in list order.
    void applyToAllSessions(FileSessionOperation& operation);
    // The same order, stopping at the first window that answers true; whether one did.
    bool applyToAllSessions(FileSessionQueryOperation& operation);
    bool anySession(const std::function<bool(FileSession&)>& test);
    // The registry of document windows, as documents and dialogs hold it.
    FileSessionManagerBase& sessionManager();
    // Activates the window with that number; false when none has it.
    bool findSession(int windowId);
    void setDocumentWindow(int windowId, int64_t documentId);
    FileSession* findDocumentSession(int64_t documentId) const;
    bool confirmCloseSessions(bool includeActive);

    // Audio copy, cut and paste through the documents' copies; the copy source is the window
    // whose selection was copied last. copySelection copies the active window's selection (with
    // wholeFile and none: its document) into its document's copy, dropping every other copy and
    // the copy of overlay items; toClipboard and options go to FileSession::copyFromFile. Nothing
    // without an active window or anything to copy.
    void copySelection(bool wholeFile, uint32_t toClipboard, uint32_t options);
    // Copies the selection onto the clipboard and deletes it as one undoable command; a playback
    // or a take that was running starts again afterwards.
    void cutSelection();
    // Copied overlay items, audio on the system clipboard (from any program), or the copy of an
    // open copy source that holds frames.
    bool canPaste();
    // Pastes the overlay items, else the copy source's copy (another document's copy first takes
    // its settings) unless the clipboard holds other audio, else the clipboard's audio, into the
    // active window; a playback or a take that was running starts again afterwards.
    void paste();

    // Overlay items (mask bits: 1 rulers and the tone node, 2 the frequency filter, 4 note
    // sliders, 8 markers): the active document's items of the mask replace the engine's copy, and
    // every document drops its pending audio copy. Nothing without an active document or without
    // the program's access to the items.
    void copyOverlayItems(uint32_t mask);
    // Whether the copy of overlay items is the one to paste: it holds items and no document has
    // copied audio since.
    bool hasOverlayItemsToPaste();
    // That copy goes into the active document as one undoable edit, playback and recording
    // pausing meanwhile; false when there is nothing to paste or the document cannot take it.
    bool pasteOverlayItems();
    // The engine's copy of overlay items; null before the first copy.
    const OverlayItemsClipboard* overlayItems() const { return m_overlayItems.get(); }
    // Not owned; null: nothing is copied. A new access drops the copy made through the old one.
    void setOverlayItemsAccess(OverlayItemsAccess* access);

    // The engine's own note sliders: used when no document is active, copied by new documents and
    // stored as the user settings' "SliderData". They are of the note-slider layer's type, which
    // the program installs at start-up; null before.
    LoadableFromXML* getDefaultSliderData() const { return m_defaultSliders.get(); }
    void setDefaultSliderData(std::unique_ptr<LoadableFromXML> sliders);
    // The engine's own rulers ("RulerData"), which serve every window while the rulers are kept in
    // step across windows.
    RulerData& getDefaultRulerData();
    // The rulers of a window: the engine's own while rulers are kept in step across windows, for
    // no window and for a document without rulers; else its document's.
    RulerData& getRulerData(FileSession* session);

    // The shared frequency axis and the intensity scales.
    void commitFrequencyRangeChange(const LinLogConverter& scale);
    void zoomFrequencyRange(const LinLogConverter& scale, double anchor, double pointer, double delta);
    void zoomIntensityRange(bool normalized, double anchor, double pointer, double delta, double extent);
    // Zooms the active window's time axis in (a notch) or out around centreFrame; a negative
    // centre takes the centre set by setZoomCentre (once), else the playback cursor when it is
    // in view, else the middle of the view. Nothing without an active document.
    void zoomIn(int32_t centreFrame);
    void zoomOut(int32_t centreFrame);
    void setZoomCentre(int32_t frame) { m_zoomCentre = frame; }
    // Scrolling the active window's time axis by steps of a tenth of its visible length (pages of
    // 9.5 steps), clamped to the document. While the engine waits the view moves there over
    // 0.65 s (the window's time-range animation), and a step asked for while one still moves goes
    // 1.025 times further, up to 25 times; while recording or playing it moves at once.
    void scrollForward();
    void scrollBack();
    void scrollPageForward();
    void scrollPageBack();
    // Kind 0 a page forward, 1 and 2 a step forward, 3 a page back, 4 a step back.
    void scrollTimeStep(int kind);
    // The active window keeps the length of its visible range and centres it on the playback cursor.
    void centerOnReticule();
    // The frequency (Hz) under the pointer in a frequency view or scale; 0 or less when none.
    void setHoverFrequency(double frequency) { m_hoverFrequency = frequency; }
    double getHoverFrequency() const { return m_hoverFrequency; }

    // Updates.
    void beginFileOperation();
    void endFileOperation();
    void requestUpdate(int level, bool defer);
    void commitRequestedUpdate();
    void setUpdatesSuspended(bool suspended);
    void bumpUpdateGeneration();
    void onDeviceChange(bool requested = false);
    void onAudioEndpointChange();

    // The tone generator (mode 1 a named preset, the vowel chart's; 2 the live settings).
    bool startToneGenerator(int mode);
    void stopToneGenerator();
    void recordToneGenerator(bool stopIfRecording);
    void setToneGeneratorRecorderSource(int kind);
    // The frequency (Hz) of the active document's focused note slider, else of its first slider;
    // 0 without an active document or without sliders. Mode 1 sounds at it.
    float getSelectedSliderFrequency() const;
    // The fundamental (Hz) of the tone sounding in mode 1; 0 when none sounds.
    double getToneFundamental() const;
    // The first two resonances of the tone generator's current node become f1 and f2 (each where
    // above 0), the rulers show at least these two, and then as applyToneGeneratorOptions
    // (sender, false, 0).
    void setVowelResonances(const AppEngineListener* sender, double f1, double f2);
    // The current node's resonances changed: with sort they are put in order first (all of them
    // while the resonance curve is shown, else from the third on); then as reapplyToneGenerator.
    void applyToneGeneratorOptions(const AppEngineListener* sender, bool sort, int value);
    // applyToneGeneratorOptions (sender, false, 1).
    void toneGeneratorOptionsChanged(const AppEngineListener* sender);
    // A sounding tone generator takes the changed settings: their start and end frequencies
    // (fromOptions), their current node's resonances (nodeOnly), or all of them.
    void updateToneGeneratorPlayer(bool fromOptions, bool nodeOnly);
    // The tones selected on the keyboard and the selected harmonics of the active document's note
    // sliders start to sound (every window shows its selected harmonics as sounding), and a take
    // from the tone-generator input records them.
    void startSelectedFrequencyPlayback();
    // The selected frequencies of every window stop sounding (immediate: without a fade out).
    void stopSelectedFrequencyPlayback(bool immediate);
    // As stopSelectedFrequencyPlayback, and the tone selection forgets its tones.
    void deselectAllTones();
    // The resonances of the tone generator's current node changed, or how many of them are shown:
    // the resonance rulers follow them, a sounding tone generator glides to them, then every
    // engine listener but the sender hears that the tone generator changed (with the value).
    void reapplyToneGenerator(const AppEngineListener* sender, int value);
    // reapplyToneGenerator without a sender, with the value 0.
    void refreshToneGenerator();
    // Shows or hides the generator's resonances over the spectrum; their rulers follow.
    void setResonanceCurve(bool on);
    // Keeps the rulers in step across windows ("syncRulersAcrossWindows") or not; nothing when
    // that does not change. Switched on, the active document's rulers become the shared ones;
    // either way every document takes the shared rulers, and the engine listeners hear of it.
    void setSharedRulers(bool on);
    // Every note slider of the active document becomes selected; the views draw them again.
    void selectAllSliders();

    // The camera's live preview.
    void toggleLivePreview(int unused = 0);
    void endLivePreview();
    void setSharedCameraRequested(bool requested);
    void onCameraSettingsChanged();
    void applyVideoOrientation(FileSession& session);
    void applyActiveVideoOrientation();
    bool isLivePreviewShownIn(const FileSession& session) const;
    bool isLivePreviewShown() const;
    bool canToggleLivePreview() const;
    bool isLivePreviewRunning() const;
    // The shared camera, made on first use; null while no camera maker is installed.
    CameraRecorder* getCameraRecorder();

    // Settings and app instances.
    void applyLoadedSettings();
    void syncOptionsFromState();
    // Neither is owned; null: no marker database, no process table.
    void setAppInstanceStore(AppInstanceStore* store);
    void setProcessTable(InstanceProcessTable* table);
    int64_t openNewAppInstance(int64_t previousId);
    void closeAppInstance();
    int64_t getAppInstanceId() const;
    int listAbandonedAppInstances(std::vector<int64_t>& ids) const;

    // The cache folder and the temp folder inside it, both private to this user.
    AudioCacheFolder& getCacheFiles();
    // The database given at creation; null: the cache keeps no records.
    CacheFileDB* getCacheDatabase() const;
    void clearCache();
    // The folder (UTF-8) under which the cache folder lies; empty: the user's private temp base.
    void setCacheFolder(const char* parentFolder);
    // Where the documents' audio stores record; empty when no private folder can be made.
    std::string getTempFolder();

    // Devices and power events.
    void changeInputDevice(int index);
    void changeOutputDevice();
    void applyToneGeneratorSampleRate();
    void reopenMidi();
    void setOutputVolume(float volume);
    WaveFormat applyInputFormat(bool fromRecordingDocument);
    void openInputVolumeControl();
    void onSystemSuspend();
    void onSystemResume();
    void onDisplayOff();
    void onDisplayOn();
    void beginVideoExport();
    void endVideoExport();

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
    // Neither does anything while the engine has no implementation.
    void addFileMarkerListener(FileMarkerListener* listener);
    void removeFileMarkerListener(FileMarkerListener* listener);
    void notifySlidersChanged();
    void notifyFiltersChanged();
    void notifyFileOpened(FileSession* session);
    void notifyChannelRolesChanged(FileSession* session);
    void notifyDataModified();
    void notifyRecordingStatus(bool recording);
    void notifyPlaybackStatus(bool playing);
    // Tells every FileMarkerListener, on the main thread; callable from any thread. Nothing while
    // the engine has no implementation.
    void notifyFileMarkersChanged(const FileMarkerChange& change);
    // A document's own markers changed: every FileMarkerListener hears fileMarkersChanged. Main
    // thread only.
    void notifyDocumentMarkersChanged();

private:
    void zoomTime(int32_t centreFrame, int delta);

    std::unique_ptr<AppEngineImplementation> m_implementation;
    OverlayItemsAccess* m_overlayAccess = nullptr;
    std::unique_ptr<OverlayItemsClipboard> m_overlayItems;
    std::unique_ptr<LoadableFromXML> m_defaultSliders;
    std::unique_ptr<RulerData> m_defaultRulers;
    int32_t m_zoomCentre = -1;
    double m_hoverFrequency = -1.0;
};
