/*
 * Forwards the engine's public calls to one AppEngineImplementation that this object owns.
 * Transport commands go a step further, to the implementation's current state object, which
 * decides what they do. Methods that use the implementation without a test need
 * createImplementation to have run first; listener registration, marker notifications and the
 * playback source hooks do test, because they can be called while there is none. The little that
 * is decided here is which engine is the process-wide current one, the order of start-up and
 * teardown, how a noted state is resumed, and the frame a time zoom is centred on.
 */
#include "Engine/Facade/AppEngine.h"

#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Camera/LivePreview.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Documents/FileSessionOperation.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/DeviceAudioFactory.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/States/AppEngineState.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Layout/OverlayItemsClipboard.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {
// The registered engine, or null; not owned. It is filled only while null, and only the engine
// stored here clears it again.
AppEngine* s_current = nullptr;
}

// With both flags false this is an empty shell: nothing is registered, and there is no
// implementation until createImplementation is called. A second engine that asks to be registered
// while another one is gets built as usual, but current() and the listener registry keep pointing
// at the first.
AppEngine::AppEngine(bool createImplementation, bool registerGlobally)
{
    if (registerGlobally && !s_current) {
        // Registered before the implementation is built, so that code running during the build
        // already finds this engine through current(). A listener that adds itself in that phase
        // is dropped, as m_implementation is still null.
        s_current = this;
        EngineListenerRegistry::install(this);
    }
    // This path passes no session factory and no cache database of its own; a caller that has them
    // passes false to the constructor and calls createImplementation itself.
    if (createImplementation)
        this->createImplementation(nullptr, std::make_unique<DeviceAudioFactory>());
}

AppEngine::~AppEngine()
{
    // Unregistering comes first, so nothing reaches this engine through current() or the registry
    // while its implementation is torn down. An engine that was not the registered one leaves the
    // other's registration alone.
    if (s_current == this) {
        s_current = nullptr;
        EngineListenerRegistry::install(nullptr);
    }
    if (m_implementation) {
        // Threads must be stopped before the implementation is destroyed, since a thread still
        // running could use its members.
        try {
            m_implementation->stopAllThreads();
        } catch (...) {
            // If stopping failed, going on would destroy objects that live threads may still use,
            // so the process ends here. An exception that left the destructor would end it too,
            // because destructors are noexcept by default.
            std::terminate();
        }
        // The pointer is already null while the implementation's own destructor runs. A listener
        // that removes itself at that moment therefore gets the quiet path of the remove methods
        // and does not touch a half-destroyed object.
        m_implementation.reset();
    }
}

// Null before an engine has registered and again once the registered one is destroyed, so callers
// that can run at start-up or exit have to test the result.
AppEngine* AppEngine::current()
{
    return s_current;
}

// Takes ownership of both factories; cacheDatabase is handed on as a plain pointer. If an
// implementation already exists, the new one is fully constructed before the assignment destroys
// the old one.
void AppEngine::createImplementation(std::unique_ptr<FileSessionFactory> sessions,
    std::unique_ptr<EngineAudioFactory> audio, CacheFileDB* cacheDatabase)
{
    // A static call, since there is no object yet; the creator is in place before the constructor
    // below runs.
    AppEngineImplementation::installFileManagerCreator();
    // The implementation receives this engine's pointer while m_implementation does not refer to
    // it yet, so its constructor must not call back into methods here that use the implementation
    // untested.
    m_implementation = std::make_unique<AppEngineImplementation>(
        this, std::move(sessions), std::move(audio), cacheDatabase);
    // These two steps run outside the constructor, when m_implementation is set and calls that
    // come back through this engine reach the new object. Devices are enumerated first, so
    // initialize can count on that having been done.
    m_implementation->enumerateDevices();
    m_implementation->initialize();
}

void AppEngine::setMainApp(MainApp* app)
{
    m_implementation->setMainApp(app);
}
MainApp* AppEngine::getMainApp() const
{
    return m_implementation->mainApp();
}
// createImplementation has already run this step once; a call from outside repeats it.
void AppEngine::initialize()
{
    m_implementation->initialize();
}
void AppEngine::shutdown()
{
    m_implementation->shutdown(true);
}
void AppEngine::stopAllThreads()
{
    m_implementation->stopAllThreads();
}
void AppEngine::resumeAfterAbortedClose()
{
    m_implementation->resumeAfterAbortedClose();
}
bool AppEngine::areThreadsStopped() const
{
    return m_implementation->areThreadsStopped();
}

