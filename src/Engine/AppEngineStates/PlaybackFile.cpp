#include "Engine/AppEngineStates/PlaybackFile.h"

#include "Audio/Playback/PlayerBase.h"
#include "Audio/Stretch/PlaybackRateProxy.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/AppEngineStates/PlaybackFileRateStage.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/MainApp.h"

#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace AppEngineStates {

namespace {

// A fade-out lasts milliseconds; a player still busy after this is stuck and is stopped at once.
constexpr int stopWaitLimitMs = 3000;

// Before the output thread reads a store: the stream follows the store's format, which a take or
// an opened file may have set, and the playback handles are opened on its files as they are now
// (opening a file or writing one in an edit leaves them closed or short).
void prepareStoreForPlayback(FileManager& store)
{
    store.updatePlaybackPolicy();
    store.syncFiles(true, false);
}

} // namespace

PlaybackFile::PlaybackFile(AppEngineImplementation* engine)
    : AppEngineState(engine)
    , m_fades(this)
    , m_playerEnds([this](int64_t message) { onPlayerEndedMessage(message); })
{
}

PlaybackFile::~PlaybackFile() = default;

bool PlaybackFile::isNormalSpeed(double speed)
{
    // The margin of one rounding step keeps a speed typed as 1 +- 1e-12 at normal speed.
    return std::abs(speed - 1.0)
        <= 1e-12 * std::min(std::abs(speed), 1.0) + std::numeric_limits<double>::epsilon();
}

PlaybackRateProxy* PlaybackFile::rateProxy() const
{
    return m_rateStage ? &m_rateStage->proxy() : nullptr;
}

void PlaybackFile::setUpRateStage(std::unique_ptr<PlaybackFileRateStage>& retired)
{
    const double speed = m_engine->options().playbackSpeed;
    m_rateMode = !isNormalSpeed(speed);
    if (!m_rateMode) {
        m_filePlayer->setSource(&m_fades);
        retired = std::move(m_rateStage);
        return;
    }
    auto stage = std::make_unique<PlaybackFileRateStage>(m_fades, m_engine->filePlayerMutex(),
        m_streamFormat.channels, static_cast<int>(m_streamFormat.sampleRate()), speed,
        m_engine->options().useTimeStretchPlayback, [this](int reason) { postPlayerEnd(reason); });
    retired = std::move(m_rateStage);
    if (!stage->isActive()) {
        // The converter logged why; the document still plays, at normal speed.
        // Its producer never started: nothing to join under the mutex.
        stage.reset();
        m_rateMode = false;
        m_filePlayer->setSource(&m_fades);
        return;
    }
    m_rateStage = std::move(stage);
    m_rateStage->proxy().resetPositionMap(m_proxyBasePosition);
    m_lastProxyPosition = m_proxyBasePosition;
    m_proxyRate = m_rateStage->proxy().getRate();
    m_filePlayer->setSource(m_rateStage.get());
}

void PlaybackFile::rebaseRateStage(int32_t frame)
{
    m_proxyBasePosition = m_lastProxyPosition = frame;
    if (!m_rateStage)
        return;
    m_rateStage->proxy().flush();
    m_rateStage->proxy().resetPositionMap(frame);
}

float PlaybackFile::gain() const
{
    const DeviceOptionsManager& options = m_engine->deviceOptions();
    return options.playbackVolume * options.playbackVolume * options.recordingPlaybackVolume
        * options.recordingPlaybackVolume;
}

PlaybackFile::FadeSetup PlaybackFile::prepareFades(FileSession& session)
{
    FadeSetup setup;
    setup.windowId = session.windowId();
    setup.store = &session.fileManager();
    setup.source = session.playbackSource();
    setup.format = setup.store->getStreamFormat();
    setup.latencyMs = m_engine->deviceOptions().outputLatency;
    const double fadeSeconds = m_engine->options().fadeInOutTimeMs2 / 1000.0;
    const double frameDuration = session.frameDuration();
    setup.curves = FadeController::Curves(
        frameDuration > 0.0 ? static_cast<int>(std::lround(fadeSeconds / frameDuration)) : 0,
        setup.format.channels);
    setup.streamLength = session.endFrame();
    setup.cursor = session.playbackCursor();
    setup.gain = gain();
    setup.loop = m_engine->options().loopSelection;
    return setup;
}

