/*
 * Runs the engine behind the facade: it owns the document windows, the file player and the
 * recorder, and moves between three states, 0 waiting, 1 recording and 2 playback. Both starts
 * first pass through stopRecordingAndPlayback, which returns to state 0 and then carries out what
 * was held back, such as a device rescan or a view update. The windows are kept in parallel tables
 * that createSession fills and closeSession clears together. Requests for updates gather into one
 * pending level, and listeners are told from copies of their lists. Transport calls need
 * initialize first and do nothing after shutdown.
 */
#include "Engine/Facade/AppEngineImplementation.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Devices/DeviceAccessChecker.h"
#include "Audio/Devices/PortMixerInputVolumeControl.h"
#include "Audio/Devices/SleepBlocker.h"
#include "Audio/Mixer/OutputMixerRegistry.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Recorders/CoreAudioTapRecorder.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Audio/Recorders/RecordingFormats.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/PrivateFolder.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Core/Listeners/DeviceChangeListener.h"
#include "Core/Listeners/InputLevelListener.h"
#include "Core/Listeners/ListenerList.h"
#include "Core/Listeners/RecordingStatusListener.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/AppEngineStates/PlaybackFile.h"
#include "Engine/AppEngineStates/Recording.h"
#include "Engine/Camera/LivePreview.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Devices/VideoDecoderControl.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/Facade/FileMarkerChange.h"
#include "Engine/Facade/FileMarkerListener.h"
#include "Engine/Facade/MainApp.h"
#include "Engine/Facade/PortAudioSession.h"
#include "Engine/Logging/EngineLogLevel.h"
#include "Engine/States/AppEngineState.h"
#include "Engine/States/AppEngineStates.h"
#include "Engine/States/NullFilePlayer.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// A fade-out lasts milliseconds; a player still busy after this is stuck and is stopped at once.
constexpr int playerWaitLimitMs = 3000;

bool fileManagerCreatorInstalled = false;

// Guards the busy counter across the body of a stop, also when it throws.
class BusyGuard {
public:
    explicit BusyGuard(int& counter)
        : m_counter(counter)
    {
        ++m_counter;
    }
    ~BusyGuard() { --m_counter; }
    // A copy would lower the counter a second time when it is destroyed.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    int& m_counter;
};

// Rounds to the nearest frame: 1.0 s with frames of 0.003 s is 333.33, so frame 333. A duration of
// zero or less answers 0 instead of dividing by it.
int32_t framesOfSeconds(double seconds, double frameDuration)
{
    return frameDuration > 0.0 ? static_cast<int32_t>(std::lround(seconds / frameDuration)) : 0;
}

} // namespace

void AppEngineImplementation::installFileManagerCreator()
{
    // Static, because its address is handed on and has to stay valid after this function returns.
    static FileManagerCreator creator;
    setFileManagerCreator(&creator);
    fileManagerCreatorInstalled = true;
}

bool AppEngineImplementation::isFileManagerCreatorInstalled()
{
    return fileManagerCreatorInstalled;
}

AppEngineImplementation::AppEngineImplementation(AppEngine* facade,
    std::unique_ptr<FileSessionFactory> sessions, std::unique_ptr<EngineAudioFactory> audio,
    CacheFileDB* cacheDatabase)
    : m_facade(facade)
    , m_cacheDatabase(cacheDatabase)
    , m_cacheFolder(std::make_unique<AudioCacheFolder>(&m_options, cacheDatabase))
    , m_sessionFactory(std::move(sessions))
    , m_audioFactory(std::move(audio))
{
    logMessageText("AppEngine created");
    // The position in m_states is the kind given to create, and state(0), state(1) and state(2)
    // rely on that order.
    for (int kind = 0; kind < 3; ++kind)
        m_states.push_back(AppEngineStates::create(kind, this));
    // The cast gives null for a state of another type, which is why m_playbackState is tested
    // before it is used further down.
    m_recordingState = dynamic_cast<AppEngineStates::Recording*>(m_states[1].get());
    m_playbackState = dynamic_cast<AppEngineStates::PlaybackFile*>(m_states[2].get());
    m_playCommandTimer.start();
    // The devices get a plain pointer to the audio factory, which may be null; ownership stays
    // with m_audioFactory.
    m_devices = std::make_unique<EngineDevices>(
        m_deviceOptions, m_options, m_audioFactory.get(), std::make_unique<DefaultMidiDeviceFactory>());
    m_livePreview = std::make_unique<LivePreview>(*this);
    m_toneGenerator = std::make_unique<ToneGeneratorControl>(*this);
}

AppEngineImplementation::~AppEngineImplementation()
{
    if (m_initialised) {
        // A destructor does not let exceptions out, so a shutdown that throws ends the program
        // here.
        try {
            shutdown(false);
        } catch (...) {
            std::terminate();
        }
    }
    // The states may point at sessions and players: they go first.
    m_currentState = nullptr;
    m_sessions.clear();
    m_devices.reset();
    // After a shutdown this is the null player and the recorder is already gone; an engine that
    // was not initialised may have neither, hence both tests.
    if (m_filePlayer)
        m_filePlayer->stop(true);
    if (m_recorder)
        m_recorder->stop(false);
    logMessageText("AppEngine destroyed");
}

void AppEngineImplementation::enumerateDevices()
{
    if (m_audioFactory)
        m_audioFactory->enumerateDevices(m_deviceOptions, false);
}

void AppEngineImplementation::initialize()
{
    // Runs once: a second call does nothing, and an engine that has been shut down cannot be
    // started again.
    if (m_initialised || m_shutDown)
        return;
    // Exists before the players and the recorder are made, and shutdown lets it go only after both
    // are gone.
    m_portAudio = std::make_unique<PortAudioSession>();
    createPlayers();
    createRecorder();
    notifyDevicesChanged(true, false);
    // The waiting state is entered while m_initialised is still false, so a
    // stopRecordingAndPlayback reached from here would return at once.
    switchState(0);
    m_initialised = true;
    if (m_options.enableLevelMeter && m_currentState)
        m_currentState->onInputSettingsChanged();
    else
        resetInputLevels();
    logMessageText("initialized AppEngine");
}