Options::KalventGraphOptions& AppEngine::getOptions()
{
    return m_implementation->options();
}
DeviceOptionsManager& AppEngine::getDeviceOptions()
{
    return m_implementation->deviceOptions();
}
DeviceFormatSource& AppEngine::getDeviceFormatSource()
{
    return m_implementation->deviceFormatSource();
}
AppEngineState* AppEngine::getCurrentState() const
{
    return m_implementation->currentState();
}
// The mutex is recursive: a thread that holds it can lock it again, and has to unlock it as many
// times as it locked it.
QRecursiveMutex& AppEngine::getUpdateMutex()
{
    return m_implementation->updateMutex();
}
uint64_t AppEngine::getUpdateGeneration() const
{
    return m_implementation->updateGeneration();
}
int64_t AppEngine::getElapsedNs() const
{
    return m_implementation->elapsedNs();
}
FileSession* AppEngine::getActiveSession() const
{
    return m_implementation->activeSession();
}

bool AppEngine::hasActiveSession() const
{
    // An active session counts only while at least one window is open; with an empty list it is
    // not even asked for.
    return !m_implementation->sessions().empty() && m_implementation->activeSession();
}

int AppEngine::getNumSessions() const
{
    return static_cast<int>(m_implementation->sessions().size());
}

bool AppEngine::isIdle() const
{
    AppEngineState* state = m_implementation->currentState();
    // Having no state gives false as well, so false does not prove that audio is running.
    return state && state->isIdle();
}

bool AppEngine::isRecording() const
{
    // The states are compared by identity, not by type: number 1 is the recording state, the same
    // one resumeState matches before it starts a recording.
    return m_implementation->currentState() == m_implementation->state(1);
}

void AppEngine::startRecording()
{
    m_implementation->startRecording();
}
void AppEngine::startPlayback(bool wait)
{
    m_implementation->startPlayback(wait);
}
void AppEngine::stopRecordingAndPlayback(bool graceful)
{
    m_implementation->stopRecordingAndPlayback(graceful);
}
// Unlike stopRecordingAndPlayback, this goes to the current state, which decides what there is to
// stop.
void AppEngine::stopRecording()
{
    m_implementation->currentState()->stopRecording();
}

// Returns to a state that a caller noted earlier, for instance with getCurrentState. Only
// recording (1) and playback (2) can be started again; a pointer to some other state, such as an
// idle one, changes nothing. The pointer is compared with the implementation's own state objects,
// so it has to come from the same implementation.
void AppEngine::resumeState(AppEngineState* state)
{
    // Without this test a recording or playback that is still going would be started a second
    // time.
    if (state == m_implementation->currentState())
        return;
    if (state == m_implementation->state(1))
        m_implementation->startRecording();
    else if (state == m_implementation->state(2))
        m_implementation->startPlayback(false);
}

// This handler and those that follow need a current state. The state gives the command its
// meaning, so the same call can act differently as the engine moves from one state to another.
void AppEngine::onPlayCommand(bool stopIfRecording)
{
    m_implementation->currentState()->onPlayCommand(stopIfRecording);
}
void AppEngine::onRecordCommand()
{
    m_implementation->currentState()->onRecordCommand();
}
void AppEngine::onStopCommand()
{
    m_implementation->currentState()->onStopCommand();
}
void AppEngine::onInputSettingsChanged()
{
    m_implementation->currentState()->onInputSettingsChanged();
}
void AppEngine::onPlaybackSettingsChanged()
{
    m_implementation->currentState()->onPlaybackSettingsChanged();
}
void AppEngine::onPlaybackSourceChanging(const FileManager& store)
{
    // A store can change while there is no implementation or no state; no playback can be reading
    // it through the engine then, and the call does nothing.
    AppEngineState* state = m_implementation ? m_implementation->currentState() : nullptr;
    if (state)
        state->onPlaybackSourceChanging(store);
}
void AppEngine::onPlaybackSourceChanged(const FileManager& store)
{
    // Documents also drop their sources while they close after the engine.
    AppEngineState* state = m_implementation ? m_implementation->currentState() : nullptr;
    if (state)
        state->onPlaybackSourceChanged(store);
}
// Only tells the current state that the volume has changed. The overload with a float is the one
// that hands a new value to the implementation.
void AppEngine::setOutputVolume()
{
    m_implementation->currentState()->onOutputVolumeChanged();
}
void AppEngine::updateViews()
{
    m_implementation->currentState()->updateViews();
}
void AppEngine::startLevelMeter()
{
    m_implementation->currentState()->startLevelMeter();
}

