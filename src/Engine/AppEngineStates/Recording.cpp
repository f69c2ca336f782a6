#include "Engine/AppEngineStates/Recording.h"

#include "Audio/Recorders/RecorderBase.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Camera/CameraRecorder.h"
#include "Engine/Camera/LivePreview.h"
#include "Engine/Camera/LiveVideoView.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/MainApp.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Video/VideoOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace AppEngineStates {

namespace {

// Input storage for this long at the device's rate, so that a late tick loses nothing: at start-up
// on a loaded machine the first ticks of a take were seen to come more than 4 s late.
constexpr double queuedSeconds = 10.0;
constexpr double syncIntervalSeconds = 15.0;

const char* const fullDiskText = QT_TRANSLATE_NOOP("Recording", "Recording stopped: the disk is full");
const char* const lostInputText
    = QT_TRANSLATE_NOOP("Recording", "Recording stopped: the input device or its sound server stopped working");

unsigned long long currentThreadNumber()
{
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(QThread::currentThreadId()));
}

} // namespace

Recording::Recording(AppEngineImplementation* engine)
    : AppEngineState(engine)
{
}

bool Recording::enter()
{
    RecorderBase* recorder = m_engine->recorder();
    if (!recorder) {
        logErrorText("Failed to start recording");
        return false;
    }
    // Making a new document stops what runs, which detaches the recorder: attach afterwards.
    FileSession* session = m_engine->ensureActiveSession();
    if (!session) {
        logErrorText("Failed to open recording temp file");
        return false;
    }
    const DeviceOptionsManager& options = m_engine->deviceOptions();
    // The tone generator's input comes as 32-bit float whatever depth the device options name,
    // and its store takes it so.
    const int depth = options.isSoundGeneratorInput() ? int(Float32) : options.getBitDepthType();
    m_inputFormat.set(static_cast<uint32_t>(options.getSampleRate()), static_cast<uint32_t>(depth),
        options.getChannelCount(), options.getChannelFormat());
    // The take's storage is ready before this state becomes the client: a stream that already
    // runs (the level meter's) hands its next block over at once, and that block is the take's.
    m_taken.clear();
    m_queue.reset(static_cast<size_t>(m_inputFormat.bytesPerSecond() * queuedSeconds));
    m_droppedBytes = 0;
    m_writeFailed = false;
    m_inputFailed = false;
    recorder->setClient(this);
    m_session = session;
    // The window's views follow the take from its start.
    session->setIsRecording(true);
    m_engine->forEachSession([](FileSession& s) { s.setUseHoverCursor(false); }, true);
    session->dropRedoTail();
    FileManager& store = session->fileManager();
    m_startFrame = store.getEndFrame();
    m_gap = 0;
    const double clearSeconds = m_engine->options().clearRecordingTimeS;
    m_clearLength = clearSeconds > 0.0 && session->frameDuration() > 0.0 ? static_cast<int32_t>(
                        std::min(std::lround(clearSeconds / session->frameDuration()), long(maxFrames)))
                                                                         : 0;
    // New frames go into the recording file only; playback reads it again after the take.
    store.syncFiles(false, true);
    if (!session->prepareRecording()) {
        logErrorText("Failed to open recording temp file");
        session->setIsRecording(false);
        m_session = nullptr;
        return false;
    }
    MainApp* app = m_engine->mainApp();
    m_frameRate = app ? app->refreshRate() : 60.0;
    if (m_frameRate <= 0.0)
        m_frameRate = 60.0;
    m_samplesPerDisplayFrame = store.getSampleRate() / m_frameRate;
    m_anchorFrame = store.getEndFrame();
    m_anchorTime = -1.0;
    m_cameraStarted = false;
    m_videoViewShown = false;
    m_cameraError.clear();
    if (m_engine->options().useVideo)
        startCameraTake();
    if (!m_cameraStarted) {
        m_engine->livePreview().stopSharedCamera();
        if (m_engine->livePreview().videoViewOf(*session))
            m_engine->requestUpdate(3, false);
    }
    if (!recorder->start()) {
        logErrorText("Failed to start recording");
        // No take follows: the camera's file belongs to nothing.
        const std::string cameraFile = stopCameraTake();
        if (!cameraFile.empty())
            QFile::remove(QString::fromStdString(cameraFile));
        if (m_videoViewShown) {
            m_engine->options().windowLayout.setVideoViewVisible(false);
            m_engine->requestUpdate(3, false);
            m_videoViewShown = false;
        }
        m_cameraError.clear();
        session->setIsRecording(false);
        m_session = nullptr;
        return false;
    }
    m_engine->playbackTimer().restart();
    m_lastSyncTime = m_engine->elapsedNs();
    m_recording = true;
    if (app)
        app->setContinuousUpdates(true);
    m_engine->notifyRecordingStatus(true);
    return true;
}