// Blocks the caller and polls every 25 ms, counting the sleeps instead of reading a clock. With a
// limit of 3000 it sleeps up to 120 times, then forces the stop and answers false. Without a
// player it answers true at once.
bool AppEngineImplementation::waitWhilePlayerBusy(int limitMs)
{
    for (int waited = 0; m_filePlayer && m_filePlayer->isPlaying(true); waited += 25) {
        if (waited >= limitMs) {
            logWarningText("The file player did not stop in time; stopping it at once");
            m_filePlayer->setFinishReason(PlayerBase::StoppedByOwner);
            m_filePlayer->stop(true);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

void AppEngineImplementation::stopAllThreads()
{
    // The flag makes repeated calls return at once, so shutdown can call this after a close has
    // already done so. Only resumeAfterAbortedClose clears it.
    if (m_threadsStopped || !m_initialised)
        return;
    logMessageText("start shutdown");
    m_threadsStopped = true;
    // Set, not counted up: from here on requestUpdate only stores its level, until
    // resumeAfterAbortedClose puts the counter back to 0.
    m_busy = 1;
    if (m_mainApp)
        m_mainApp->setContinuousUpdates(false);
    // A graceful stop may leave the player fading out, so the wait that follows gives it time to
    // end before the windows are stopped.
    stopRecordingAndPlayback(true);
    waitWhilePlayerBusy(playerWaitLimitMs);
    if (m_sessionFactory)
        m_sessionFactory->stopSessions();
    m_cacheFolder->prune();
    logMessageText("finished shutdown");
}

void AppEngineImplementation::resumeAfterAbortedClose()
{
    // Takes back the two marks of stopAllThreads, so that updates are committed again and a later
    // close runs through the whole stop once more.
    m_threadsStopped = false;
    m_busy = 0;
}

void AppEngineImplementation::shutdown(bool verbose)
{
    if (m_shutDown || !m_initialised)
        return;
    // Has to come while m_initialised is still true, since this call and stopRecordingAndPlayback
    // both return early without it.
    stopAllThreads();
    if (verbose) {
        logMessageText("AppEngine: begin shutdown");
        stopRecordingAndPlayback(false);
    }
    // From here on stopRecordingAndPlayback returns at once, so nothing below can switch the state
    // or start a rescan through it.
    m_initialised = false;
    {
        // The player was made with this same mutex, so the source is not taken away in the middle
        // of work the player does under it.
        QMutexLocker locker(&m_filePlayerMutex);
        m_filePlayer->setSource(nullptr);
    }
    m_filePlayer->setFinishReason(PlayerBase::StoppedByOwner);
    m_filePlayer->stop(true);
    // The player is replaced and not just reset, so that late callers still find an object behind
    // m_filePlayer.
    m_filePlayer = std::make_unique<NullFilePlayer>(&m_deviceOptions, &m_filePlayerMutex);
    m_busy = 1;
    if (verbose)
        logMessageText("AppEngine: stopped recording and playback");
    // The devices object stays until destruction, so that late calls find it; its MIDI devices
    // and tone players end here.
    m_toneGenerator->stop();
    m_devices->stopAllTones();
    if (verbose)
        logMessageText("AppEngine: stopped tone generator");
    m_devices->stopTonePlayers();
    if (verbose)
        logMessageText("AppEngine: stopped tone generator player");
    // The devices let go of the recorder before it is destroyed below.
    m_devices->attachRecorder(nullptr);
    m_devices->closeMidi();
    m_inputVolume.reset();
    if (m_recorder) {
        // The client goes first, so that the recorder has nobody to report to while it stops.
        m_recorder->setClient(nullptr);
        m_recorder->stop(false);
        m_recorder.reset();
    }
    // The last stream is gone; the null player opens none.
    m_portAudio.reset();
    if (verbose) {
        logMessageText("AppEngine: stopped midi");
        logMessageText("AppEngine: finished shutdown");
    }
    // From now on initialize, openMidi and the handlers of device changes do nothing.
    m_shutDown = true;
}

// An index outside the list answers null, which switchState takes as nothing to do.
AppEngineState* AppEngineImplementation::state(int index) const
{
    return index >= 0 && index < static_cast<int>(m_states.size())
        ? m_states[static_cast<size_t>(index)].get()
        : nullptr;
}

void AppEngineImplementation::switchState(int index)
{
    AppEngineState* target = state(index);
    // One switch cannot start inside another: a request made while leave or enter runs, for
    // example through stopRecordingAndPlayback, is dropped and not queued.
    if (m_switching || !target)
        return;
    m_switching = true;
    if (m_currentState != target) {
        AppEngineState* old = m_currentState;
        if (old)
            old->leave();
        // The new state is already the current one while its enter runs. If enter answers false
        // the old state is entered again: a failed switch from 0 to 1 runs leave on 0, enter on 1
        // and enter on 0, and the last answer is not looked at.
        m_currentState = target;
        if (!target->enter()) {
            m_currentState = old;
            if (old)
                old->enter();
        }
    }
    m_switching = false;
}

void AppEngineImplementation::createPlayers()
{
    logDebugText("createPlayers");
    // The old player is stopped and destroyed before the factory is asked for the next, so the two
    // do not exist side by side.
    if (m_filePlayer) {
        m_filePlayer->setFinishReason(PlayerBase::StoppedByOwner);
        m_filePlayer->stop(true);
        m_filePlayer.reset();
    }
    m_devices->createTonePlayers();
    if (m_audioFactory)
        m_filePlayer
            = m_audioFactory->createPlayer(m_deviceOptions, &m_filePlayerMutex, PlayerBase::FilePlayback);
    // Covers a missing factory as well as one that made no player. Code such as shutdown then uses
    // m_filePlayer without testing it.
    if (!m_filePlayer)
        m_filePlayer = std::make_unique<NullFilePlayer>(&m_deviceOptions, &m_filePlayerMutex);
}

void AppEngineImplementation::createRecorder()
{
    logDebugText("createRecorder");
    // Detached first and attached again last, with null when no recorder was made, so that the
    // devices do not keep a pointer to the destroyed one.
    m_devices->attachRecorder(nullptr);
    if (m_recorder) {
        m_recorder->setClient(nullptr);
        m_recorder->stop(false);
    }
    m_recorder.reset();
    if (m_audioFactory) {
        m_recorder = m_audioFactory->createRecorder(m_deviceOptions, m_options);
        if (m_recorder)
            RecordingFormats::validateSettings(m_deviceOptions, *m_recorder);
    }
    m_devices->attachRecorder(m_recorder.get());
}

void AppEngineImplementation::openMidi(bool reopenOutput)
{
    // Shutdown has closed the MIDI devices; a late resume event must not open them again.
    if (m_shutDown)
        return;
    m_devices->openMidi(reopenOutput, m_recorder.get());
}

// Keeps a recorder that works with the chosen input's kind of interface and makes a new one
// otherwise, also when there was none. Without a chosen input nothing changes.
void AppEngineImplementation::ensureRecorderForInput()
{
    const DeviceInfo* input = m_deviceOptions.getSelectedInputDeviceInfo();
    if (!input)
        return;
    if (m_recorder && m_recorder->usesApi(input->kind))
        return;
    if (m_recorder)
        m_recorder->stop(false);
    // The rescan that calls this probes the new recorder's formats next.
    createRecorder();
}

void AppEngineImplementation::stopSessionTones()
{
    // The windows drop their playing mark before the devices fall silent, so that none goes on
    // showing its harmonics as sounding.
    forEachSession([](FileSession& session) { session.setPlaySelectedFrequencies(false); }, true);
    m_devices->stopAllTones();
}

void AppEngineImplementation::rescanDevices()
{
    logMessageText("rescannning devices");
    // Cleared before the stop below, because stopRecordingAndPlayback calls this method while the
    // flag is set; in the other order the two would call each other again.
    m_deviceRescanPending = false;
    stopRecordingAndPlayback(false);
    logMessageText("stopped recording and playback");
    stopSessionTones();
    if (m_toneGenerator->player())
        m_toneGenerator->player()->stop(true);
    // The tone players, the MIDI output, the input volume control and the mixers let go of their
    // devices before the lists are read anew.
    m_devices->stopTonePlayers();
    logMessageText("close midi");
    m_devices->deleteMidiOutput();
    if (m_inputVolume)
        m_inputVolume->close();
    OutputMixerRegistry::instance().clear();
    logMessageText("closed mixer");
    if (m_audioFactory)
        m_audioFactory->enumerateDevices(m_deviceOptions, true);
    const int api = static_cast<int>(m_deviceOptions.audioRecordingAPI);
    // m_playerApi remembers the interface the players were made for. Only a change of it remakes
    // player and recorder here; an input of another kind is left to ensureRecorderForInput below.
    if (api != m_playerApi) {
        m_playerApi = api;
        createPlayers();
        createRecorder();
    }
    openMidi(true);
    logMessageText("enumerate valid settings");
    ensureRecorderForInput();
    if (m_audioFactory)
        m_audioFactory->enumerateValidSettings(m_deviceOptions, m_recorder.get());
    logMessageText("opening mixer");
    if (m_mainApp)
        openInputVolumeControl();
    logMessageText("notify listeners");
    // Listeners hear of it after lists, recorder and MIDI have been renewed, so what they read
    // back is the new setup.
    notifyDevicesChanged(true, false);
    logMessageText("finished rescanDevices");
}

void AppEngineImplementation::openInputVolumeControl()
{
    // The control reports to the main application's listener, so without the application the
    // present control is left as it is.
    if (!m_mainApp)
        return;
    // The old control closes before the new one opens the same device.
    m_inputVolume.reset();
    m_inputVolume = createInputVolumeControl(&m_deviceOptions, true, m_mainApp->volumeControlListener());
    if (m_inputVolume)
        m_inputVolume->open();
}

void AppEngineImplementation::changeInputDevice(int index)
{
    // An empty list or the device already in use returns here, before a running take would be
    // stopped.
    if (m_deviceOptions.inputDevices().empty() || index == m_deviceOptions.getSelectedInputIndex())
        return;
    // Remembered before the stop, which switches to the waiting state; restart at the end then
    // resumes what was running.
    AppEngineState* state = m_currentState;
    stopRecordingAndPlayback(true);
    // Generator flag, name and kind of the old device are read before the index changes, because
    // the same getters describe the new device afterwards.
    const bool wasGenerator = m_deviceOptions.isSoundGeneratorInput();
    const QString oldName = m_deviceOptions.getSelectedInputDeviceName();
    const DeviceInfo* oldInfo = m_deviceOptions.getSelectedInputDeviceInfo();
    const int oldKind = oldInfo ? oldInfo->kind : -1;
    const int count = static_cast<int>(m_deviceOptions.inputDevices().size());
    // An index outside the list selects the first device: with three inputs, both 5 and -1 become
    // 0.
    m_deviceOptions.setSelectedInputIndex(index >= 0 && index < count ? index : 0);
    const QString newName = m_deviceOptions.getSelectedInputDeviceName();
    const DeviceInfo* newInfo = m_deviceOptions.getSelectedInputDeviceInfo();
    const int newKind = newInfo ? newInfo->kind : -1;
    const bool isGenerator = m_deviceOptions.isSoundGeneratorInput();
    Logger::logf(Logger::Message, "Changing input device from '%s' to '%s'", oldName.toUtf8().constData(),
        newName.toUtf8().constData());
    // Between two inputs of the same kind the recorder stays and only its valid settings are
    // listed again. A change of kind, or to or from the sound generator, needs a new one. A
    // missing device counts as kind -1.
    const bool remade = wasGenerator != isGenerator || oldKind != newKind;
    if (remade) {
        m_devices->deleteMidiOutput();
        createRecorder();
    }
    if (m_audioFactory)
        m_audioFactory->enumerateValidSettings(m_deviceOptions, m_recorder.get());
    if (m_inputVolume) {
        m_inputVolume->close();
        m_inputVolume->open();
    }
    notifyDevicesChanged(true, false);
    // The MIDI output was deleted above only together with the old recorder, and is opened again
    // with the new one.
    if (remade)
        openMidi(false);
    if (state)
        state->restart();
}

void AppEngineImplementation::changeOutputDevice()
{
    // Everything that sounds is stopped before the MIDI output is dropped and opened for the new
    // device. Unlike changeInputDevice, this does not restart what ran before.
    stopRecordingAndPlayback(true);
    stopSessionTones();
    if (ToneSelectionOwner* tones = m_devices->toneSelectionOwner())
        tones->clearChannelPlayers();
    m_devices->deleteMidiOutput();
    notifyDevicesChanged(true, false);
    openMidi(false);
}

void AppEngineImplementation::applyToneGeneratorSampleRate()
{
    if (!m_initialised || m_shutDown || !m_recorder)
        return;
    AppEngineState* state = m_currentState;
    stopRecordingAndPlayback(true);
    stopSessionTones();
    // The mixers are dropped and the MIDI output opened anew, so that both are set up after the
    // change of rate and not kept from before it.
    OutputMixerRegistry::instance().clear();
    openMidi(true);
    if (m_audioFactory)
        m_audioFactory->enumerateValidSettings(m_deviceOptions, m_recorder.get());
    if (state)
        state->restart();
}

void AppEngineImplementation::setOutputVolume(float volume)
{
    // Stored first, because onOutputVolumeChanged is not given the value.
    m_deviceOptions.playbackVolume = volume;
    if (m_playbackState)
        m_playbackState->onOutputVolumeChanged();
    m_devices->applyChannelVolumes(volume);
    m_toneGenerator->applyOutputVolume(volume);
}

WaveFormat AppEngineImplementation::applyInputFormat(bool fromRecordingDocument)
{
    // With fromRecordingDocument this is the window a new recording would go to, looked up without
    // log lines; otherwise it is the active one.
    FileSession* source = fromRecordingDocument ? chooseRecordingSession(false)
                                                : (hasActiveSession() ? m_activeSession : nullptr);
    // A document that holds at least one frame dictates the format. An empty one, or none, leaves
    // it to the device options.
    if (source && source->endFrame() >= 1)
        return source->fileManager().getWaveFormat();
    m_inputFormat.set(static_cast<uint32_t>(m_deviceOptions.getSampleRate()),
        static_cast<uint32_t>(m_deviceOptions.getBitDepthType()), m_deviceOptions.getChannelCount(),
        m_deviceOptions.getChannelFormat());
    return m_inputFormat;
}

void AppEngineImplementation::onSystemSuspend()
{
    // Stops the player at once, without the fade-out of a graceful stop.
    stopRecordingAndPlayback(false);
    m_devices->deleteMidiOutput();
    if (m_videoExports > 0)
        logWarningText("Power event: a video export is running - keeping the decoder and its surfaces "
                       "committed across this transition");
    else if (m_videoDecoders)
        m_videoDecoders->suspend();
    logMessageText("Processed suspend event");
}

void AppEngineImplementation::onSystemResume()
{
    openMidi(false);
    // Called also when the suspend was skipped because of an export, so resume has to cope with
    // decoders that were not suspended.
    if (m_videoDecoders)
        m_videoDecoders->resume();
    logMessageText("Processed resume event");
}

void AppEngineImplementation::onDisplayOff()
{
    // Unlike a system suspend, this stops nothing: a take or a playback goes on behind the dark
    // screen and keeps its video resources.
    if (m_currentState && !m_currentState->isIdle())
        logMessageText("Display-off event: playback or recording is active - keeping video resources");
    else if (m_videoExports > 0)
        logWarningText("Power event: a video export is running - keeping the decoder and its surfaces "
                       "committed across this transition");
    else if (m_videoDecoders)
        m_videoDecoders->suspend();
    logMessageText("Processed display-off event");
}

void AppEngineImplementation::onDisplayOn()
{
    if (m_videoDecoders)
        m_videoDecoders->resume();
    logMessageText("Processed display-on event");
}

SleepBlocker& AppEngineImplementation::sleepBlocker()
{
    // Made on first use. notifyPlaybackStatus therefore tests m_sleepBlocker itself, so that
    // clearing a mark does not create the object.
    if (!m_sleepBlocker)
        m_sleepBlocker = std::make_unique<SleepBlocker>();
    return *m_sleepBlocker;
}

void AppEngineImplementation::beginVideoExport()
{
    // Exports can overlap: the first takes the hold and the last gives it back. Two begins and one
    // end leave the count at 1 and the hold in place.
    if (++m_videoExports == 1)
        sleepBlocker().beginRecording();
}

void AppEngineImplementation::endVideoExport()
{
    // An end without a begin is ignored, so the count does not fall below 0 and endRecording is
    // not called without its counterpart.
    if (m_videoExports <= 0)
        return;
    if (--m_videoExports == 0)
        sleepBlocker().endRecording();
}

bool AppEngineImplementation::isVideoExportSleepHeld() const
{
    // An export enters its hold with the blocker as a recording, so both counts have to be above
    // 0.
    return m_videoExports > 0 && m_sleepBlocker && m_sleepBlocker->recordings() > 0;
}

bool AppEngineImplementation::isSleepBlocked() const
{
    // Answers for recording and playback only; isVideoExportSleepHeld answers for exports.
    return m_recordingKeepsAwake || m_playbackKeepsAwake;
}

void AppEngineImplementation::startRecording()
{
    Logger::logf(Logger::Message, "Start recording on thread %llx",
        static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(QThread::currentThreadId())));
    // While the user is asked, the take does not start: the access checker's listener (the main
    // window) hears the answer.
    if (!DeviceAccessChecker::checkMicrophoneAccess())
        return;
    // The preview ends first and leaves the camera to the take. The stop then brings the engine to
    // the waiting state, from which it switches to recording.
    m_livePreview->end();
    stopRecordingAndPlayback(true);
    switchState(1);
}

void AppEngineImplementation::startPlayback(bool wait)
{
    m_livePreview->end();
    stopRecordingAndPlayback(true);
    // One player serves every playback, so the fade-out of the last one has to end before the next
    // begins; after 3000 ms it is cut off.
    waitWhilePlayerBusy(playerWaitLimitMs);
    FileSession* session = m_activeSession;
    if (!session)
        return;
    session->syncPlaybackCursor();
    // An empty document has nothing to play, but what ran before has been stopped all the same.
    if (session->endFrame() < 1)
        return;
    if (!session->canPlayFormat()) {
        logErrorText(
            "Cannot start playback because your soundcard does not support the selected playback format.");
        return;
    }
    switchState(2);
    if (wait) {
        // Blocks for at most the length of the document plus the usual limit: 10 s of audio give
        // 10000 + 3000 = 13000 ms, after which the player is stopped.
        const double seconds = session->endFrame() * session->frameDuration();
        waitWhilePlayerBusy(static_cast<int>(seconds * 1000.0) + playerWaitLimitMs);
    }
}

void AppEngineImplementation::stopRecordingAndPlayback(bool graceful)
{
    // Does nothing before initialize has finished or once shutdown has cleared m_initialised.
    if (m_shutDown || !m_filePlayer || !m_initialised)
        return;
    m_filePlayer->setFinishReason(PlayerBase::StoppedByOwner);
    // A graceful stop only lets the current state prepare the end, so sound may still fade out
    // after this returns; callers that need silence use waitWhilePlayerBusy. Otherwise the player
    // stops at once.
    if (graceful) {
        if (m_currentState)
            m_currentState->prepareStop();
    } else {
        m_filePlayer->stop(true);
    }
    {
        // While the guard lives, requestUpdate only stores its level, so the steps of the stop
        // lead to one commit at the end and not to several.
        BusyGuard busy(m_busy);
        // A stop while idle leaves the level meter's recorder with its client, the idle state.
        if (m_recorder && !(m_currentState && m_currentState->isIdle()))
            m_recorder->setClient(nullptr);
        resetInputLevels();
        // The live tone generator is part of what plays: a stop silences it too.
        m_toneGenerator->stop();
        switchState(0);
        // A rescan that was put off runs here, in the waiting state. It clears the flag and calls
        // this method again, which then does not rescan a second time.
        if (m_deviceRescanPending)
            rescanDevices();
    }
    // The guard has restored the counter here. It is still above 0 in a nested call or in a
    // closing engine, and then the update stays pending.
    if (m_pendingUpdateLevel >= 1 && !m_updatesSuspended && m_busy == 0)
        commitRequestedUpdate();
}

bool AppEngineImplementation::isRecordingCompatible(
    const RecordingRequirement& requirement, FileSession& session) const
{
    uint32_t rate = 0;
    int channels = 0;
    uint32_t depth = 0;
    // A document without a format yet can take any recording, as long as it is not read-only.
    const bool hasFormat = session.constFileManager().getFileFormat(rate, channels, depth);
    const char* reason = nullptr;
    // The first mismatch found becomes the reason, and no reason means the window is usable. A
    // document at 44100 Hz asked for 48000 Hz is turned down for its rate, even if the channels
    // differ too.
    if (session.isReadOnly())
        reason = "read-only";
    else if (!hasFormat)
        return true;
    else if (session.hasVideo() != requirement.video)
        reason = "video-ness differs";
    else if (static_cast<int>(rate) != requirement.sampleRate)
        reason = "sampling rate differs";
    else if (channels != requirement.channels)
        reason = "channel count differs";
    else if (static_cast<int>(depth) != requirement.bitDepth)
        reason = "bit depth differs";
    if (!reason)
        return true;
    if (requirement.log)
        Logger::logf(Logger::Message,
            "session %i not usable for recording (%s): readOnly=%i video=%i/%i videoAware=%i "
            "format=%iHz/%ich/bitDepth%i required=%iHz/%ich/bitDepth%i",
            session.windowId(), reason, session.isReadOnly() ? 1 : 0, session.hasVideo() ? 1 : 0,
            requirement.video ? 1 : 0, session.hasUnsavedContent() ? 1 : 0, static_cast<int>(rate), channels,
            static_cast<int>(depth), requirement.sampleRate, requirement.channels, requirement.bitDepth);
    return false;
}

FileSession* AppEngineImplementation::chooseRecordingSession(bool log)
{
    RecordingRequirement requirement;
    requirement.sampleRate = m_deviceOptions.getSampleRate();
    requirement.channels = m_deviceOptions.getChannelCount();
    requirement.bitDepth = m_deviceOptions.getBitDepthType();
    requirement.video = m_options.useVideo;
    requirement.log = log;
    FileSession* chosen = nullptr;
    // Searches from the back, where activateSession puts the active window, so the most recently
    // active match wins. With A, B and C in the list, C is tried first, then B.
    for (auto it = m_sessions.rbegin(); it != m_sessions.rend() && !chosen; ++it) {
        if (isRecordingCompatible(requirement, **it))
            chosen = it->get();
    }
    // Null is only an answer: making the new document is left to the caller, as
    // ensureActiveSession does.
    if (!chosen) {
        if (log)
            Logger::logf(Logger::Message,
                "no session can take this recording (%i open) - creating a new one for "
                "%iHz/%ich/bitDepth%i, video=%i",
                static_cast<int>(m_sessions.size()), requirement.sampleRate, requirement.channels,
                requirement.bitDepth, requirement.video ? 1 : 0);
        return nullptr;
    }
    if (log)
        Logger::logf(Logger::Message, "continuing recording in session %i", chosen->windowId());
    // A document without a format passes the test at any rate, so its own rate can still differ
    // from the one to be recorded. Its views are then brought up to date, and level 3 has the
    // analyzers and the layout done again.
    if (chosen->sampleRate() != requirement.sampleRate) {
        chosen->commitChangesAndUpdateViews();
        m_pendingUpdateLevel = std::max(m_pendingUpdateLevel, 3);
        if (!m_updatesSuspended && m_busy == 0)
            commitRequestedUpdate();
    }
    return chosen;
}

void AppEngineImplementation::setCursorPosition(int32_t frame, bool clearSelection, bool restart, bool follow)
{
    FileSession* session = m_activeSession;
    if (!session)
        return;
    session->setPlaybackCursor(frame, follow);
    if (m_currentState)
        m_currentState->setPlaybackPosition(frame, restart);
    // The playback state keeps a play range of its own, which has to be emptied along with the
    // document's selection, or playback would stay bound to the old one.
    if (clearSelection) {
        session->setSelection(FrameRange());
        if (m_playbackState)
            m_playbackState->setPlayRange(FrameRange());
        notifyAppEngineListeners([session](AppEngineListener& l) { l.onSelectionChanged(session); });
    }
}

void AppEngineImplementation::moveToStart(bool restart, bool fromSelection)
{
    FileSession* session = m_activeSession;
    if (!session)
        return;
    int32_t target = 0;
    // The selection counts only while lockSelection2 is on. A negative start becomes frame 0.
    if (fromSelection && m_options.lockSelection2)
        target = std::max(session->selection().start, 0);
    setCursorPosition(target, false, restart, false);
    FrameRange view = session->viewRange();
    view.moveStartTo(target);
    session->setViewRange(view);
    if (m_currentState)
        m_currentState->updateViews();
}

void AppEngineImplementation::moveToEnd(bool toEnd)
{
    FileSession* session = m_activeSession;
    if (!session)
        return;
    int32_t target = session->endFrame();
    const FrameRange selection = session->selection();
    // Only a locked, non-empty selection sets the target, and only when toEnd is false; in the
    // other cases it is the end of the document.
    if (!toEnd && m_options.lockSelection2 && !selection.isEmpty())
        target = selection.end;
    FrameRange view = session->viewRange();
    view.moveEndTo(target);
    // Moving the end can carry the start below 0: a view of 1000 frames that ends at frame 400
    // would begin at -600, so it is moved to begin at 0.
    if (view.start < 0)
        view.moveStartTo(0);
    session->setViewRange(view);
    setCursorPosition(target, false, false, false);
    // A locked selection survives the jump, unless the jump went to the end of the document.
    if (toEnd || !m_options.lockSelection2)
        clearSelection(true);
    if (m_currentState)
        m_currentState->updateViews();
}

FileSession* AppEngineImplementation::createSession(
    bool createNewFile, FileSession* other, const QString* name)
{
    stopRecordingAndPlayback(true);
    if (!m_sessionFactory)
        return nullptr;
    std::unique_ptr<FileSession> made = m_sessionFactory->createSession(other);
    if (!made)
        return nullptr;
    FileSession* session = made.get();
    // A store that was given no temp folder of its own records into the engine's.
    FileManager& store = session->fileManager();
    if (store.getTempFolder().empty()) {
        const std::string temp = tempFolder();
        if (!temp.empty())
            store.setTempFolder(temp);
    }
    // Four tables learn of the window: the owning list, ordered by activation, the list in order
    // of creation, the map by window number, and the map from document to window. closeSession has
    // to take it out of each.
    m_sessions.push_back(std::move(made));
    m_sessionOrder.push_back(session);
    m_windowMap[session->windowId()] = session;
    // emplace leaves an existing entry alone, so a further window on the same document does not
    // take over from the one already listed.
    m_documentWindowMap.emplace(session->documentId(), session->windowId());
    if (m_copySource && m_copySource != session && m_copySource->hasUnsavedContent())
        session->markUnsavedContent();
    // Without a new file the window is registered but not made active; that is left to the caller.
    if (!createNewFile)
        return session;
    session->createNewFile();
    activateSession(session, false);
    if (name)
        session->setSessionName(*name);
    return session;
}

void AppEngineImplementation::activateSession(FileSession* session, bool raiseWindow)
{
    if (!session || session == m_activeSession)
        return;
    m_activating = true;
    // Runs while m_activeSession still names the outgoing window.
    if (m_activeSession)
        m_activeSession->handOverActivation(session);
    m_activeSession = session;
    const auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
        [session](const auto& owned) { return owned.get() == session; });
    // Moves the window to the back and keeps the order of the others: A, B, C with A activated
    // becomes B, C, A. chooseRecordingSession and closeSession rely on the last being the most
    // recently active.
    if (it != m_sessions.end())
        std::rotate(it, it + 1, m_sessions.end());
    session->activate();
    if (raiseWindow)
        session->raiseWindow();
    // The active document's resonance rulers show the generator's resonances.
    applyResonances();
    notifyAppEngineListeners([session](AppEngineListener& l) { l.onActiveSessionChanged(session); });
    m_activating = false;
}

void AppEngineImplementation::closeSession(FileSession* session)
{
    const auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
        [session](const auto& owned) { return owned.get() == session; });
    if (it == m_sessions.end())
        return;
    stopRecordingAndPlayback(true);
    // A sibling is another window on the same document. It takes over as copy source and as the
    // window listed for the document, so that both outlive this window.
    FileSession* sibling = nullptr;
    for (const auto& other : m_sessions) {
        if (other.get() != session && other->documentId() == session->documentId()) {
            sibling = other.get();
            break;
        }
    }
    // Listeners and the live preview hear of it while the window still exists and is still
    // registered, so they can let go of it.
    notifyAppEngineListeners([session](AppEngineListener& l) { l.onSessionClosing(session); });
    m_livePreview->onSessionClosing(*session);
    if (m_copySource == session)
        m_copySource = sibling;
    const auto document = m_documentWindowMap.find(session->documentId());
    // An entry that names another window of the document stays as it is.
    if (document != m_documentWindowMap.end() && document->second == session->windowId()) {
        if (sibling)
            document->second = sibling->windowId();
        else
            m_documentWindowMap.erase(document);
    }
    m_windowMap.erase(session->windowId());
    removeListener(m_sessionOrder, session);
    const bool wasActive = session == m_activeSession;
    if (wasActive)
        m_activeSession = nullptr;
    // The window leaves the list before it is destroyed: its destruction renames the document's
    // other windows, and their title refresh walks the sessions.
    std::unique_ptr<FileSession> closing = std::move(*it);
    m_sessions.erase(it);
    closing.reset();
    // The window active before this one is now at the back and takes over: with B, A, C in the
    // list and C closed, A becomes active. When the active window was the last one, listeners are
    // told null.
    if (!m_activeSession) {
        if (!m_sessions.empty())
            activateSession(m_sessions.back().get(), false);
        else if (wasActive)
            notifyAppEngineListeners([](AppEngineListener& l) { l.onActiveSessionChanged(nullptr); });
    }
}