void PlaybackFile::applyFades(FadeSetup& setup, bool seekToCursor)
{
    m_windowId = setup.windowId;
    m_source.setStore(setup.store);
    m_fades.setSource(setup.source ? setup.source : &m_source);
    m_streamFormat = setup.format;
    m_fades.setFormat(m_streamFormat, setup.latencyMs, 0);
    m_fades.setFadeLength(setup.curves);
    m_fades.setStreamLength(setup.streamLength);
    if (seekToCursor)
        m_fades.seek(setup.cursor, m_windowId, 0);
    m_fades.setGain(setup.gain);
    m_loop = setup.loop;
    m_fades.setLoop(setup.loop);
    m_fades.setPlayRange(m_playRange);
}

bool PlaybackFile::enter()
{
    m_filePlayer = m_engine->filePlayer();
    FileSession* session = m_engine->activeSession();
    if (!m_filePlayer || !session)
        return false;
    prepareStoreForPlayback(session->fileManager());
    if (session->fileManager().getStreamFormat().channels < 1)
        return false;
    session->syncPlaybackCursor();
    m_engine->forEachSession([](FileSession& s) { s.setUseHoverCursor(false); }, true);
    if (session->playbackCursor() >= session->endFrame())
        m_engine->moveToStart(false, true);
    FadeSetup setup = prepareFades(*session);
    const int32_t endFrame = session->endFrame();
    const FrameRange selection = session->selection();
    std::unique_ptr<PlaybackFileRateStage> retired;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        m_session = session;
        m_jumped = false;
        m_endFrame = endFrame;
        m_stopped = false;
        m_started = true;
        m_playRange = selection;
        m_stopRequested = false;
        m_playing = true;
        applyFades(setup, true);
        m_fades.restart(false);
        m_proxyBasePosition = m_lastProxyPosition = m_heardFrom = m_fades.reportedPosition();
        m_fit.reset();
        ++m_generation;
        setUpRateStage(retired);
    }
    retired.reset();
    m_companion = m_engine->makePlaybackCompanion(*session);
    m_filePlayer->start(true);
    m_engine->playbackTimer().restart();
    if (MainApp* app = m_engine->mainApp())
        app->setContinuousUpdates(true);
    m_engine->notifyPlaybackStatus(true);
    return true;
}