void Recording::leave()
{
    // The recorder stops before the last bytes are taken, so that none arrive after the commit.
    if (RecorderBase* recorder = m_engine->recorder()) {
        recorder->stop(false);
        recorder->setClient(nullptr);
    }
    // A stream that failed is told below also when something else (Stop, a device rescan) ended
    // the take first.
    const bool inputFailed = m_inputFailed.exchange(false, std::memory_order_acquire);
    // After a failed write nothing more is written; a last write that fails here is told below.
    bool failedNow = false;
    if (m_recording && m_session && !m_writeFailed) {
        int32_t endFrame = 0;
        bool full = false;
        appendTaken(m_engine->elapsedNs(), endFrame, full);
        failedNow = m_writeFailed;
    }
    m_recording = false;
    if (MainApp* app = m_engine->mainApp())
        app->setContinuousUpdates(false);
    m_engine->forEachSession([](FileSession& s) { s.setIsRecording(false); }, true);
    const std::string cameraFile = stopCameraTake();
    // A take of the generator's sound ends its sound as well, however the take ends.
    if (ToneGeneratorPlayer* generator = m_engine->toneGenerator().player())
        generator->stop(true);
    Logger::logf(Logger::Message, "Stopping recording on thread %llx", currentThreadNumber());
    if (m_session) {
        // The take's frames become readable for playback.
        m_session->fileManager().syncFiles(true, false);
        bool committed = true;
        if (AppEngineImplementation::isFileManagerCreatorInstalled())
            committed = m_session->registerRecordedVideoTake(m_startFrame, m_gap, cameraFile);
        if (!committed && cameraFile.empty())
            logErrorText("Recording: the take could not be committed");
        m_engine->notifyInputLevels(-1);
        m_session->updateTimeRuler(false);
        warnAboutVideo(committed, cameraFile);
    }
    m_cameraError.clear();
    m_videoViewShown = false;
    m_session = nullptr;
    m_engine->notifyRecordingStatus(false);
    if (failedNow) {
        warnAfterStop(fullDiskText);
    } else if (inputFailed && !m_writeFailed) {
        logErrorText("Recording: the input stream ended by itself (its device or sound server failed); "
                     "the take ends with what arrived before");
        warnAfterStop(lostInputText);
    }
}

void Recording::startCameraTake()
{
    LivePreview& preview = m_engine->livePreview();
    std::string device;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    if (!preview.selectedCamera(device, width, height, frameRate)) {
        m_cameraError = QCoreApplication::translate("Recording", "no camera is available");
        logErrorText("Recording: video recording is on, but no camera is available - recording audio only");
        return;
    }
    const std::string path = m_session->newVideoTakePath();
    CameraRecorder* camera = preview.getCameraRecorder();
    const std::string audioInput = m_engine->deviceOptions().getSelectedInputDeviceName().toStdString();
    m_cameraStarted = camera && !path.empty()
        && camera->startRecording(path, device, width, height, audioInput, frameRate);
    if (!m_cameraStarted) {
        const std::string error = camera ? camera->lastError() : std::string();
        m_cameraError = error.empty() ? QCoreApplication::translate("Recording", "the camera could not be started")
                                      : QString::fromStdString(error);
        logErrorQString(QStringLiteral("Recording: no video for this take - %1").arg(m_cameraError));
        return;
    }
    // Only a document that gets video needs an orientation: setting it marks the document modified.
    const Options::VideoOptions& video = m_engine->options().videoOptions();
    m_session->applyDefaultVideoOrientation(video.rotationAngle, video.mirrorCameraRecordings);
    Options::WindowLayout& layout = m_engine->options().windowLayout;
    if (m_engine->options().autoShowVideoOnRecord && (layout.windowVisibility & Options::WindowLayout::VideoViewBit) == 0) {
        layout.setVideoViewVisible(true);
        m_engine->requestUpdate(3, false);
        m_videoViewShown = true;
    }
    if (LiveVideoView* view = preview.videoViewOf(*m_session)) {
        view->setLiveSource(camera);
        preview.applyVideoOrientation(*m_session);
    }
}

