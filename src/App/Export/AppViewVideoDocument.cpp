/*
 * Lets a view video export step through one session: the cursor is moved to a frame, the views and
 * the video are brought to it, and a picture is captured through the host. Cursor, length, rates
 * and sound come from the session, while window, export area and stored options come from the
 * host. setExportUpdates holds the synchronous analysis that setPlaybackCursor and
 * captureExportImage settle, so it has to be on before the stepping starts if those pictures are
 * to wait for the analysis. Host and session are held by reference and must outlive the object.
 */
#include "App/Export/AppViewVideoDocument.h"

#include "App/Export/AppExportHost.h"
#include "App/Views/Analysis/SynchronousWindowAnalysis.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowViewSession.h"
#include "AudioFiles/Store/FileManager.h"
#include "Dialogs/Export/Base/SessionExportTarget.h"
#include "Dialogs/Export/Capture/WindowCapture.h"
#include "Dialogs/Export/Capture/WindowCaptureScope.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/View/VideoViewBase.h"

#include <QCoreApplication>

#include <algorithm>

AppViewVideoDocument::AppViewVideoDocument(AppExportHost& host, SessionHandle& session)
    : m_host(host)
    , m_session(session)
{
}

AppViewVideoDocument::~AppViewVideoDocument() = default;

void AppViewVideoDocument::setExportUpdates(bool on)
{
    if (!on) {
        m_synchronous.reset();
        return;
    }
    // Turning updates on twice keeps the first object, so the analysis is not set up anew; turning
    // them off destroys it.
    if (!m_synchronous)
        m_synchronous = std::make_unique<SynchronousWindowAnalysis>(&m_session, true);
}

bool AppViewVideoDocument::hasView() const
{
    return m_session.viewListener() != nullptr;
}

const ExportDocument* AppViewVideoDocument::exportDocument() const
{
    // This is the host's active document, not one looked up from m_session; the two agree only
    // while m_session is the active one.
    return m_host.activeDocument();
}

int32_t AppViewVideoDocument::length() const
{
    return m_session.constFileManager().getEndFrame();
}

int32_t AppViewVideoDocument::sampleRate() const
{
    return m_session.sampleRate();
}

double AppViewVideoDocument::secondsPerFrame() const
{
    return m_session.frameDuration();
}

double AppViewVideoDocument::videoFrameRate() const
{
    return SessionExportTarget::documentVideoFrameRate(m_session);
}

VideoViewBase* AppViewVideoDocument::videoView() const
{
    MainView* view = m_session.viewListener();
    return view ? view->videoView() : nullptr;
}

WindowViewSession* AppViewVideoDocument::views() const
{
    auto* factory = dynamic_cast<WindowViewFactory*>(GraphViewFactory::current());
    // Null when the current factory is not a WindowViewFactory, so callers check the result before
    // use.
    return factory ? factory->existingSession(m_session) : nullptr;
}

void AppViewVideoDocument::setVideoExportMode(bool on)
{
    if (VideoViewBase* view = videoView())
        view->setExportMode(on);
}

void AppViewVideoDocument::setReticuleSyncMode(int mode)
{
    if (WindowViewSession* found = views())
        found->freqViewModelInput().setReticuleSyncMode(mode);
}

// Without a video view there is no frame to wait for, and the result is true at once. The seek
// time is the cursor in seconds, never below 0: cursor 22050 at 1/44100 second per frame seeks to
// 0.5.
bool AppViewVideoDocument::waitForSeekFrame(int timeoutMs)
{
    VideoViewBase* view = videoView();
    if (!view)
        return true;
    // The video player hears of the cursor only at its next poll: the view is sent to the
    // cursor's frame here, so that the wait is for that frame and not for the one shown before.
    view->seekExact(std::max(m_session.frameDuration() * double(m_session.playbackCursor()), 0.0));
    return view->collectSeekFrame(timeoutMs);
}

double AppViewVideoDocument::playbackSpeed() const
{
    return m_host.playbackSpeed();
}

void AppViewVideoDocument::beginKeepAwake()
{
    if (AppEngine* engine = AppEngine::current())
        engine->beginVideoExport();
}

void AppViewVideoDocument::endKeepAwake()
{
    if (AppEngine* engine = AppEngine::current())
        engine->endVideoExport();
}

void AppViewVideoDocument::stopRecordingAndPlayback()
{
    if (AppEngine* engine = AppEngine::current())
        engine->stopRecordingAndPlayback(false);
}

int32_t AppViewVideoDocument::playbackCursor() const
{
    return m_session.playbackCursor();
}

void AppViewVideoDocument::setPlaybackCursor(int32_t frame)
{
    m_session.setPlaybackCursor(frame, false);
    // The engine does not play: the spectrogram takes the cursor as a playing document's does.
    if (WindowViewSession* found = views())
        found->followCursor();
    if (AppEngine* engine = AppEngine::current())
        engine->updateViews();
    // Settling comes after the cursor and the views have moved; done earlier, it would cover the
    // position before the move.
    if (m_synchronous)
        m_synchronous->settle();
    // Delivers the events queued by the move before the caller goes on. Other handlers can run
    // inside this call, so the caller must be ready for state that changes across it.
    QCoreApplication::processEvents();
}

void AppViewVideoDocument::clearVowelChartHighlight()
{
    m_host.setVowelChartHighlight(false);
}

void AppViewVideoDocument::hideExportOverlay()
{
    m_host.hideExportOverlay();
}

QImage AppViewVideoDocument::captureExportImage(const Options::ImageExportOptions& options)
{
    if (m_synchronous)
        m_synchronous->settle();
    WindowCaptureScope scope;
    scope.mainWindow = m_host.mainWindow();
    scope.host = &m_host;
    // The scope points to the host's stored options, while the capture call below also gets the
    // options passed in by the caller.
    scope.options = &m_host.imageOptions();
    m_host.prepareExportArea();
    return WindowCapture::captureExportImage(scope, options);
}

bool AppViewVideoDocument::renderWhatYouHearWav(
    const FrameRange& range, const std::string& path, MediaProgressListener* listener)
{
    // The call needs somewhere to put the frame count and the rate; both are dropped, and only its
    // success is returned.
    int frames = 0;
    int rate = 0;
    return m_session.renderWhatYouHearWav(range, path, frames, rate, listener);
}
