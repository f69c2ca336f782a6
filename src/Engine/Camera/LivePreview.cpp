/*
 * Shows the shared camera's picture in the video view of one document window, and opens and closes
 * that camera. The window is kept only as an id and looked up again at each use, so no session
 * pointer is held between calls. toggle chooses the window and asks the engine for an update;
 * updateInWaitingState then attaches the camera to the view or, when any condition fails, detaches
 * it. A separate shared request can hold the camera open without a preview window, so stopping the
 * preview closes the camera only when that request is off.
 */
#include "Engine/Camera/LivePreview.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Camera/CameraRecorder.h"
#include "Engine/Camera/LiveVideoView.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/MainApp.h"
#include "Engine/States/AppEngineState.h"
#include "Platform/AVFoundation/CaptureAuthorization.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Video/VideoOptions.h"

namespace {

// The rotation and mirroring depend on whether the view is live, so callers run this after a live
// source was set or removed, not before.
void showOrientation(LiveVideoView& view, const FileSession& session, const Options::VideoOptions& options)
{
    double rotation = 0.0;
    bool mirrored = false;
    session.videoOrientation(options, view.isLive(), rotation, mirrored);
    view.setRotation(rotation);
    view.setMirrored(mirrored);
}

// A window that can take the preview: an empty document that is not an opened file.
bool canShowPreview(const FileSession& session)
{
    return !session.constFileManager().isOpenedDocument() && session.isEmpty();
}

} // namespace

LivePreview::LivePreview(AppEngineImplementation& engine)
    : m_engine(engine)
{
}

LivePreview::~LivePreview() = default;

// A view finder, when one is set, replaces the session's own view entirely. The result can be
// null, which callers must check.
LiveVideoView* LivePreview::videoViewOf(FileSession& session) const
{
    return m_viewFinder ? m_viewFinder(session) : session.videoView();
}

CameraRecorder* LivePreview::getCameraRecorder()
{
    // The camera is made on first need. Without a maker the result stays null, and a maker that
    // returned null is asked again at the next call.
    if (!m_camera && m_maker)
        m_camera = m_maker();
    return m_camera.get();
}

bool LivePreview::isEngineUp() const
{
    return m_engine.isInitialised() && !m_engine.isShutDown() && !m_engine.areThreadsStopped();
}

bool LivePreview::isVideoViewVisible() const
{
    return (m_engine.options().windowLayout.windowVisibility & Options::WindowLayout::VideoViewBit) != 0;
}

bool LivePreview::isPreviewWindow(const FileSession& session) const
{
    // The id alone is not enough: m_window keeps its value after the preview is switched off, so
    // m_running has to hold too.
    return m_running && isEngineUp() && session.windowId() == m_window && isVideoViewVisible();
}

bool LivePreview::selectedCamera(std::string& name, int& width, int& height, double& frameRate)
{
    Options::VideoOptions& video = m_engine.options().videoOptions();
    if (video.devices.empty())
        video.enumerateDevices();
    const Options::VideoOptions::CaptureDevice* device = video.currentDevice();
    if (!device)
        return false;
    // Without a selected format the device's own size and rate are used; with one, its highest
    // frame rate is asked for.
    const Options::VideoOptions::CaptureFormat* format = device->getFormat(device->selectedFormat);
    name = device->name;
    width = format ? format->width : device->width;
    height = format ? format->height : device->height;
    frameRate = format ? format->maxFrameRate : device->fps;
    return true;
}

bool LivePreview::startSharedCamera()
{
    if (!isEngineUp())
        return false;
    switch (AVFoundation::cameraAuthorizationStatus()) {
    case AVFoundation::AuthorizationStatus::Authorized:
        break;
    case AVFoundation::AuthorizationStatus::NotDetermined:
        // This fails like a denial, but toggle tells the two apart and leaves the preview switched
        // on while the prompt is unanswered.
        logWarningText("Live preview: waiting for the camera permission prompt to be answered");
        return false;
    case AVFoundation::AuthorizationStatus::Denied:
    case AVFoundation::AuthorizationStatus::Restricted:
        logWarningText("Live preview: camera access denied");
        return false;
    }
    std::string name;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    if (!selectedCamera(name, width, height, frameRate)) {
        logWarningText("Live preview: no camera configured");
        return false;
    }
    CameraRecorder* camera = getCameraRecorder();
    if (!camera)
        return false;
    return camera->openPreview(name, width, height, frameRate);
}

void LivePreview::detachLivePreview()
{
    FileSession* session = m_engine.lookupSession(m_window);
    LiveVideoView* view = session ? videoViewOf(*session) : nullptr;
    if (!view)
        return;
    view->removeLiveSource();
    // The view is looked up again and turned only now, since its orientation as a still view can
    // differ from the live one.
    if (LiveVideoView* still = videoViewOf(*session))
        showOrientation(*still, *session, m_engine.options().videoOptions());
}

void LivePreview::stopSharedCamera()
{
    detachLivePreview();
    // m_camera is used directly, so that stopping never creates a camera just to close it.
    if (!m_sharedRequested && m_camera)
        m_camera->closeCamera();
}