std::string Recording::stopCameraTake()
{
    if (!m_cameraStarted)
        return {};
    m_cameraStarted = false;
    LivePreview& preview = m_engine->livePreview();
    CameraRecorder* camera = preview.getCameraRecorder();
    const int window = m_session ? m_session->windowId() : -1;
    // The camera may wait for its file in a nested event loop, in which the window can close.
    const std::string file = camera ? camera->stopRecording(preview.keepsCamera()) : std::string();
    if (m_session && m_engine->lookupSession(window) != m_session)
        m_session = nullptr;
    if (m_session) {
        if (LiveVideoView* view = preview.videoViewOf(*m_session))
            view->removeLiveSource();
    }
    return file;
}

void Recording::warnAboutVideo(bool committed, const std::string& cameraFile)
{
    if (!committed && !cameraFile.empty()) {
        if (m_videoViewShown) {
            m_engine->options().windowLayout.setVideoViewVisible(false);
            m_engine->requestUpdate(3, false);
            m_videoViewShown = false;
        }
        showWarning(QCoreApplication::translate("Recording",
            "The camera take could not be saved, so no video was added. Your audio recording was saved.\n\n"
            "Check that the camera is available and not used by another application, then try again. Details "
            "were written to the log."));
    } else if (!m_cameraError.isEmpty()) {
        showWarning(QCoreApplication::translate("Recording",
            "The video recording could not be started: %1. Your audio recording was saved.\n\n"
            "Check that the camera is connected, allowed for this application and not used by another one, or "
            "switch video recording off. Details were written to the log.")
                        .arg(m_cameraError));
    }
}

void Recording::goToStart()
{
    FileSession* session = m_engine->activeSession();
    if (!session)
        return;
    FrameRange view = session->viewRange();
    view.moveStartTo(session->playbackCursor());
    session->setViewRange(view);
}

void Recording::goToEnd()
{
    if (FileSession* session = m_engine->activeSession()) {
        FrameRange view = session->viewRange();
        view.moveEndTo(session->playbackCursor());
        view.clampStartToZero();
        session->setViewRange(view);
        session->synchronizeReticule();
    }
}

void Recording::onCursorMoved()
{
    if (m_session && m_engine->activeSession() == m_session)
        m_session->followRecordingCursor();
}

void Recording::onPlayCommand(bool stopIfRecording)
{
    if (stopIfRecording)
        m_engine->stopRecordingAndPlayback(true);
    else
        m_engine->startPlayback(false);
}

void Recording::onRecordCommand()
{
    m_engine->stopRecordingAndPlayback(true);
}

void Recording::stopRecording()
{
    m_engine->stopRecordingAndPlayback(true);
}

void Recording::restart()
{
    m_engine->startRecording();
}

void Recording::clearTake()
{
    FileSession* session = m_session;
    if (!session)
        return;
    m_engine->activateSession(session, false);
    m_engine->stopRecordingAndPlayback(true);
    m_engine->selectAll();
    session->deleteSelectedRange();
    m_engine->startRecording();
}

void Recording::onNewBuffer(const void* data, unsigned byteCount, double)
{
    m_queue.append(data, byteCount);
}

const WaveFormat* Recording::getRecordingFormat()
{
    return &m_inputFormat;
}