FileSession* AppEngineImplementation::ensureActiveSession()
{
    // Looks for a window that can take the recording, so the active one is passed over when, for
    // instance, its sampling rate differs.
    if (FileSession* chosen = chooseRecordingSession(true)) {
        activateSession(chosen, true);
        return m_activeSession;
    }
    // Either way the result is read from m_activeSession, which is still null if no window could
    // be made.
    if (m_mainApp)
        m_mainApp->newDocumentWindow();
    else
        createSession(true, nullptr, nullptr);
    if (m_activeSession)
        m_activeSession->commitChangesAndUpdateViews();
    return m_activeSession;
}

FileSession* AppEngineImplementation::lookupSession(int windowId) const
{
    const auto it = m_windowMap.find(windowId);
    return it == m_windowMap.end() ? nullptr : it->second;
}

void AppEngineImplementation::forEachSession(
    const std::function<void(FileSession&)>& operation, bool activeFirst)
{
    if (!activeFirst) {
        // Walks a copy in order of creation, so the operation may add windows, which are then not
        // visited. It must not close one whose turn is still to come.
        for (FileSession* session : std::vector<FileSession*>(m_sessionOrder))
            operation(*session);
        return;
    }
    if (m_activeSession)
        operation(*m_activeSession);
    // Walks the owning list itself, so the operation must not create, close or switch windows:
    // each of these changes the vector.
    for (const auto& session : m_sessions) {
        if (session.get() != m_activeSession)
            operation(*session);
    }
}