bool PlaybackFile::waitForPlayerToStop(int limitMs)
{
    for (int waited = 0; m_filePlayer->isPlaying(true); waited += 10) {
        if (waited >= limitMs) {
            logWarningText("Playback did not fade out in time; stopping the player at once");
            m_filePlayer->setFinishReason(PlayerBase::StoppedByOwner);
            m_filePlayer->stop(true);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void PlaybackFile::leave()
{
    if (m_filePlayer) {
        if (!m_stopRequested) {
            // Left without a graceful stop (for example for a take): stop at once.
            m_filePlayer->setFinishReason(PlayerBase::StoppedByOwner);
            m_filePlayer->stop(true);
        }
        waitForPlayerToStop(stopWaitLimitMs);
    }
    if (MainApp* app = m_engine->mainApp())
        app->setContinuousUpdates(false);
    FileSession* session = nullptr;
    std::unique_ptr<PlaybackFileRateStage> retired;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        session = m_session;
        m_session = nullptr;
        m_source.setStore(nullptr);
        // The document's own source may go once playback ended.
        m_fades.setSource(&m_source);
        m_playing = false;
        if (m_filePlayer)
            m_filePlayer->setSource(&m_fades);
        retired = std::move(m_rateStage);
        m_rateMode = false;
    }
    // The player has stopped: the producer is joined with nothing left to pull it.
    retired.reset();
    m_companion.reset();
    if (session)
        session->endPlayback();
    m_engine->playCommandTimer().restart();
    m_engine->notifyPlaybackStatus(false);
}

void PlaybackFile::goToStart()
{
    m_engine->moveToStart(true, true);
}

void PlaybackFile::onPlayCommand(bool)
{
    m_engine->stopRecordingAndPlayback(true);
}

void PlaybackFile::onRecordCommand()
{
    m_engine->startRecording();
}

void PlaybackFile::prepareStop()
{
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_stopRequested = true;
    if (m_rateMode && m_rateStage) {
        // What the stage made lies ahead of the controller's fades: the stage fades out what it
        // plays from now on, over the fade length at any speed, and ends the stream.
        m_rateStage->fadeOutAndEnd();
        m_endFrame = static_cast<int32_t>(m_rateStage->proxy().currentSourceFrame());
        return;
    }
    // The player goes on rendering the fade-out from the controller and then ends its stream.
    m_fades.fadeOutAndStop();
    m_endFrame = m_fades.reportedPosition();
}

void PlaybackFile::setPlaybackPosition(int32_t frame, bool restart)
{
    if (!m_session)
        return;
    m_engine->playbackTimer().restart();
    FileSession* active = m_engine->activeSession();
    if (active && active != m_session) {
        // Another window became active: playback moves there with a cross-fade.
        prepareStoreForPlayback(active->fileManager());
        FadeSetup setup = prepareFades(*active);
        QMutexLocker locker(&m_engine->filePlayerMutex());
        m_jumped = true;
        m_fit.reset();
        m_session = active;
        // The old window's sound fades out from its own source before the new one is read.
        m_fades.fadeOutAhead();
        applyFades(setup, false);
        m_fades.seek(frame, m_windowId, m_fades.fadeLength());
        rebaseRateStage(frame);
        m_heardFrom = frame;
        return;
    }
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_jumped = true;
    m_fit.reset();
    if (frame != m_fades.reportedPosition()) {
        m_fades.seek(frame, m_windowId, 0);
        rebaseRateStage(frame);
        m_heardFrom = frame;
        if (restart)
            m_started = false;
    }
}

void PlaybackFile::onPlaybackSourceChanging(const FileManager& store)
{
    if (!m_session || &m_session->fileManager() != &store)
        return;
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_fades.fadeOutAhead();
    m_fades.holdSource();
}

void PlaybackFile::onPlaybackSourceChanged(const FileManager& store)
{
    if (!m_session || &m_session->fileManager() != &store)
        return;
    PlaybackDataSource* source = m_session->playbackSource();
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_fades.switchSource(source ? source : &m_source);
}

void PlaybackFile::onPlaybackSettingsChanged()
{
    if (!m_session || !m_filePlayer)
        return;
    std::unique_ptr<PlaybackFileRateStage> retired;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        const double speed = m_engine->options().playbackSpeed;
        if (!isNormalSpeed(speed) && !m_rateMode) {
            m_proxyBasePosition = m_fades.reportedPosition();
            setUpRateStage(retired);
        }
        // Back at speed 1 the stage plays on at rate 1 until playback starts again.
        if (m_rateStage)
            m_rateStage->proxy().setRate(speed);
        m_fit.reset();
    }
    retired.reset();
    m_engine->playbackTimer().restart();
}

void PlaybackFile::onCursorMoved()
{
    m_engine->playbackTimer().restart();
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        m_fit.reset();
    }
    if (m_filePlayer && !m_filePlayer->isPlaying(true))
        m_engine->startPlayback(false);
}

void PlaybackFile::setCursorPosition(int32_t frame, bool restart, bool follow)
{
    m_engine->setCursorPosition(frame, false, restart, follow);
}