bool AppEngine::tick(int64_t elapsedNs)
{
    AppEngineState* state = m_implementation->currentState();
    // False when there is no state, as well as when the state's own tick answers false.
    return state && state->tick(elapsedNs);
}

void AppEngine::setLoopSelection(bool loop)
{
    m_implementation->setLoopSelection(loop);
}

void AppEngine::goToStart(bool toDocumentStart)
{
    // The document's start is reached through the implementation whatever the state is; otherwise
    // the current state chooses the target. goToEnd is split in the same way.
    if (toDocumentStart)
        m_implementation->moveToStart(true, false);
    else
        m_implementation->currentState()->goToStart();
}

void AppEngine::goToEnd(bool toDocumentEnd)
{
    if (toDocumentEnd)
        m_implementation->moveToEnd(true);
    else
        m_implementation->currentState()->goToEnd();
}

void AppEngine::goToSelectionStart()
{
    // The same call as goToStart(true) makes, except for the second flag, which asks for the
    // selection's start in place of the document's.
    m_implementation->moveToStart(true, true);
}

void AppEngine::setCursorPosition(int32_t frame, bool clearSelection, bool restart, bool follow)
{
    m_implementation->setCursorPosition(frame, clearSelection, restart, follow);
}

void AppEngine::setCursorSeconds(bool restart, double seconds)
{
    m_implementation->setCursorSeconds(restart, seconds);
}
void AppEngine::setSelection(const FrameRange& range, bool notify)
{
    m_implementation->setSelection(range, notify);
}
void AppEngine::setSelectionSeconds(double start, double end)
{
    m_implementation->setSelectionSeconds(start, end);
}
void AppEngine::clearSelection(bool notify)
{
    m_implementation->clearSelection(notify);
}
void AppEngine::selectAll()
{
    m_implementation->selectAll();
}
void AppEngine::notifyCursorMoved()
{
    m_implementation->notifyCursorMoved();
}

FileSession* AppEngine::createSession(bool createNewFile, FileSession* other, const QString* name)
{
    return m_implementation->createSession(createNewFile, other, name);
}

void AppEngine::activateSession(FileSession* session, bool raiseWindow)
{
    m_implementation->activateSession(session, raiseWindow);
}

void AppEngine::closeSession(FileSession* session)
{
    m_implementation->closeSession(session);
}
FileSession* AppEngine::ensureActiveSession()
{
    return m_implementation->ensureActiveSession();
}
FileSession* AppEngine::lookupSessionRecord(int windowId) const
{
    return m_implementation->lookupSession(windowId);
}

void AppEngine::forEachSession(const std::function<void(FileSession&)>& operation, bool activeFirst)
{
    m_implementation->forEachSession(operation, activeFirst);
}

void AppEngine::applyToAllSessions(FileSessionOperation& operation)
{
    // The lambda refers to the caller's object and does not copy it, so results that the operation
    // gathers in itself are there for the caller after the pass.
    forEachSession([&operation](FileSession& window) { operation.apply(window); }, true);
}

bool AppEngine::applyToAllSessions(FileSessionQueryOperation& operation)
{
    // Uses anySession because this pass has to end early: the answer of apply is what stops it,
    // and true comes back when some window gave it.
    return anySession([&operation](FileSession& window) { return operation.apply(window); });
}

bool AppEngine::anySession(const std::function<bool(FileSession&)>& test)
{
    return m_implementation->anySession(test);
}