bool AppEngineImplementation::anySession(const std::function<bool(FileSession&)>& test)
{
    if (m_activeSession && test(*m_activeSession))
        return true;
    // Ends at the first window that answers true. The test must leave the list of windows as it
    // is.
    for (const auto& session : m_sessions) {
        if (session.get() != m_activeSession && test(*session))
            return true;
    }
    return false;
}

void AppEngineImplementation::updateLivePreview()
{
    // Only the waiting state shows the preview; the others keep the camera for their take.
    if (m_currentState && m_currentState == state(0))
        m_livePreview->updateInWaitingState();
}

void AppEngineImplementation::applyLoadedSettings()
{
    // The vibrato view's rate and extent curves start switched off in every run.
    m_options.clearVibratoFlags();
    EngineLogLevel::apply(m_options.getLogLevel());
    FrequencyConverter::getInstance().drawAmbitus = m_options.drawAmbitus;
    m_devices->tuneMidiOutput();
    // createSession gives new documents the temp folder inside this one, so the setting takes
    // effect for windows made after it.
    setCacheFolder(m_deviceOptions.recordingTempFolder);
    // The temp folder is not emptied here: it holds the recordings of runs that ended
    // unexpectedly, which the main window rescues after start-up.
    Options::EggDisplaySettings& egg = m_options.eggDisplaySettings;
    // Only an empty name is filled in; a saved choice stays.
    if (egg.EggColorMap2.empty())
        egg.EggColorMap2 = "Blue-Dark Orange";
    if (egg.DEggColorMap.empty())
        egg.DEggColorMap = "Cherry";
    // The lists were made before the settings were read and the texts translated: they are made
    // again for the interface read, the saved devices are chosen by name, and the recorder
    // follows the chosen input.
    enumerateDevices();
    // The start-up's device report: the lists as this run uses them.
    if (m_audioFactory)
        m_audioFactory->logDevices(m_deviceOptions);
    const int api = static_cast<int>(m_deviceOptions.audioRecordingAPI);
    if (api != m_playerApi) {
        // No output callback may pull from a player that is replaced.
        stopRecordingAndPlayback(false);
        m_playerApi = api;
        createPlayers();
        createRecorder();
    }
    ensureRecorderForInput();
    if (m_audioFactory)
        m_audioFactory->enumerateValidSettings(m_deviceOptions, m_recorder.get());
    forEachSession([](FileSession& session) { session.initializeAnalyzer(); }, true);
    notifyAppEngineListeners([](AppEngineListener& l) { l.onAnalyzerSettingsChanged(); });
    Options::AnalyzerDisplayType& display = m_options.analyzerDisplayType();
    if (display.getResonanceCurve())
        display.resonanceLoadType = 9999;
}

