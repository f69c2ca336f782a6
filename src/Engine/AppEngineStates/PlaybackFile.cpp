#include "Engine/AppEngineStates/PlaybackFile.h"

#include "Audio/Playback/PlayerBase.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/MainApp.h"

#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace AppEngineStates {

namespace {

// A fade-out lasts milliseconds; a player still busy after this is stuck and is stopped at once.
constexpr int stopWaitLimitMs = 3000;

} // namespace

PlaybackFile::PlaybackFile(AppEngineImplementation* engine)
    : AppEngineState(engine)
    , m_fades(this)
    , m_playerEnds([this](int64_t message) { onPlayerEndedMessage(message); })
{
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
    setup.format = setup.store->getStreamFormat();
    setup.latencyMs = m_engine->deviceOptions().outputLatency;
    const double fadeSeconds = m_engine->options().fadeInOutTimeMs2 / 1000.0;
    const double frameDuration = session.frameDuration();
    setup.curves = FadeController::Curves(
        frameDuration > 0.0 ? static_cast<int>(std::lround(fadeSeconds / frameDuration)) : 0);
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
    m_fades.setSource(&m_source);
    m_streamFormat = setup.format;
    m_fades.setFormat(m_streamFormat, setup.latencyMs, 0);
    m_fades.setFadeLength(setup.curves);
    m_fades.setStreamLength(setup.streamLength);
    if (seekToCursor)
        m_fades.seek(setup.cursor, m_windowId, 0);
    m_fades.setGain(setup.gain);
    m_fades.setLoop(setup.loop);
    m_fades.setPlayRange(m_playRange);
}

bool PlaybackFile::enter()
{
    m_filePlayer = m_engine->filePlayer();
    FileSession* session = m_engine->activeSession();
    if (!m_filePlayer || !session)
        return false;
    // The stream follows the store's format, which a take or an opened file may have set.
    session->fileManager().updatePlaybackPolicy();
    if (session->fileManager().getStreamFormat().channels < 1)
        return false;
    session->syncPlaybackCursor();
    m_engine->forEachSession([](FileSession& s) { s.setUseHoverCursor(false); }, true);
    if (session->playbackCursor() >= session->endFrame())
        m_engine->moveToStart(false, true);
    FadeSetup setup = prepareFades(*session);
    const int32_t endFrame = session->endFrame();
    const FrameRange selection = session->selection();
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
        m_fit.reset();
        ++m_generation;
        m_filePlayer->setSource(&m_fades);
    }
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
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        session = m_session;
        m_session = nullptr;
        m_source.setStore(nullptr);
        m_playing = false;
    }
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
        active->fileManager().updatePlaybackPolicy();
        FadeSetup setup = prepareFades(*active);
        QMutexLocker locker(&m_engine->filePlayerMutex());
        m_jumped = true;
        m_fit.reset();
        m_session = active;
        applyFades(setup, false);
        m_fades.seek(frame, m_windowId, m_fades.fadeLength());
        return;
    }
    QMutexLocker locker(&m_engine->filePlayerMutex());
    m_jumped = true;
    m_fit.reset();
    if (frame != m_fades.reportedPosition()) {
        m_fades.seek(frame, m_windowId, 0);
        if (restart)
            m_started = false;
    }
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
    m_fades.setLoop(m_engine->options().loopSelection);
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
    const double t = elapsedNs * 1e-9;
    FileSession* session = m_session;
    const int32_t last = session->playbackCursor();
    bool ended = false;
    int64_t c = 0;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        if (m_stopRequested || m_session != session)
            return false;
        const int32_t p = m_fades.reportedPosition();
        if (!playerRunning || !m_fades.isPlaying()) {
            ended = true;
        } else {
            if (m_stopped)
                m_fit.reset();
            else if (p >= 1)
                m_fit.add(t, p);
            c = p;
            if (m_fit.count() >= 3)
                c = static_cast<int64_t>(m_fit.intercept() + m_fit.slope() * t);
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
        {
            QMutexLocker locker(&m_engine->filePlayerMutex());
            m_endFrame = endFrame;
            applyFades(setup, false);
            m_fades.restart(false);
            m_fit.reset();
            m_playing = true;
            m_stopped = false;
            m_started = true;
        }
        m_filePlayer->start(true);
        return;
    }
    int32_t position = 0;
    {
        QMutexLocker locker(&m_engine->filePlayerMutex());
        position = m_fades.reportedPosition();
    }
    m_session->setPlaybackCursor(position, false);
    m_session->updateTimeRuler(true);
    if (!m_engine->isActivating() && !m_filePlayer->isPlaying(true)) {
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
    m_jumped = true;
    m_fit.reset();
}

void PlaybackFile::onPlaybackEnded(int reason)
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