void PlaybackFile::restart()
{
    m_engine->startPlayback(false);
}

void PlaybackFile::onOutputVolumeChanged()
{
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_fades.setGain(gain());
}

void PlaybackFile::setPlayRange(const FrameRange& range)
{
    QMutexLocker locker(&m_engine->filePlayerMutex());
    if (!m_session || m_session != m_engine->activeSession())
        return;
    m_playRange = range;
    m_fades.setPlayRange(range);
}

void PlaybackFile::applyLoopSetting()
{
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_loop = m_engine->options().loopSelection;
    m_fades.setLoop(m_loop);
}

int32_t PlaybackFile::position()
{
    QMutexLocker locker(&m_engine->filePlayerMutex());
    return m_fades.reportedPosition();
}

bool PlaybackFile::tick(int64_t elapsedNs)
{
    if (!m_session || !m_playing || m_engine->busyCounter() != 0)
        return false;
    if (const int failures = m_source.store() ? m_source.store()->takePlaybackReadFailures() : 0)
        Logger::logf(
            Logger::Error, "Playback: %d reads of the audio files failed; silence was played", failures);
    // Asked before the mutex is taken: the player takes it. The document is read and moved
    // outside the mutex too, so that the output callback never waits on it.
    const bool playerRunning = m_filePlayer->isPlaying(true);
    const int outputDelay = m_filePlayer->outputDelayFrames();
    const double t = elapsedNs * 1e-9;
    FileSession* session = m_session;
    const int32_t last = session->playbackCursor();
    bool ended = false;
    int64_t c = 0;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        if (m_stopRequested || m_session != session)
            return false;
        int32_t p = m_fades.reportedPosition();
        // With a rate stage the controller runs ahead of what is heard by what the stage holds,
        // and the stream ends when the player has played that too.
        bool sourceEnded = !m_fades.isPlaying();
        if (m_rateMode && m_rateStage) {
            PlaybackRateProxy& proxy = m_rateStage->proxy();
            p = static_cast<int32_t>(proxy.currentSourceFrame());
            const double r = proxy.getRate();
            if (r != m_proxyRate) {
                m_fit.reset();
                m_proxyRate = r;
            }
            if (p < m_lastProxyPosition) {
                // The loop wrapped.
                m_jumped = true;
                m_fit.reset();
            }
            m_lastProxyPosition = p;
            sourceEnded = false;
        } else {
            // The cursor shows what is heard: the frames the device still holds, and those the
            // controller faded out ahead, are behind it, but not before the frame this pass started
            // from.
            p = std::max(p - outputDelay - m_fades.pendingFrames(), m_heardFrom);
        }
        // Once the source has ended the device still plays what it holds: the cursor runs on to the
        // end of the sound and playback ends when the stream does.
        const bool draining = sourceEnded && playerRunning && outputDelay > 0;
        if (!playerRunning || (sourceEnded && !draining)) {
            ended = true;
        } else if (draining) {
            const int64_t end
                = !m_playRange.isEmpty() && m_playRange.end < m_endFrame ? m_playRange.end : m_endFrame;
            c = std::clamp<int64_t>(
                std::max<int64_t>(end - outputDelay, last), 0, std::max<int64_t>(end - 1, 0));
        } else {
            if (m_stopped)
                m_fit.reset();
            else if (p >= 1)
                m_fit.add(t, p);
            c = p;
            if (m_fit.count >= 3)
                c = static_cast<int64_t>(m_fit.intercept + m_fit.slope * t);
            if (!m_jumped)
                c = std::max<int64_t>(c, last);
            int64_t limit = m_endFrame;
            if (!m_playRange.isEmpty() && p < m_playRange.end && m_playRange.end - 1 < m_endFrame)
                limit = m_playRange.end - 1;
            c = std::clamp<int64_t>(c, 0, limit);
            m_jumped = false;
            m_started = false;
        }
    }
    if (ended) {
        onPlayerThreadEnded(0);
        return false;
    }
    session->setPlaybackCursor(static_cast<int32_t>(c), false);
    if (m_companion && c != last)
        m_companion->tick(double(c) * session->frameDuration());
    session->updateTimeRuler(true);
    for (const auto& other : m_engine->sessions()) {
        if (other.get() != session)
            other->updateTimeRuler(false);
    }
    return true;
}