void Recording::appendTaken(int64_t elapsedNs, int32_t& endFrame, bool& full)
{
    m_queue.takeInto(m_taken);
    if (const size_t dropped = m_queue.takeDropped()) {
        m_droppedBytes += dropped;
        Logger::logf(Logger::Error, "Recording: %llu input bytes were lost because the engine fell behind",
            static_cast<unsigned long long>(dropped));
    }
    FileManager& store = m_session->fileManager();
    endFrame = store.getEndFrame();
    if (m_taken.empty())
        return;
    const int frameBytes = std::max(DeviceSampleFormat::bytesPerFrame(m_inputFormat), 1);
    // Frame numbers are 32-bit: the take ends where the document can hold no more.
    const int64_t room = int64_t(maxFrames) - endFrame;
    const int64_t frames = static_cast<int64_t>(m_taken.size() / static_cast<size_t>(frameBytes));
    if (frames >= room) {
        m_taken.resize(static_cast<size_t>(std::max<int64_t>(room, 0)) * static_cast<size_t>(frameBytes));
        full = true;
    }
    if (m_taken.empty())
        return;
    const bool flush = (elapsedNs - m_lastSyncTime) * 1e-9 > syncIntervalSeconds;
    if (flush)
        m_lastSyncTime = elapsedNs;
    FileManager::AppendInfo info;
    if (!store.appendInput(m_taken.data(), static_cast<uint32_t>(m_taken.size()), &info, flush))
        m_writeFailed = true;
    m_gap += info.gap;
    if (m_engine->options().enableLevelMeter) {
        m_engine->inputLevelMeter().addBlock(m_taken.data(), m_taken.size(), m_inputFormat);
        m_engine->notifyInputLevels(elapsedNs);
    }
    endFrame = store.getEndFrame();
    if (info.frames > 0)
        m_session->appendRecordedData(
            m_taken.data(), static_cast<int>(m_taken.size()), info.frames, endFrame - info.frames);
    m_taken.clear();
}

void Recording::stopAtFrameLimit()
{
    showWarning(QStringLiteral("The recording was stopped because the document reached its greatest length. "
                               "Everything recorded so far was kept."));
    m_engine->stopRecordingAndPlayback(true);
}

void Recording::warnAfterStop(const char* text)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text] { showWarning(QCoreApplication::translate("Recording", text)); },
        Qt::QueuedConnection);
}

bool Recording::tick(int64_t elapsedNs)
{
    if (!m_recording || !m_session)
        return false;
    int32_t endFrame = 0;
    bool full = false;
    appendTaken(elapsedNs, endFrame, full);

    // The cursor runs at the display's rate between the steps in which the input arrives.
    const double d = elapsedNs * 1e-9 * m_frameRate;
    double e = 0.0;
    if (m_samplesPerDisplayFrame <= endFrame) {
        if (m_anchorTime < 0.0)
            m_anchorTime = d;
        else
            e = d - m_anchorTime;
    }
    int64_t estimate = m_anchorFrame + static_cast<int64_t>(e * m_samplesPerDisplayFrame);
    if (std::fabs(static_cast<double>(estimate - endFrame)) > 3.0 * m_samplesPerDisplayFrame) {
        m_anchorTime = d;
        m_anchorFrame = endFrame;
        estimate = endFrame;
    }
    m_session->setDocumentEnd(endFrame, static_cast<int32_t>(std::clamp<int64_t>(estimate, 0, maxFrames)));

    if (m_writeFailed) {
        // The warning follows the stop, so that the transport shows the take stopped meanwhile.
        m_engine->stopRecordingAndPlayback(true);
        warnAfterStop(fullDiskText);
        return false;
    }
    if (m_inputFailed.load(std::memory_order_acquire)) {
        // What arrived before the failure is all there is: the stop takes the rest of the queue
        // and tells why.
        m_engine->stopRecordingAndPlayback(true);
        return false;
    }
    if (full) {
        stopAtFrameLimit();
        return false;
    }
    if (m_clearLength >= 1 && m_session->endFrame() > m_clearLength) {
        clearTake();
        return true;
    }
    m_session->updateTimeRuler(false);
    return true;
}

} // namespace AppEngineStates
