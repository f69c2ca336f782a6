#include "App/Views/Video/WindowVideoViews.h"

#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Video/DocumentVideoView.h"
#include "App/Views/Video/WindowVideoSession.h"
#include "Engine/AppEngineStates/PlaybackFile.h"
#include "Engine/AppEngineStates/Recording.h"
#include "Engine/Camera/LivePreview.h"
#include "Engine/Camera/LiveVideoView.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Player/VideoPlayerRhi.h"
#include "Video/View/VideoViewRhi.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kDriveIntervalMs = 15;
constexpr double kForwardJumpSeconds = 0.5;
constexpr int kStallMs = 100;
QPointer<VideoDecoderManager> s_installedDecoders;

// The document window the engine plays; null while it does not play.
FileSession* playingSession(AppEngine& engine)
{
    AppEngineImplementation* impl = engine.implementation();
    if (!impl || !impl->playbackState() || impl->currentState() != impl->playbackState())
        return nullptr;
    return impl->playbackState()->session();
}

// The camera recording a take into the window; null while it records none.
CameraRecorder* cameraTakeOf(AppEngine& engine, const FileSession& session)
{
    AppEngineImplementation* impl = engine.implementation();
    AppEngineStates::Recording* recording = impl ? impl->recordingState() : nullptr;
    if (!recording || impl->currentState() != recording || recording->session() != &session
        || !recording->isCameraTakeRunning())
        return nullptr;
    return impl->livePreview().getCameraRecorder();
}

// The camera's live picture in the window's video view while the take runs; the take's end
// removes it.
void showCameraTake(AppEngine& engine, FileSession& session)
{
    CameraRecorder* camera = cameraTakeOf(engine, session);
    LivePreview& preview = engine.implementation()->livePreview();
    LiveVideoView* view = camera ? preview.videoViewOf(session) : nullptr;
    if (!view || view->isLive())
        return;
    view->setLiveSource(camera);
    preview.applyVideoOrientation(session);
}
} // namespace

WindowVideoViews::WindowVideoViews(AppEngine* engine)
    : m_engine(engine)
{
    m_timer.setInterval(kDriveIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { drive(); });
    // A factory that outlives the event loop keeps no running timer.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &m_timer, &QTimer::stop);
}

WindowVideoViews::~WindowVideoViews() = default;

void WindowVideoViews::installDecoderManager(VideoDecoderManager* manager)
{
    s_installedDecoders = manager;
}

VideoDecoderManager* WindowVideoViews::decoderManager()
{
    if (s_installedDecoders)
        return s_installedDecoders.data();
    if (!m_ownDecoders)
        m_ownDecoders = std::make_unique<VideoDecoderManager>();
    return m_ownDecoders.get();
}

VideoDecoderManager* WindowVideoViews::sharedDecoderManager() const
{
    return s_installedDecoders ? s_installedDecoders.data() : m_ownDecoders.get();
}

std::shared_ptr<WindowVideoSession> WindowVideoViews::sessionFor(SessionHandle& handle)
{
    AppEngine* engine = m_engine ? m_engine : AppEngine::current();
    if (!engine)
        return nullptr;
    for (auto it = m_sessions.begin(); it != m_sessions.end();)
        it = it->second.expired() ? m_sessions.erase(it) : std::next(it);
    std::weak_ptr<WindowVideoSession>& entry = m_sessions[&handle];
    std::shared_ptr<WindowVideoSession> shared = entry.lock();
    if (!shared) {
        shared = std::make_shared<WindowVideoSession>(handle, *engine, decoderManager());
        entry = shared;
    }
    if (!m_timer.isActive())
        m_timer.start();
    return shared;
}

RhiChildWindow* WindowVideoViews::createVideoView(FileSession& session, MultiRhiWindow* pane, int item)
{
    auto* handle = dynamic_cast<SessionHandle*>(&session);
    if (!handle)
        return nullptr;
    std::shared_ptr<WindowVideoSession> shared = sessionFor(*handle);
    if (!shared)
        return nullptr;
    if (pane)
        watchGraphWindow(pane->window());
    auto* view = new DocumentVideoView(std::move(shared), pane, item);
    // The live preview of this window, or the camera take recorded into it (whose start showed
    // this view), waited for its video view: show the camera once the layout pass that makes the
    // view is over.
    AppEngine* engine = m_engine ? m_engine : AppEngine::current();
    if (engine && engine->isLivePreviewShownIn(session)) {
        QTimer::singleShot(0, view, [engine] {
            if (AppEngineImplementation* impl = engine->implementation())
                impl->updateLivePreview();
        });
    } else if (engine && cameraTakeOf(*engine, session)) {
        QTimer::singleShot(0, view, [engine, handle] { showCameraTake(*engine, *handle); });
    }
    return view;
}