void PlaybackFile::onPlayerThreadEnded(int code)
{
    if (!m_session)
        return;
    if (code == PlayerBase::RestartedByOwner) {
        FadeSetup setup = prepareFades(*m_session);
        const int32_t endFrame = m_session->endFrame();
        std::unique_ptr<PlaybackFileRateStage> retired;
        {
            QMutexLocker locker(&m_engine->filePlayerMutex());
            m_endFrame = endFrame;
            applyFades(setup, false);
            m_fades.restart(false);
            m_proxyBasePosition = m_lastProxyPosition = m_heardFrom = m_fades.reportedPosition();
            setUpRateStage(retired);
            m_fit.reset();
            m_playing = true;
            m_stopped = false;
            m_started = true;
        }
        retired.reset();
        m_filePlayer->start(true);
        return;
    }
    int32_t position = 0;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        // A controller that still plays has run ahead of the stage; one that ended has returned to
        // the range start.
        position = m_rateMode && m_rateStage && m_fades.isPlaying() ? m_lastProxyPosition
                                                                    : m_fades.reportedPosition();
    }
    // A player that still plays out what it holds ends at a later tick.
    if (m_filePlayer->isPlaying(true))
        return;
    m_session->setPlaybackCursor(position, false);
    m_session->updateTimeRuler(true);
    if (!m_engine->isActivating()) {
        // The player ended by itself: no fade is left to wait for.
        m_stopRequested = true;
        m_engine->switchState(0);
    }
}

void PlaybackFile::stopPlayback()
{
    m_stopped = true;
}

void PlaybackFile::onPlaybackWrapped()
{
    if (m_rateMode && m_rateStage) {
        // Producer thread: the wrap is heard only when the stage has played what it holds. The
        // return to the range start at the end of a pass without loop is no wrap.
        if (!m_loop)
            return;
        const int32_t loopStart = m_playRange.start < m_playRange.end ? m_playRange.start : 0;
        m_rateStage->proxy().addJumpMark(loopStart);
        return;
    }
    m_jumped = true;
    m_fit.reset();
    m_heardFrom = m_fades.reportedPosition();
}

void PlaybackFile::onPlaybackEnded(int reason)
{
    // With a rate stage the controller ends on the producer thread while the stage still holds
    // what is to be heard; the player's own end comes through the stage.
    if (m_rateMode && m_rateStage)
        return;
    postPlayerEnd(reason);
}

void PlaybackFile::postPlayerEnd(int reason)
{
    // Audio output thread: the main thread takes it from here, unless a later start made it stale.
    const auto generation = static_cast<int64_t>(m_generation.load() & 0x7fffffffffffffULL);
    m_playerEnds.post(generation << 8 | (reason & 0xff));
}

void PlaybackFile::onPlayerEndedMessage(int64_t message)
{
    const uint64_t generation = static_cast<uint64_t>(message >> 8);
    const int reason = static_cast<int>(message & 0xff);
    if (generation == (m_generation.load() & 0x7fffffffffffffULL) && m_engine->currentState() == this)
        onPlayerThreadEnded(reason);
}

bool PlaybackFile::onSourceSwitch(const StreamFormat& format)
{
    if (format.sampleRate() == m_streamFormat.sampleRate() && format.channels == m_streamFormat.channels)
        return false;
    m_filePlayer->setFinishReason(PlayerBase::RestartedByOwner);
    return true;
}

} // namespace AppEngineStates