void AppEngineImplementation::setCacheFolder(const std::string& parentFolder)
{
    m_cacheFolder->setParentFolder(QString::fromStdString(parentFolder));
}

void AppEngineImplementation::clearCache()
{
    m_cacheFolder->clearCache();
}

std::string AppEngineImplementation::tempFolder()
{
    const QString cache = m_cacheFolder->cacheFolder();
    const QString temp = m_cacheFolder->tempFolder();
    // The outer folder is made private before the one inside it. If either fails the answer is
    // empty, and createSession then leaves the store without a folder.
    if (cache.isEmpty() || !PrivateFolder::ensure(cache) || !PrivateFolder::ensure(temp)) {
        logErrorQString(QStringLiteral("The temp folder '%1' is not a private folder of this user.").arg(temp));
        return {};
    }
    return temp.toStdString();
}

void AppEngineImplementation::syncOptionsFromState()
{
    if (m_activeSession)
        m_activeSession->syncPlaybackCursor();
    // The log level and drawAmbitus live in other objects during the run, so they are read back
    // into the options here; applyLoadedSettings goes the opposite way.
    m_options.logLevel3 = Logger::getInstance()->level.load();
    m_options.drawAmbitus = FrequencyConverter::getInstance().drawAmbitus;
}

bool AppEngineImplementation::activateWindowNumber(int32_t windowNumber)
{
    for (auto it = m_sessions.rbegin(); it != m_sessions.rend(); ++it) {
        if ((*it)->windowId() == windowNumber) {
            // This reorders m_sessions, so the method returns right after it and does not go on
            // with the iterator.
            activateSession(it->get(), true);
            return true;
        }
    }
    return false;
}