void AppEngine::beginFileOperation()
{
    m_implementation->beginFileOperation();
}
void AppEngine::endFileOperation()
{
    m_implementation->endFileOperation();
}
void AppEngine::requestUpdate(int level, bool defer)
{
    m_implementation->requestUpdate(level, defer);
}
void AppEngine::commitRequestedUpdate()
{
    m_implementation->commitRequestedUpdate();
}
void AppEngine::setUpdatesSuspended(bool suspended)
{
    m_implementation->setUpdatesSuspended(suspended);
}
void AppEngine::bumpUpdateGeneration()
{
    m_implementation->bumpUpdateGeneration();
}
void AppEngine::onDeviceChange(bool requested)
{
    m_implementation->onDeviceChange(requested);
}
void AppEngine::onAudioEndpointChange()
{
    m_implementation->onAudioEndpointChange();
}

// The listener bases register while the implementation may not exist yet; then nothing is kept.
void AppEngine::addAppEngineListener(AppEngineListener* listener)
{
    if (m_implementation)
        m_implementation->addAppEngineListener(listener);
}

void AppEngine::removeAppEngineListener(AppEngineListener* listener)
{
    // A listener may outlive the implementation. The list went with it, so there is nothing left
    // to remove the listener from.
    if (m_implementation)
        m_implementation->removeAppEngineListener(listener);
}

void AppEngine::addRecordingStatusListener(RecordingStatusListener* listener)
{
    if (m_implementation)
        m_implementation->addRecordingStatusListener(listener);
}

void AppEngine::removeRecordingStatusListener(RecordingStatusListener* listener)
{
    if (m_implementation)
        m_implementation->removeRecordingStatusListener(listener);
}

void AppEngine::addDeviceChangeListener(DeviceChangeListener* listener)
{
    if (m_implementation)
        m_implementation->addDeviceChangeListener(listener);
}

void AppEngine::removeDeviceChangeListener(DeviceChangeListener* listener)
{
    if (m_implementation)
        m_implementation->removeDeviceChangeListener(listener);
}

void AppEngine::addInputLevelListener(InputLevelListener* listener)
{
    if (m_implementation)
        m_implementation->addInputLevelListener(listener);
}

void AppEngine::removeInputLevelListener(InputLevelListener* listener)
{
    if (m_implementation)
        m_implementation->removeInputLevelListener(listener);
}

bool AppEngine::hasInputLevelListeners() const
{
    // Not tested as the add and remove methods are: ask only while an implementation exists.
    return m_implementation->hasInputLevelListeners();
}

void AppEngine::addFileMarkerListener(FileMarkerListener* listener)
{
    if (m_implementation)
        m_implementation->addFileMarkerListener(listener);
}

void AppEngine::removeFileMarkerListener(FileMarkerListener* listener)
{
    if (m_implementation)
        m_implementation->removeFileMarkerListener(listener);
}

void AppEngine::notifyFileMarkersChanged(const FileMarkerChange& change)
{
    // Markers can change while there is no implementation; the listeners are kept there, so nobody
    // is left to tell.
    if (m_implementation)
        m_implementation->notifyFileMarkersChanged(change);
}

void AppEngine::notifyDocumentMarkersChanged()
{
    if (m_implementation)
        m_implementation->notifyDocumentMarkersChanged();
}

void AppEngine::notifySlidersChanged()
{
    // The implementation walks its listeners and the lambda only picks the callback. The
    // notifications for filters, opened files and channel roles work the same way.
    m_implementation->notifyAppEngineListeners([](AppEngineListener& l) { l.onSlidersChanged(); });
}

void AppEngine::notifyFiltersChanged()
{
    m_implementation->notifyAppEngineListeners([](AppEngineListener& l) { l.onFiltersChanged(); });
}

void AppEngine::notifyFileOpened(FileSession* session)
{
    // The pointer is passed on as it came, without a null test, so listeners see exactly what the
    // caller gave.
    m_implementation->notifyAppEngineListeners([session](AppEngineListener& l) { l.onFileOpened(session); });
}

void AppEngine::notifyChannelRolesChanged(FileSession* session)
{
    m_implementation->notifyAppEngineListeners(
        [session](AppEngineListener& l) { l.onChannelRolesChanged(session); });
}

