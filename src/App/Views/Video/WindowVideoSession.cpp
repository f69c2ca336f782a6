/*
 * Connects one window's document, video view and player. Engine events and a newly attached view
 * lead to refreshVideo, which resolves the store and has the player open the file if the path
 * changed. Cursor changes arrive through pollCursor and analysisCursorMoved, which compare them
 * with the last values and pass only real changes to the listeners. In the other direction, view
 * and player read the document, and move its cursor, through the overrides here.
 */
#include "App/Views/Video/WindowVideoSession.h"

#include "Analysis/Updates/PlaybackCursorListener.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Video/Player/VideoPlayerRhi.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/View/VideoViewRhi.h"
#include "Widgets/Cursors/UICursor.h"

#include <algorithm>
#include <cmath>

WindowVideoSession::WindowVideoSession(SessionHandle& handle, AppEngine& engine, VideoDecoderManager* decoders)
    : m_handle(handle)
    , m_engine(engine)
    , m_decoders(decoders)
    , m_videoFiles(handle)
    , m_wasActive(engine.getActiveSession() == &handle)
{
    // Made in the body, when the members the player may ask for through this object are all
    // initialised.
    m_player = std::make_unique<VideoPlayerRhi>(*this);
    m_handle.viewData().resyncVideo = [this] { m_player->resyncToCursor(); };
    m_handle.viewData().refreshVideoView = [this] {
        // A camera's preview keeps the orientation of the recording options.
        if (!m_view || m_view->showsExternalContent())
            return;
        m_view->setRotation(videoRotation());
        m_view->setMirrored(isVideoMirrored());
        m_view->setViewState(videoViewState());
    };
}

WindowVideoSession::~WindowVideoSession()
{
    // Both hooks capture this object and are stored in the handle, which outlives it. They are
    // emptied before the player goes, so that a later call cannot reach a destroyed session.
    m_handle.viewData().resyncVideo = {};
    m_handle.viewData().refreshVideoView = {};
    m_player.reset();
}

void WindowVideoSession::attachView(VideoViewRhi* view)
{
    m_view = view;
    // Forgetting the path makes refreshVideo see a change even for the same file, so the new view
    // gets its video opened. In a window without video the resolved path is empty too, and nothing
    // is opened.
    m_videoPath.clear();
    refreshVideo();
}

void WindowVideoSession::detachView(VideoViewRhi* view)
{
    // When a new view was attached before the old one is destroyed, the old one's late detach must
    // not remove its successor.
    if (m_view == view)
        m_view = nullptr;
}

void WindowVideoSession::refreshVideo()
{
    QString path;
    // Resolved ahead of the early return, because the store can change while the path stays the
    // same, and videoFiles hands out this pointer.
    m_files = m_videoFiles.resolve(path);
    if (!m_view || path == m_videoPath)
        return;
    m_videoPath = path;
    // When the video has gone, the path differs from the old one by being empty, and the player is
    // given that empty path.
    m_player->openFile(path.toStdString(), 0);
}

void WindowVideoSession::pollCursor()
{
    // Done before the comparison, so that a growing document lengthens the fallback video even
    // while the cursor rests.
    m_videoFiles.followLength();
    const int32_t cursor = m_handle.playbackCursor();
    const bool scrubbing = isCursorScrubbing();
    // The flag is compared as well, so the end of a scrub is reported although the cursor stayed
    // on its frame. m_lastCursor starts at -2, so a first poll at frame 0 counts as a change.
    if (cursor == m_lastCursor && scrubbing == m_lastScrubbing)
        return;
    m_lastCursor = cursor;
    m_lastScrubbing = scrubbing;
    // The loop runs over a copy, since a listener may add or remove listeners during the call and
    // would otherwise invalidate the iteration.
    for (PlaybackCursorListener* listener : std::vector<PlaybackCursorListener*>(m_cursorListeners))
        listener->playbackCursorChanged();
}

void WindowVideoSession::analysisCursorMoved(int32_t frame)
{
    // All values below -1 count as no cursor, so -5 after -1 is not reported as a change.
    frame = std::max(frame, -1);
    if (frame == m_lastAnalysisCursor)
        return;
    m_lastAnalysisCursor = frame;
    for (PlaybackCursorListener* listener : std::vector<PlaybackCursorListener*>(m_cursorListeners))
        listener->analysisCursorChanged(frame);
}

int WindowVideoSession::windowId() const
{
    return m_handle.windowId();
}

double WindowVideoSession::secondsPerFrame() const
{
    return m_handle.frameDuration();
}

int32_t WindowVideoSession::playbackCursor() const
{
    return m_handle.playbackCursor();
}