FileSession* AppEngineImplementation::getSessionAt(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(m_sessionOrder.size()))
        return nullptr;
    // Counts in order of creation, so activating a window does not shift the index of the others.
    return m_sessionOrder[static_cast<size_t>(index)];
}

void AppEngineImplementation::setDocumentWindow(int32_t windowNumber, int64_t documentId)
{
    // Replaces an existing entry, unlike the emplace in createSession, and so chooses which window
    // stands for the document.
    m_documentWindowMap[documentId] = windowNumber;
}

FileSession* AppEngineImplementation::findDocumentSession(int64_t documentId) const
{
    const auto document = m_documentWindowMap.find(documentId);
    // Goes from the document to its window number and from there to the window; null when either
    // step finds nothing.
    return document == m_documentWindowMap.end() ? nullptr : lookupSession(document->second);
}

bool AppEngineImplementation::confirmCloseSessions(bool includeActive)
{
    // The windows are collected first, most recently active on top, so a change of order in
    // m_sessions during the questions does not disturb the walk.
    std::vector<FileSession*> asked;
    for (auto it = m_sessions.rbegin(); it != m_sessions.rend(); ++it) {
        if (includeActive || it->get() != m_activeSession)
            asked.push_back(it->get());
    }
    // The records are prepared before the first question is put. The first refusal ends the
    // questions, and afterwards every window resets its record, including those not asked. Nothing
    // is closed here.
    for (FileSession* session : asked)
        session->prepareClosingRecord();
    bool agreed = true;
    for (FileSession* session : asked) {
        if (!session->mayClose()) {
            agreed = false;
            break;
        }
    }
    for (const auto& session : m_sessions)
        session->resetClosingRecord();
    return agreed;
}

void AppEngineImplementation::commitFrequencyRangeChange(const LinLogConverter& scale)
{
    // Copied first, because the caller's scale may be a temporary, as in zoomFrequencyRange; the
    // windows are given the member.
    m_frequencyScale = scale;
    forEachSession([this](FileSession& session) { session.commitFrequencyRange(m_frequencyScale); }, true);
    // Level 1 only updates the views through the current state; no analyzer is set up again.
    requestUpdate(1, false);
    m_options.notifyFrequencyRangeChanged();
}

void AppEngineImplementation::zoomFrequencyRange(
    const LinLogConverter& scale, double anchor, double pointer, double delta)
{
    // Works on a copy and commits it only when zoomByWheel answers true, so a wheel step without
    // effect updates nothing. The gesture is a member and carries over from one step to the next.
    LinLogConverter zoomed(scale);
    if (zoomed.zoomByWheel(m_frequencyGesture, anchor, pointer, delta))
        commitFrequencyRangeChange(zoomed);
}

void AppEngineImplementation::zoomIntensityRange(
    bool normalized, double anchor, double pointer, double delta, double extent)
{
    Options::AnalyzerData& analysis = m_options.analyzerData;
    double low = 0.0;
    double high = 0.0;
    // The normalized range ends at 0, so only its size is stored: limits of -80 and 0 give 80.
    // Sizes are held between 5 and 200.
    if (normalized) {
        m_intensityGesture.step(
            -analysis.normalizedSpectrumRange, 0.0, anchor, pointer, extent, delta, low, high);
        analysis.normalizedSpectrumRange = std::clamp(high - low, 5.0, 200.0);
        m_options.notifyNormalizedSpectrumRangeChanged();
        // Records the limits after clamping, so that the gesture remembers those in use and not
        // those it asked for.
        m_intensityGesture.lastLow = -analysis.normalizedSpectrumRange;
        m_intensityGesture.lastHigh = 0.0;
    } else {
        const double extra = analysis.spectrumExtraRange;
        m_intensityGesture.step(analysis.colorMapTop - analysis.colorMapRange - extra, analysis.colorMapTop,
            anchor, pointer, extent, delta, low, high);
        // The top is held between -50 and 0, and the extra range is taken off the size: limits of
        // -120 and -20 with an extra of 10 give a top of -20 and a range of 90.
        analysis.colorMapTop = std::clamp(high, -50.0, 0.0);
        analysis.colorMapRange = std::clamp(high - low - extra, 5.0, 200.0);
        m_options.notifyColorMapRangeChanged();
        m_intensityGesture.lastLow = analysis.colorMapTop - analysis.colorMapRange - extra;
        m_intensityGesture.lastHigh = analysis.colorMapTop;
    }
    requestUpdate(1, false);
}