WindowVideoSession* WindowVideoViews::existingSession(FileSession& session)
{
    auto it = m_sessions.find(dynamic_cast<SessionHandle*>(&session));
    return it == m_sessions.end() ? nullptr : it->second.lock().get();
}

void WindowVideoViews::showVideoStream(SessionHandle& window)
{
    if (WindowVideoSession* session = existingSession(window))
        session->refreshVideo();
}

void WindowVideoViews::showInProgramViews(SessionHandle& window, const QString&, const QSize&)
{
    if (auto* factory = dynamic_cast<WindowViewFactory*>(GraphViewFactory::current()))
        factory->videoViews().showVideoStream(window);
}

void WindowVideoViews::watchGraphWindow(RhiMdiParentWindow* window)
{
    m_watched.erase(std::remove_if(m_watched.begin(), m_watched.end(),
                        [](const QPointer<RhiMdiParentWindow>& w) { return w.isNull(); }),
        m_watched.end());
    if (!window || std::find(m_watched.begin(), m_watched.end(), window) != m_watched.end())
        return;
    m_watched.emplace_back(window);
    // Queued after the window's own connection, so the engine has ticked when this runs.
    QObject::connect(window, &RhiMdiParentWindow::frameSwappedQueued, &m_timer, [this] { drive(); },
        Qt::QueuedConnection);
}

std::vector<std::shared_ptr<WindowVideoSession>> WindowVideoViews::liveSessions()
{
    std::vector<std::shared_ptr<WindowVideoSession>> live;
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (std::shared_ptr<WindowVideoSession> shared = it->second.lock()) {
            live.push_back(std::move(shared));
            ++it;
        } else {
            it = m_sessions.erase(it);
        }
    }
    return live;
}

void WindowVideoViews::drive()
{
    const std::vector<std::shared_ptr<WindowVideoSession>> live = liveSessions();
    if (live.empty()) {
        m_timer.stop();
        m_ownDecoders.reset();
        return;
    }
    AppEngine* engine = m_engine ? m_engine : AppEngine::current();
    // The decoder keeps the frames around the position the user browses while the engine waits
    // (neither plays nor records); leaving the waiting state releases them.
    decoderManager()->setBrowseCacheEnabled(engine && engine->implementation() && engine->isIdle());
    FileSession* playing = engine ? playingSession(*engine) : nullptr;
    for (const std::shared_ptr<WindowVideoSession>& session : live) {
        VideoPlayerRhi& player = session->player();
        VideoViewRhi* view = session->view();
        if (&session->handle() != playing) {
            if (player.isPlaying(false)) {
                if (view)
                    view->setPlaying(false);
                player.stop(true);
            }
            session->pollCursor();
            continue;
        }
        // The clock holds at the cursor until the engine first moves it, then runs on from each
        // new cursor position; while the cursor stands still for longer than a few engine ticks
        // (the audio starting or stalling) the clock holds where it is, so that the picture never
        // runs ahead of the sound.
        const int32_t cursor = session->playbackCursor();
        if (!player.isPlaying(false)) {
            if (view)
                view->setPlaying(true);
            player.beforeStart();
            player.start(true);
            player.setClock(player.currentTime(), 0.0);
            m_anchoredCursor = cursor;
            m_clockHeld = true;
        } else if (cursor != m_anchoredCursor) {
            m_anchoredCursor = cursor;
            m_sinceAnchor.restart();
            m_clockHeld = false;
            const double seconds = std::max(cursor, 0) * session->secondsPerFrame();
            // A seek forward: the view seeks instead of decoding its way there (the clock itself
            // reports jumps back).
            if (view && seconds > player.currentTime() + kForwardJumpSeconds)
                view->onClockJump(seconds);
            player.setClock(seconds, 1.0);
        } else if (!m_clockHeld && m_sinceAnchor.elapsed() > kStallMs) {
            m_clockHeld = true;
            player.setClock(player.currentTime(), 0.0);
        }
        session->pollCursor();
    }
}