bool WindowVideoSession::isEmpty() const
{
    return m_handle.isEmpty();
}

bool WindowVideoSession::isCursorScrubbing() const
{
    // Without TimeRulerMarkers as its time line the window counts as not scrubbing.
    const auto* markers = dynamic_cast<const TimeRulerMarkers*>(&m_handle.viewData().timeLine());
    return markers && markers->playbackCursorFlag();
}

bool WindowVideoSession::isActiveSession() const
{
    return m_engine.getActiveSession() == &m_handle;
}

bool WindowVideoSession::hasActiveSession() const
{
    return m_engine.hasActiveSession();
}

VideoFileManager* WindowVideoSession::videoFiles()
{
    return m_files;
}

double WindowVideoSession::videoRotation() const
{
    const double rotation = m_handle.videoRotation();
    // Angles beyond a full turn are dropped, not wrapped: 450 gives 0, not 90. NaN fails the
    // comparison and gives 0 as well.
    return std::fabs(rotation) <= 360.0 ? rotation : 0.0;
}

bool WindowVideoSession::isVideoMirrored() const
{
    return m_handle.videoMirroring() > 0;
}

VideoViewState WindowVideoSession::videoViewState() const
{
    const FileSessionImplementation::VideoFraming& framing = m_handle.document().videoFraming();
    return VideoViewState { framing.zoom, framing.centerX, framing.centerY };
}

void WindowVideoSession::setVideoViewState(const VideoViewState& state)
{
    m_handle.document().setVideoFraming({ state.zoom, state.centerX, state.centerY });
}

void WindowVideoSession::seekPlaybackCursor(double seconds)
{
    const double spf = secondsPerFrame();
    // The negated test also stops a NaN frame duration before the division. The engine moves the
    // cursor of its active session, so a request from an inactive window is ignored.
    if (!(spf > 0.0) || !isActiveSession())
        return;
    // At 0.01 seconds per frame, 2.5 seconds is frame 250, or 200 if the document ends there. The
    // limits are applied before the narrowing to 32 bits, and negative times become frame 0.
    const auto frame = int32_t(std::clamp<double>(std::llround(std::max(seconds, 0.0) / spf), 0.0,
        double(std::max<int32_t>(m_handle.endFrame(), 0))));
    // A frame step: the video seeks exactly, no scrubbing.
    m_engine.setCursorPosition(frame, false, false, false);
}

void WindowVideoSession::showContextMenu(QPoint position, VideoViewRhi* view)
{
    // With a view the position is relative to it and gets mapped; without one it is taken as a
    // screen position already.
    if (MainApp* app = m_engine.getMainApp())
        app->popupContextMenu(27, view ? view->mapToGlobal(position) : position, view, 0);
}

void WindowVideoSession::restoreCursor()
{
    setUICursor(0);
}

VideoViewBase* WindowVideoSession::videoView()
{
    return m_view;
}

DeviceOptionsManagerBase* WindowVideoSession::deviceOptions()
{
    return &m_engine.getDeviceOptions();
}

void WindowVideoSession::setVideoRotationIfUnset(double degrees)
{
    m_handle.setVideoRotationIfUnset(degrees);
}

void WindowVideoSession::addPlaybackCursorListener(PlaybackCursorListener* listener)
{
    // Null and repeated registrations are ignored, so a listener hears each change once and a
    // single removal is enough.
    if (listener && std::find(m_cursorListeners.begin(), m_cursorListeners.end(), listener) == m_cursorListeners.end())
        m_cursorListeners.push_back(listener);
}

void WindowVideoSession::removePlaybackCursorListener(PlaybackCursorListener* listener)
{
    // Removing a listener that was never added changes nothing.
    m_cursorListeners.erase(
        std::remove(m_cursorListeners.begin(), m_cursorListeners.end(), listener), m_cursorListeners.end());
}

void WindowVideoSession::onActiveSessionChanged(FileSession* session)
{
    const bool active = session == &m_handle;
    // Only a change of this window's own state reaches the player; a switch between two other
    // windows ends here. The constructor sets the starting state, so a session made for the active
    // window gets no activation call for it.
    if (active == m_wasActive)
        return;
    m_wasActive = active;
    if (active)
        m_player->onSessionActivated();
    else
        m_player->onSessionDeactivated();
}

void WindowVideoSession::onFileOpened(FileSession* session)
{
    if (session == &m_handle)
        refreshVideo();
}

void WindowVideoSession::onDataModified(FileSession* session)
{
    // An edit can add or remove the video, so the store is resolved again after each one; the
    // player reopens only if the path differs.
    if (session == &m_handle)
        refreshVideo();
}
