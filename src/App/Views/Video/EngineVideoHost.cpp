/*
 * Answers the video overlays' questions from the engine's active session and its options, and
 * turns their actions into engine calls. Nothing is cached: each call looks up the active session
 * or the option set again, so a change of window or setting shows at the next read. Positions,
 * sizes and frame numbers are brought into the range and units of the receiving side on the way
 * through.
 */
#include "App/Views/Video/EngineVideoHost.h"

#include "Engine/AppEngineStates/PlaybackFile.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/MainApp.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <algorithm>
#include <cmath>

EngineVideoHost::EngineVideoHost(AppEngine& engine)
    : m_engine(engine)
{
}

bool EngineVideoHost::transport(Transport& out)
{
    FileSession* session = m_engine.hasActiveSession() ? m_engine.getActiveSession() : nullptr;
    // Without an active session the result is false and out keeps what the caller had in it.
    if (!session)
        return false;
    AppEngineImplementation* impl = m_engine.implementation();
    out = Transport();
    // Playing means that the engine is in its playback state and that this state plays the active
    // session; while another document plays, the active one reports as stopped.
    out.playing = impl && impl->playbackState() && impl->currentState() == impl->playbackState()
        && impl->playbackState()->session() == session;
    out.previewAvailable = m_engine.canToggleLivePreview();
    out.previewing = m_engine.isLivePreviewShownIn(*session);
    out.secondsPerFrame = session->frameDuration();
    // A negative cursor is reported as frame 0.
    out.cursorFrame = std::max<int32_t>(session->playbackCursor(), 0);
    out.lengthFrames = session->endFrame();
    // With 100 frames the last one is 99; an empty document gives 0 rather than -1.
    out.lastFrame = std::max<int64_t>(out.lengthFrames - 1, 0);
    const FrameRange selection = session->selection();
    if (!selection.isEmpty()) {
        out.selectionFirst = selection.start;
        // The selection's end is exclusive while the transport's last frame is inclusive: 10 to 20
        // is reported as 10 to 19. Without a selection both fields keep the defaults of a fresh
        // Transport.
        out.selectionLast = selection.end - 1;
    }
    out.playbackSpeed = m_engine.getOptions().playbackSpeed;
    out.hasVideo = session->hasVideo();
    return true;
}

bool EngineVideoHost::isCurrentSession(RhiPaneSession* session)
{
    auto* handle = m_engine.hasActiveSession() ? dynamic_cast<SessionHandle*>(m_engine.getActiveSession()) : nullptr;
    MainView* view = handle ? handle->viewListener() : nullptr;
    MultiRhiWindow* pane = view ? view->multiWindow() : nullptr;
    // The pane sessions are compared, not the document sessions, so a window without a view or a
    // pane is never the current one.
    return session && pane && pane->session() == session;
}

void EngineVideoHost::setCursorFrame(int64_t frame, bool interactive)
{
    FileSession* session = m_engine.hasActiveSession() ? m_engine.getActiveSession() : nullptr;
    if (!session)
        return;
    // The end frame itself is allowed, one past the last frame: in a document of 100 frames, 250
    // becomes 100 and -5 becomes 0. The inner maximum keeps the upper bound from falling below the
    // lower, which std::clamp requires.
    const int64_t clamped = std::clamp<int64_t>(frame, 0, std::max<int32_t>(session->endFrame(), 0));
    // A scrub on the control bar moves the cursor as a drag on the time ruler does: the video
    // follows with fast seeks until the final, exact one.
    m_engine.setCursorPosition(int32_t(clamped), false, false, interactive);
    m_engine.notifyCursorMoved();
}

void EngineVideoHost::togglePlay()
{
    m_engine.onPlayCommand(true);
}

void EngineVideoHost::togglePreview()
{
    m_engine.toggleLivePreview();
}

bool EngineVideoHost::showVideoMenu(int kind, QPoint posPx, RhiChildWindow* videoView)
{
    MainApp* app = m_engine.getMainApp();
    MultiRhiWindow* pane = videoView ? videoView->pane() : nullptr;
    RhiMdiParentWindow* window = pane ? pane->window() : nullptr;
    // False tells the caller that no menu was opened, either for want of an application object or
    // because the view has no window.
    if (!app || !window)
        return false;
    // The position comes in device pixels while mapToGlobal works in logical ones: at a ratio of
    // 2, (301, 80) becomes (151, 40). A ratio that is not positive counts as 1, which avoids
    // dividing by zero.
    const double ratio = window->devicePixelRatio() > 0.0 ? window->devicePixelRatio() : 1.0;
    const QPoint local(int(std::lround(posPx.x() / ratio)), int(std::lround(posPx.y() / ratio)));
    app->popupContextMenu(kind, window->mapToGlobal(local), videoView, 0);
    return true;
}

int EngineVideoHost::videoPlacement()
{
    return m_engine.getOptions().windowLayout.videoPlacement;
}

void EngineVideoHost::setVideoPlacement(int placement)
{
    Options::KalventGraphOptions& options = m_engine.getOptions();
    // Stored before the update request and the notification, so that whatever they set off already
    // reads the new placement.
    options.windowLayout.videoPlacement = placement;
    m_engine.requestUpdate(3, false);
    options.notifyOptionsChanged(nullptr);
}

QSizeF EngineVideoHost::storedFloatingVideoSize()
{
    const Options::WindowLayout& layout = m_engine.getOptions().windowLayout;
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    // One unusable side discards both, and 0 by 0 stands for no stored size.
    if (!(layout.videoOverlayWidth > 0.0) || !(layout.videoOverlayHeight > 0.0))
        return QSizeF(0.0, 0.0);
    return QSizeF(layout.videoOverlayWidth, layout.videoOverlayHeight);
}

void EngineVideoHost::storeFloatingVideoSize(QSizeF size)
{
    // In the settings, so that the next run opens the frame at the user's size.
    Options::WindowLayout& layout = m_engine.getOptions().windowLayout;
    // Written without a check; a size with a side that is not positive is read back as no stored
    // size.
    layout.videoOverlayWidth = size.width();
    layout.videoOverlayHeight = size.height();
}

bool EngineVideoHost::useVideo()
{
    return m_engine.getOptions().getUseVideo();
}

bool EngineVideoHost::cursorInfoOn()
{
    return m_engine.getOptions().analyzerDisplayType().writeCursorInfo;
}