void AppEngineImplementation::storeSelection(const FrameRange& range, bool notify)
{
    // Used without a test: the callers make sure that there is an active window.
    FileSession* session = m_activeSession;
    session->setSelection(range);
    // The play range follows the selection even when notify is false; only the listeners and the
    // views are then left out.
    if (m_playbackState)
        m_playbackState->setPlayRange(range);
    if (!notify)
        return;
    notifyAppEngineListeners([session](AppEngineListener& l) { l.onSelectionChanged(session); });
    if (m_currentState)
        m_currentState->updateViews();
}

void AppEngineImplementation::setSelection(const FrameRange& requested, bool notify)
{
    FileSession* session = m_activeSession;
    if (!session)
        return;
    // Selections are at least 100 frames long, running from the first given frame.
    constexpr int64_t minimum = 100;
    // Calculated in 64 bits, so that adding 100 near the limits of int32_t cannot overflow.
    int64_t first = requested.start;
    int64_t second = requested.end;
    int64_t start = std::min(first, second);
    int64_t end = std::max(first, second);
    // A short range is widened from its first frame in the direction given: 500 to 520 becomes 500
    // to 600, and 500 to 480 becomes 400 to 500.
    if (end - start < minimum) {
        if (second >= first) {
            start = first;
            end = first + minimum;
        } else {
            start = first - minimum;
            end = first;
        }
    }
    // Clamped after the widening, so the ends of the document win over the minimum: with 1000
    // frames, 950 to 960 first becomes 950 to 1050 and then 950 to 1000.
    start = std::max<int64_t>(start, 0);
    end = std::min<int64_t>(end, session->endFrame());
    // A range wholly behind the document has crossed over by now: 1200 to 1300 in 1000 frames
    // leaves 1200 and 1000. The present selection then stays.
    if (start > end)
        return;
    storeSelection(FrameRange(static_cast<int32_t>(start), static_cast<int32_t>(end)), notify);
}

void AppEngineImplementation::clearSelection(bool notify)
{
    if (m_activeSession)
        storeSelection(FrameRange(), notify);
}

void AppEngineImplementation::selectAll()
{
    if (m_activeSession)
        storeSelection(FrameRange(0, m_activeSession->endFrame()), true);
}

void AppEngineImplementation::setCursorSeconds(bool restart, double seconds)
{
    // Setting the cursor by time also clears the selection.
    if (m_activeSession)
        setCursorPosition(framesOfSeconds(seconds, m_activeSession->frameDuration()), true, restart, false);
}

void AppEngineImplementation::setSelectionSeconds(double start, double end)
{
    if (!m_activeSession)
        return;
    const double duration = m_activeSession->frameDuration();
    // Goes through setSelection, so short ranges are widened and those beyond the document are
    // clamped there.
    setSelection(FrameRange(framesOfSeconds(start, duration), framesOfSeconds(end, duration)), true);
}

void AppEngineImplementation::setLoopSelection(bool loop)
{
    m_options.loopSelection = loop;
    if (m_playbackState)
        m_playbackState->applyLoopSetting();
}

void AppEngineImplementation::requestUpdate(int level, bool defer)
{
    // Levels do not add up, the highest one wins: requests for 1, 3 and 2 leave 3. A request that
    // cannot be committed now waits for a later commit, such as the one at the end of a stop.
    m_pendingUpdateLevel = std::max(m_pendingUpdateLevel, level);
    if (!defer && !m_updatesSuspended && m_busy <= 0)
        commitRequestedUpdate();
}

void AppEngineImplementation::commitRequestedUpdate()
{
    // Returns before the level is taken, so without an active window the request stays pending.
    if (!m_activeSession)
        return;
    QMutexLocker locker(&m_updateMutex);
    // Taken and set to 0 before the work begins, so that a request made during the update is not
    // wiped out by it.
    const int level = std::exchange(m_pendingUpdateLevel, 0);
    // Level 1 updates the views, 2 sets up the analyzers and refreshes the windows, 3 sets up the
    // analyzers and has the layout done again, and 4 also commits a scale change in each window
    // before that.
    switch (level) {
    case 1:
        if (m_currentState)
            m_currentState->updateViews();
        break;
    case 2:
        m_options.notifyOptionsChanged(nullptr);
        applyCommittedOptions(true);
        break;
    case 3:
        m_options.notifyOptionsChanged(nullptr);
        applyCommittedOptions(false);
        if (m_mainApp)
            m_mainApp->invalidateViewLayout(
                "committing requested update in engine", "src/Engine/AppEngineImplementation", __LINE__);
        break;
    case 4:
        m_options.notifyOptionsChanged(nullptr);
        applyCommittedOptions(false);
        forEachSession([](FileSession& session) { session.commitScaleChange(); }, true);
        if (m_mainApp)
            m_mainApp->invalidateViewLayout(
                "commit scale change to all views", "src/Engine/AppEngineImplementation", __LINE__);
        break;
    default:
        break;
    }
}

void AppEngineImplementation::applyCommittedOptions(bool updateViews)
{
    // The analyzers take the options before the listeners hear of the change, and the views come
    // last, so that they show the new analysis.
    forEachSession([](FileSession& session) { session.initializeAnalyzer(); }, true);
    notifyAppEngineListeners([](AppEngineListener& l) { l.onAnalyzerSettingsChanged(); });
    if (updateViews)
        forEachSession([](FileSession& session) { session.commitChangesAndUpdateViews(); }, true);
}

void AppEngineImplementation::setUpdatesSuspended(bool suspended)
{
    m_updatesSuspended = suspended;
    // What gathered during the suspension runs as one update: ten requests for level 1 and one for
    // level 2 give a single commit at level 2.
    if (!suspended && m_pendingUpdateLevel >= 1)
        commitRequestedUpdate();
}

void AppEngineImplementation::endFileOperation()
{
    // File operations can overlap, and only the end of the last one goes on to deliver what was
    // deferred.
    if (--m_fileOperationsRunning > 0)
        return;
    // Also puts right a count of -1, left by an end without a begin.
    m_fileOperationsRunning = 0;
    if (!m_deviceChangeDeferred && !m_endpointChangeDeferred)
        return;
    // When both kinds wait, one delivery stands for both, and the endpoint change is the one
    // delivered.
    const DeferredChange kind = m_endpointChangeDeferred ? DeferredChange::Endpoint : DeferredChange::Device;
    m_deviceChangeDeferred = false;
    m_endpointChangeDeferred = false;
    // Handled from the event loop, after the caller has finished. The context object is a member,
    // so the call is dropped if the engine is destroyed first.
    QTimer::singleShot(0, &m_mainThreadContext, [this, kind] { deliverDeferredDeviceChange(kind); });
}

void AppEngineImplementation::deliverDeferredDeviceChange(DeferredChange kind)
{
    if (m_shutDown)
        return;
    if (kind == DeferredChange::Endpoint) {
        // Tested again, because another file operation may have begun between queueing and
        // delivery; the change is then deferred once more.
        if (m_fileOperationsRunning == 0) {
            logMessageText("Audio endpoint format or enhancements changed: rescanning devices");
            // How to react to an endpoint change is left to the current state, whereas a device
            // change further down rescans at once.
            if (m_currentState)
                m_currentState->onDeviceChange();
        } else {
            m_endpointChangeDeferred = true;
            logMessageText("onAudioEndpointChange: deferred until the running file operation finishes");
        }
        return;
    }
    if (m_fileOperationsRunning == 0) {
        logMessageText("Manually rescanning devices.");
        rescanDevices();
    } else {
        m_deviceChangeDeferred = true;
        logMessageText("onDeviceChange: deferred until the running file operation finishes");
    }
}