void AppEngine::notifyDataModified()
{
    m_implementation->notifyDataModified();
}
void AppEngine::notifyRecordingStatus(bool recording)
{
    m_implementation->notifyRecordingStatus(recording);
}
void AppEngine::notifyPlaybackStatus(bool playing)
{
    m_implementation->notifyPlaybackStatus(playing);
}

void AppEngine::changeInputDevice(int index)
{
    m_implementation->changeInputDevice(index);
}
void AppEngine::changeOutputDevice()
{
    m_implementation->changeOutputDevice();
}
void AppEngine::applyToneGeneratorSampleRate()
{
    m_implementation->applyToneGeneratorSampleRate();
}
void AppEngine::reopenMidi()
{
    m_implementation->openMidi(false);
}
void AppEngine::setOutputVolume(float volume)
{
    m_implementation->setOutputVolume(volume);
}
void AppEngine::openInputVolumeControl()
{
    m_implementation->openInputVolumeControl();
}
void AppEngine::onSystemSuspend()
{
    m_implementation->onSystemSuspend();
}
void AppEngine::onSystemResume()
{
    m_implementation->onSystemResume();
}
void AppEngine::onDisplayOff()
{
    m_implementation->onDisplayOff();
}
void AppEngine::onDisplayOn()
{
    m_implementation->onDisplayOn();
}
void AppEngine::beginVideoExport()
{
    m_implementation->beginVideoExport();
}
void AppEngine::endVideoExport()
{
    m_implementation->endVideoExport();
}

FileSessionManagerBase& AppEngine::sessionManager()
{
    // The implementation is itself the registry, so the reference is good only until the
    // implementation is destroyed or replaced.
    return *m_implementation;
}
// More than a lookup: a window that is found is also activated and raised. lookupSessionRecord is
// the call that returns a session's pointer.
bool AppEngine::findSession(int windowId)
{
    return m_implementation->activateWindowNumber(windowId);
}
void AppEngine::setDocumentWindow(int windowId, int64_t documentId)
{
    m_implementation->setDocumentWindow(windowId, documentId);
}
FileSession* AppEngine::findDocumentSession(int64_t documentId) const
{
    return m_implementation->findDocumentSession(documentId);
}
bool AppEngine::confirmCloseSessions(bool includeActive)
{
    return m_implementation->confirmCloseSessions(includeActive);
}
void AppEngine::commitFrequencyRangeChange(const LinLogConverter& scale)
{
    m_implementation->commitFrequencyRangeChange(scale);
}
void AppEngine::zoomFrequencyRange(const LinLogConverter& scale, double anchor, double pointer, double delta)
{
    m_implementation->zoomFrequencyRange(scale, anchor, pointer, delta);
}
void AppEngine::zoomIntensityRange(
    bool normalized, double anchor, double pointer, double delta, double extent)
{
    m_implementation->zoomIntensityRange(normalized, anchor, pointer, delta, extent);
}

// Zooming in and out share one step of 120, and its sign gives the direction. A negative
// centreFrame leaves the choice of centre to zoomTime.
void AppEngine::zoomIn(int32_t centreFrame)
{
    zoomTime(centreFrame, 120);
}

void AppEngine::zoomOut(int32_t centreFrame)
{
    zoomTime(centreFrame, -120);
}

// Picks the frame to zoom around in a fixed order: the caller's frame, then the stored
// m_zoomCentre, then the playback cursor if it is in view, then the middle of the view. Negative
// means not given, while frame 0 is a valid centre. With no active session it returns before
// touching m_zoomCentre, which stays for a later call.
void AppEngine::zoomTime(int32_t centreFrame, int delta)
{
    FileSession* session = getActiveSession();
    if (!session)
        return;
    // The stored centre serves one zoom: it is taken and replaced by -1, so the next call without
    // a centre falls through to the cursor. A caller that passes its own frame leaves the stored
    // one in place.
    if (centreFrame < 0)
        centreFrame = std::exchange(m_zoomCentre, -1);
    if (centreFrame < 0) {
        const FrameRange shown = session->viewRange();
        const int32_t cursor = session->playbackCursor();
        // The end is exclusive. For a view from 1000 to 5000, a cursor at 1000 is used as it is,
        // while one at 5000 is outside and the centre becomes 3000. The middle is summed in double
        // because two large frame numbers can add up to more than an int32_t holds; a half is
        // rounded up, so 1000 and 5001 give 3001.
        if (cursor >= shown.start && cursor < shown.end)
            centreFrame = cursor;
        else
            centreFrame = static_cast<int32_t>(std::lround((double(shown.start) + double(shown.end)) / 2.0));
    }
    session->zoomTimeAround(centreFrame, delta);
    // Comes after the zoom, so that the current state updates the views with the new range in
    // place.
    updateViews();
}