bool LivePreview::startLivePreviewInWindow()
{
    FileSession* session = m_engine.lookupSession(m_window);
    if (!session || !isPreviewWindow(*session))
        return false;
    if (!startSharedCamera())
        return false;
    // A session without a view still counts as started, which keeps updateInWaitingState from
    // closing the camera just opened.
    if (LiveVideoView* view = videoViewOf(*session)) {
        view->setLiveSource(getCameraRecorder());
        showOrientation(*view, *session, m_engine.options().videoOptions());
    }
    return true;
}

void LivePreview::updateInWaitingState()
{
    if (!startLivePreviewInWindow())
        stopSharedCamera();
}

// Prefers the active window, then the previous preview window, then the last suitable one in the
// session list, and creates a document only when none fits. A window that was not active is
// activated first.
FileSession* LivePreview::choosePreviewWindow()
{
    FileSession* active = m_engine.activeSession();
    if (active && canShowPreview(*active))
        return active;
    FileSession* current = m_engine.lookupSession(m_window);
    if (current && canShowPreview(*current)) {
        m_engine.activateSession(current, true);
        return current;
    }
    const auto& sessions = m_engine.sessions();
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
        if (canShowPreview(**it)) {
            FileSession* chosen = it->get();
            m_engine.activateSession(chosen, true);
            return chosen;
        }
    }
    if (MainApp* app = m_engine.mainApp())
        app->newDocumentWindow();
    else
        m_engine.createSession(true, nullptr, nullptr);
    FileSession* made = m_engine.activeSession();
    if (!made)
        return nullptr;
    made->commitChangesAndUpdateViews();
    m_engine.forEachSession([](FileSession& session) { session.commitChangesAndUpdateViews(); }, true);
    return made;
}

void LivePreview::toggle()
{
    AppEngineState* state = m_engine.currentState();
    if (!isEngineUp() || !state || !state->isIdle())
        return;
    bool started = false;
    if (!m_running) {
        FileSession* window = choosePreviewWindow();
        if (!window)
            return;
        // The id and the running flag must be set before the update below, because isPreviewWindow
        // tests both; a hidden video view would fail that test as well.
        m_window = window->windowId();
        m_running = true;
        started = true;
        if (!isVideoViewVisible()) {
            m_engine.options().windowLayout.setVideoViewVisible(true);
            m_engine.requestUpdate(3, false);
        }
    } else {
        m_running = false;
    }
    m_engine.updateLivePreview();
    if (!started || m_engine.currentState() != m_engine.state(0))
        return;
    FileSession* window = m_engine.lookupSession(m_window);
    if (m_camera && m_camera->isPreviewOpen() && window && isPreviewWindow(*window))
        return;
    // The camera did not open, so the preview is switched off again and the next toggle starts it
    // instead of ending it. An unanswered permission prompt leaves it on, so that a later update
    // can try again.
    if (AVFoundation::cameraAuthorizationStatus() != AVFoundation::AuthorizationStatus::NotDetermined)
        m_running = false;
}

void LivePreview::end()
{
    if (!m_running)
        return;
    // m_window is kept, so the next toggle can return to the same window.
    m_running = false;
    stopSharedCamera();
}

void LivePreview::setSharedCameraRequested(bool requested)
{
    if (requested == m_sharedRequested)
        return;
    m_sharedRequested = requested;
    if (requested) {
        startSharedCamera();
    } else if (m_engine.currentState() != m_engine.state(0)) {
        if (m_camera)
            m_camera->closeCamera();
    } else {
        // Here the window preview may still need the camera, so the update decides whether it
        // closes.
        m_engine.updateLivePreview();
    }
}

void LivePreview::onCameraSettingsChanged()
{
    // The state is fetched before the stop, which may change the current one: the state that ran
    // the take is the one to restart. The stop comes before the reopening because openPreview
    // refuses while a take runs.
    AppEngineState* state = m_engine.currentState();
    const bool takeStopped = m_camera && m_camera->isTakeRunning();
    if (takeStopped) {
        logMessageText("Camera device or format changed during a video take - stopping and restarting it");
        m_engine.stopRecordingAndPlayback(true);
    }
    if (m_sharedRequested)
        startSharedCamera();
    m_engine.updateLivePreview();
    if (takeStopped && state)
        state->restart();
}

void LivePreview::onSessionClosing(FileSession& session)
{
    if (session.windowId() != m_window)
        return;
    if (m_running) {
        detachLivePreview();
        m_running = false;
    }
    // Cleared last, since detachLivePreview finds the session through this id.
    m_window = -1;
}

void LivePreview::applyVideoOrientation(FileSession& session)
{
    if (LiveVideoView* view = videoViewOf(session))
        showOrientation(*view, session, m_engine.options().videoOptions());
}

void LivePreview::applyActiveVideoOrientation()
{
    if (m_engine.hasActiveSession())
        applyVideoOrientation(*m_engine.activeSession());
}

bool LivePreview::isShownIn(const FileSession& session) const
{
    return isPreviewWindow(session);
}

// True means the preview is switched on for a window whose video view is visible; it does not tell
// whether the camera opened.
bool LivePreview::isShown() const
{
    const FileSession* session = m_engine.lookupSession(m_window);
    return session && isPreviewWindow(*session);
}

// The same condition toggle checks before it does anything.
bool LivePreview::canToggle() const
{
    const AppEngineState* state = m_engine.currentState();
    return isEngineUp() && state && state->isIdle();
}