void AppEngineImplementation::onDeviceChange(bool requested)
{
    if (m_shutDown)
        return;
    // Capturing the output's monitor makes the sound server report a device change.
    const auto* tap = dynamic_cast<const CoreAudioTapRecorder*>(m_recorder.get());
    // Only unrequested reports are ignored while the tap runs. The cast gives null for any other
    // recorder, and for none.
    if (!requested && tap && tap->isRunning()) {
        logMessageText("onDeviceChange: ignoring self-inflicted device change from a Core Audio tap");
        return;
    }
    if (m_fileOperationsRunning > 0) {
        // A flag, not a count: several reports during one file operation lead to a single rescan.
        m_deviceChangeDeferred = true;
        logMessageText("onDeviceChange: deferred until the running file operation finishes");
    } else {
        deliverDeferredDeviceChange(DeferredChange::Device);
    }
}

void AppEngineImplementation::onAudioEndpointChange()
{
    if (m_shutDown)
        return;
    if (m_fileOperationsRunning > 0) {
        m_endpointChangeDeferred = true;
        logMessageText("onAudioEndpointChange: deferred until the running file operation finishes");
    } else {
        deliverDeferredDeviceChange(DeferredChange::Endpoint);
    }
}

void AppEngineImplementation::addAppEngineListener(AppEngineListener* listener)
{
    addListenerOnce(m_engineListeners, listener);
}

void AppEngineImplementation::removeAppEngineListener(AppEngineListener* listener)
{
    removeListener(m_engineListeners, listener);
}

void AppEngineImplementation::addRecordingStatusListener(RecordingStatusListener* listener)
{
    addListenerOnce(m_recordingStatusListeners, listener);
}

void AppEngineImplementation::removeRecordingStatusListener(RecordingStatusListener* listener)
{
    removeListener(m_recordingStatusListeners, listener);
}

void AppEngineImplementation::addDeviceChangeListener(DeviceChangeListener* listener)
{
    addListenerOnce(m_deviceChangeListeners, listener);
}

void AppEngineImplementation::removeDeviceChangeListener(DeviceChangeListener* listener)
{
    removeListener(m_deviceChangeListeners, listener);
}

void AppEngineImplementation::addInputLevelListener(InputLevelListener* listener)
{
    addListenerOnce(m_inputLevelListeners, listener);
}

void AppEngineImplementation::removeInputLevelListener(InputLevelListener* listener)
{
    removeListener(m_inputLevelListeners, listener);
}

void AppEngineImplementation::addFileMarkerListener(FileMarkerListener* listener)
{
    addListenerOnce(m_fileMarkerListeners, listener);
}

void AppEngineImplementation::removeFileMarkerListener(FileMarkerListener* listener)
{
    removeListener(m_fileMarkerListeners, listener);
}

void AppEngineImplementation::notifyFileMarkersChanged(const FileMarkerChange& change)
{
    // The list and the sessions belong to the main thread; the context's queued call is dropped
    // when the engine goes first.
    if (QThread::currentThread() != m_mainThreadContext.thread()) {
        // The change is captured by value, since the caller's object may be gone when the queued
        // call runs.
        QMetaObject::invokeMethod(
            &m_mainThreadContext, [this, change] { notifyFileMarkersChanged(change); }, Qt::QueuedConnection);
        return;
    }
    // tellFileMarkerListeners makes the same test, but here it also keeps a nested notification
    // from refreshing the views.
    if (m_notifyingFileMarkers)
        return;
    tellFileMarkerListeners([&change](FileMarkerListener& listener) { listener.fileMarkerChanged(change); });
    // The views are refreshed once, after the listeners have dealt with the change.
    if (change.refresh && m_activeSession && m_currentState) {
        m_activeSession->refreshMarkerViews();
        m_currentState->updateViews();
    }
}

void AppEngineImplementation::notifyDocumentMarkersChanged()
{
    tellFileMarkerListeners([](FileMarkerListener& listener) { listener.fileMarkersChanged(); });
}

void AppEngineImplementation::tellFileMarkerListeners(const std::function<void(FileMarkerListener&)>& notification)
{
    // A listener that changes markers while it is told would start another round; such nested
    // notifications are dropped.
    if (m_notifyingFileMarkers)
        return;
    m_notifyingFileMarkers = true;
    // Walks a copy, so a listener may add or remove others during the round; one added meanwhile
    // is not told until the next.
    for (FileMarkerListener* listener : std::vector<FileMarkerListener*>(m_fileMarkerListeners)) {
        // One told before may have removed (and destroyed) a later one.
        if (std::find(m_fileMarkerListeners.begin(), m_fileMarkerListeners.end(), listener)
            != m_fileMarkerListeners.end())
            notification(*listener);
    }
    m_notifyingFileMarkers = false;
}

void AppEngineImplementation::notifyAppEngineListeners(
    const std::function<void(AppEngineListener&)>& notification)
{
    // Walks a copy, so a listener may register or remove itself while it is told. It must not
    // destroy one whose turn is still to come, as membership is not checked again here.
    for (AppEngineListener* listener : std::vector<AppEngineListener*>(m_engineListeners))
        notification(*listener);
}

void AppEngineImplementation::notifyCursorMoved()
{
    if (m_currentState)
        m_currentState->onCursorMoved();
    notifyAppEngineListeners([](AppEngineListener& l) { l.onCursorMoved(); });
}

void AppEngineImplementation::notifyDataModified()
{
    FileSession* session = m_activeSession;
    if (session)
        notifyAppEngineListeners([session](AppEngineListener& l) { l.onDataModified(session); });
}

void AppEngineImplementation::notifyRecordingStatus(bool recording)
{
    for (RecordingStatusListener* listener :
        std::vector<RecordingStatusListener*>(m_recordingStatusListeners))
        listener->recordingStatusChanged(recording);
    const bool keepAwake = recording && m_options.disableSleepWhileRecording;
    // Compares with the hold in place, so begin and end stay paired: the notices true, true, false
    // call beginRecording once and endRecording once. If the option is switched off during a take,
    // the closing false still releases the hold.
    if (keepAwake == m_recordingKeepsAwake)
        return;
    m_recordingKeepsAwake = keepAwake;
    if (keepAwake)
        sleepBlocker().beginRecording();
    else
        sleepBlocker().endRecording();
}

void AppEngineImplementation::notifyPlaybackStatus(bool playing)
{
    m_playbackKeepsAwake = playing && m_options.disableSleepWhileRecording;
    // Not paired like the recording hold: setPlaying is called at each notice of playing while the
    // option is on.
    if (m_playbackKeepsAwake)
        sleepBlocker().setPlaying();
    else if (m_sleepBlocker)
        m_sleepBlocker->clearPlaying();
}

void AppEngineImplementation::notifyDevicesChanged(bool listChanged, bool formatChanged)
{
    for (DeviceChangeListener* listener : std::vector<DeviceChangeListener*>(m_deviceChangeListeners))
        listener->devicesChanged(listChanged, formatChanged);
}

void AppEngineImplementation::notifyInputLevels(int64_t timeNs)
{
    // Level and peak are read once, before the loop, so each listener gets the same pair.
    const float level = m_levelMeter.getLevel();
    const float peak = m_levelMeter.getPeak();
    for (InputLevelListener* listener : std::vector<InputLevelListener*>(m_inputLevelListeners))
        listener->inputLevelChanged(timeNs, level, peak);
}

void AppEngineImplementation::resetInputLevels()
{
    // Clears the displays; the meter keeps its values for when metering resumes.
    notifyInputLevels(-1);
}