void AppEngine::applyLoadedSettings()
{
    m_implementation->applyLoadedSettings();
}
void AppEngine::syncOptionsFromState()
{
    m_implementation->syncOptionsFromState();
}
void AppEngine::setAppInstanceStore(AppInstanceStore* store)
{
    m_implementation->appInstances().setStore(store);
}
void AppEngine::setProcessTable(InstanceProcessTable* table)
{
    m_implementation->appInstances().setProcessTable(table);
}
int64_t AppEngine::openNewAppInstance(int64_t previousId)
{
    return m_implementation->appInstances().open(previousId);
}
void AppEngine::closeAppInstance()
{
    m_implementation->appInstances().close();
}
int64_t AppEngine::getAppInstanceId() const
{
    return m_implementation->appInstances().id();
}
int AppEngine::listAbandonedAppInstances(std::vector<int64_t>& ids) const
{
    return m_implementation->appInstances().listAbandoned(ids);
}

AudioCacheFolder& AppEngine::getCacheFiles()
{
    return m_implementation->cacheFolder();
}
CacheFileDB* AppEngine::getCacheDatabase() const
{
    return m_implementation->cacheDatabase();
}
void AppEngine::clearCache()
{
    m_implementation->clearCache();
}
void AppEngine::setCacheFolder(const char* parentFolder)
{
    // Constructing a std::string from a null pointer is undefined, so null is turned into an empty
    // string first. The implementation therefore cannot tell null from an empty path.
    m_implementation->setCacheFolder(parentFolder != nullptr ? std::string(parentFolder) : std::string());
}
std::string AppEngine::getTempFolder()
{
    return m_implementation->tempFolder();
}

// The argument is unnamed because it has no effect: whatever number is passed, the preview is
// toggled.
void AppEngine::toggleLivePreview(int)
{
    m_implementation->livePreview().toggle();
}
void AppEngine::endLivePreview()
{
    m_implementation->livePreview().end();
}
void AppEngine::setSharedCameraRequested(bool requested)
{
    m_implementation->livePreview().setSharedCameraRequested(requested);
}
void AppEngine::onCameraSettingsChanged()
{
    m_implementation->livePreview().onCameraSettingsChanged();
}
void AppEngine::applyVideoOrientation(FileSession& session)
{
    m_implementation->livePreview().applyVideoOrientation(session);
}
void AppEngine::applyActiveVideoOrientation()
{
    m_implementation->livePreview().applyActiveVideoOrientation();
}
bool AppEngine::isLivePreviewShownIn(const FileSession& session) const
{
    return m_implementation->livePreview().isShownIn(session);
}
bool AppEngine::isLivePreviewShown() const
{
    return m_implementation->livePreview().isShown();
}
bool AppEngine::canToggleLivePreview() const
{
    return m_implementation->livePreview().canToggle();
}
bool AppEngine::isLivePreviewRunning() const
{
    return m_implementation->livePreview().isRunning();
}

bool AppEngine::startToneGenerator(int mode)
{
    return m_implementation->toneGenerator().start(mode);
}
void AppEngine::stopToneGenerator()
{
    m_implementation->toneGenerator().stop();
}
void AppEngine::recordToneGenerator(bool stopIfRecording)
{
    m_implementation->toneGenerator().record(stopIfRecording);
}
void AppEngine::setToneGeneratorRecorderSource(int kind)
{
    m_implementation->toneGenerator().setRecorderSource(kind);
}
// The format comes back by value, so one that a caller keeps does not follow later changes; call
// again to get the current one.
WaveFormat AppEngine::applyInputFormat(bool fromRecordingDocument)
{
    return m_implementation->applyInputFormat(fromRecordingDocument);
}
