/*
 * Connects the export dialogs, captures and export profiles to the main window and its active
 * document. One host lives for the whole run; installFor gives it a window and registers it and
 * its profile source with the interfaces through which exports reach the program. Questions about
 * the document start at activeSession, and targetOf turns the session into an export target that
 * is kept for later calls. Without a window, engine or document the methods answer with an empty
 * or default value. The export options are members of the host, so captures read the same objects
 * that the settings profile registers.
 */
#include "App/Export/AppExportHost.h"

#include "App/Export/AppExportProfileSource.h"
#include "App/Export/AppRemoteCapture.h"
#include "App/Export/AppViewVideoDocument.h"
#include "App/Profiles/AppProfileProxies.h"
#include "App/Profiles/AppScreenshotProfiles.h"
#include "App/Views/Analysis/SynchronousWindowAnalysis.h"
#include "Core/Files/Paths.h"
#include "Core/Files/Processes.h"
#include "Dialogs/Export/Audio/ExportAudioDialog.h"
#include "Dialogs/Export/Base/SessionExportTarget.h"
#include "Dialogs/Export/Capture/WindowCapture.h"
#include "Dialogs/Export/Capture/WindowCaptureScope.h"
#include "Dialogs/Export/Image/ExportImageDialog.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Dialogs/Export/Video/ExportVideoDialog.h"
#include "Dialogs/Export/ViewVideo/ViewVideoExporter.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/WindowTable/WindowTable.h"
#include "Profiles/HotkeyTable.h"
#include "Profiles/Profile.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/View/VideoViewBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>

namespace {

// Null until installFor is called; cleared again by the destructor of the host it points to.
AppExportHost* g_current = nullptr;

// The screenshot hotkey, wherever the keyboard focus is: the key press goes to the main window's
// onScreenshotHotkey and no further.
class ScreenshotHotkeyFilter : public QObject {
public:
    explicit ScreenshotHotkeyFilter(AppExportHost& host)
        : m_host(host)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The hotkey is read again at each key press, so a changed setting works without
        // installing the filter anew.
        const QKeySequence hotkey(
            QString::fromStdString(HotkeyTable::getHotkeyString(HotkeyTable::kScreenshotHotkey)),
            QKeySequence::PortableText);
        MainWindow* window = m_host.window();
        // Only a hotkey of one key combination can match, since a single press is compared; a
        // sequence such as "Ctrl+K, Ctrl+S" has a count of 2 and is passed over. Ignoring
        // auto-repeat means that holding the keys down takes one screenshot and not a series.
        if (!window || key->isAutoRepeat() || hotkey.isEmpty() || hotkey.count() != 1
            || hotkey[0] != key->keyCombination())
            return QObject::eventFilter(watched, event);
        window->onScreenshotHotkey();
        return true;
    }

private:
    AppExportHost& m_host;
};

} // namespace

AppExportHost::AppExportHost()
    : m_profileSource(std::make_unique<AppExportProfileSource>(*this))
    , m_remoteCapture(std::make_unique<AppRemoteCapture>(*this))
{
}

// Takes the host out of the interfaces before its members go, so that none is left pointing to the
// host or to the profile source it owns. A host that is not the current one leaves the
// registrations alone.
AppExportHost::~AppExportHost()
{
    if (g_current == this) {
        g_current = nullptr;
        MainWindowExportHost::install(nullptr);
        ExportHost::install(nullptr);
        ImageExportHost::install(nullptr);
        ExportProfileSource::install(nullptr);
    }
}

AppExportHost& AppExportHost::programHost()
{
    // Made at the first call and kept until the program ends, so the option objects exist, and
    // their addresses stay valid, even before a main window is there.
    static AppExportHost host;
    return host;
}

std::vector<LoadableFromXML*> AppExportHost::settingsParts()
{
    // The pointers refer to members of the host; the caller must not delete them.
    AppExportHost& host = programHost();
    return { &host.m_image, &host.m_data, &host.m_audio, &host.m_video, &host.m_project };
}

void AppExportHost::registerSettingsParts(Profile& document)
{
    for (LoadableFromXML* part : settingsParts())
        document.addElement(part);
}

Options::ProjectArchiveExportOptions& AppExportHost::projectArchiveExportOptions()
{
    return programHost().m_project;
}

Options::ExportDataOptions& AppExportHost::dataExportOptions()
{
    return programHost().m_data;
}

// May be called again for another window: the same host is pointed at it and the registrations are
// repeated. The window is stored before the host is registered, so whoever reaches the host
// through an interface finds the window set.
AppExportHost& AppExportHost::installFor(MainWindow& window)
{
    AppExportHost& host = programHost();
    host.m_window = &window;
    g_current = &host;
    MainWindowExportHost::install(&host);
    ExportHost::install(&host);
    ImageExportHost::install(&host);
    ExportProfileSource::install(host.m_profileSource.get());
    AppProfileProxies::instance().setMainWindow(&window);
    // The filter is made once and only when an application object exists to install it on. It asks
    // the host for the window at each key press, so a change of window needs no new filter.
    if (!host.m_hotkeyFilter && qApp) {
        host.m_hotkeyFilter = std::make_unique<ScreenshotHotkeyFilter>(host);
        qApp->installEventFilter(host.m_hotkeyFilter.get());
    }
    return host;
}

AppExportHost* AppExportHost::current()
{
    return g_current;
}

MainWindow* AppExportHost::window() const
{
    return m_window;
}

SessionHandle* AppExportHost::activeSession() const
{
    if (!m_window)
        return nullptr;
    AppEngine* engine = AppEngine::current();
    DocumentView* view = m_window->activeView();
    // A session counts as active only when its view listener exists. exportArea and
    // solveWindowSizeForViews rely on this and use viewListener() without testing it.
    if (!engine || !engine->hasActiveSession() || !view || !view->session().viewListener())
        return nullptr;
    return &view->session();
}

SessionExportTarget* AppExportHost::targetOf(SessionHandle* session) const
{
    if (!session)
        return nullptr;
    // A session seen for the first time gets an empty entry here, which is filled just below.
    // Later calls return the same target.
    std::unique_ptr<SessionExportTarget>& target = m_targets[session];
    // A handle made at the address of a closed one gets a view of its own.
    if (!target || &target->window() != session)
        target = std::make_unique<SessionExportTarget>(*session);
    return target.get();
}

// Applies only to source mode 1 with an active session. The area is requested with its overlay on,
// and the overlay is hidden right after, so the choice is set without staying visible.
void AppExportHost::prepareExportArea()
{
    if (m_image.sourceMode != 1 || !activeSession())
        return;
    // An empty choice leaves no earlier area behind.
    if (exportArea(m_image.sourceWindows, true).isValid())
        hideExportOverlay();
    else
        clearExportArea();
}

// MainWindowExportHost.

void AppExportHost::showAudioExportDialog()
{
    ExportAudioDialog::showDialog();
}

void AppExportHost::showVideoExportDialog()
{
    ExportVideoDialog::showDialog();
}

void AppExportHost::showImageExportDialog(bool videoMode)
{
    ExportImageDialog::showDialog(videoMode);
}

bool AppExportHost::outputReady(bool video)
{
    SessionExportTarget* target = targetOf(activeSession());
    if (!target)
        return false;
    // Pictures use the file names that the image options themselves inherit; view videos use the
    // separate set in videoOutput.
    const ExportFileNames& names = video ? m_image.videoOutput : static_cast<const ExportFileNames&>(m_image);
    const ExportFileNames::ExportContext context(target);
    // The folder is prepared only once the names are complete, so an unfinished setting never gets
    // that far.
    return names.isComplete() && names.prepareExportFolder(context);
}

bool AppExportHost::captureImage(QWidget* target, bool allowCursor, QString& report, QString& reason)
{
    if (!m_window)
        return false;
    WindowCaptureScope scope;
    scope.mainWindow = m_window;
    scope.host = this;
    scope.options = &m_image;
    // A picture of the views shows their spectrogram whole.
    SynchronousWindowAnalysis synchronous(!target || target == m_window ? activeSession() : nullptr);
    // No target, or the main window as target, means a picture of the views. Just then the active
    // session is given to the synchronous analysis above; for any other widget it gets null and
    // the export area stays untouched.
    if (!target || target == m_window) {
        prepareExportArea();
        // Settling follows the choice of the area and comes before the capture. The object lives
        // until the method returns, so it also covers the capture itself.
        synchronous.settle();
    }
    return WindowCapture::captureAndSaveImage(scope, target, m_image, allowCursor, report, &reason);
}

QString AppExportHost::videoOutputPath()
{
    SessionExportTarget* target = targetOf(activeSession());
    if (!target)
        return {};
    const ExportFileNames::ExportContext context(target);
    // Whatever suffix the name settings produce, the path ends in mp4.
    return IO::replaceSuffix(m_image.videoOutput.buildFilePath(context), QStringLiteral("mp4"));
}

bool AppExportHost::runViewVideoExport(const QString& path, bool& cancelled, QString& reason)
{
    // Set before the early return, so the caller never reads an old value; reason, in contrast, is
    // left unchanged when there is no session or window.
    cancelled = false;
    SessionHandle* session = activeSession();
    if (!session || !m_window)
        return false;
    FileProgressDialog progress(FileProgressDialog::GenerateVideo, m_window);
    AppViewVideoDocument document(*this, *session);
    ViewVideoExporter exporter(&document, &m_image);
    const bool written = exporter.exportVideo(path, &progress);
    // A video that was written counts as a success even if the user pressed cancel at the last
    // moment; only an unwritten one can be reported as cancelled.
    cancelled = !written && progress.isCancelled();
    reason = written ? QString() : progress.failureReason();
    return written;
}

void AppExportHost::writeExportProfileFor(const QString& exportedFile)
{
    ExportProfileWriter::writeExportProfile(exportedFile);
}

bool AppExportHost::openScreenshotProfile(const QString& path)
{
    return AppScreenshotProfiles::openScreenshotProfile(path);
}

// ExportHost.

ExportTarget* AppExportHost::activeTarget()
{
    return targetOf(activeSession());
}

ExportTarget* AppExportHost::targetFor(FileSession* session)
{
    auto* handle = dynamic_cast<SessionHandle*>(session);
    // Unlike targetOf, this only looks up and never makes a target. A session of another type
    // gives a null handle, which is not found because targetOf never stores a null key.
    const auto found = m_targets.find(handle);
    if (found == m_targets.end() || !found->second || &found->second->window() != handle)
        return nullptr;
    return found->second.get();
}

bool AppExportHost::isShuttingDown() const
{
    // Having no main window counts as shutting down.
    return !m_window || m_window->isClosing();
}

QWidget* AppExportHost::mainWindow()
{
    return m_window;
}

VideoExportTarget* AppExportHost::videoTargetFor(ExportTarget* target)
{
    // The targets handed out are the documents' own, which carry their video track.
    return dynamic_cast<SessionExportTarget*>(target);
}

double AppExportHost::playbackSpeed() const
{
    AppEngine* engine = AppEngine::current();
    // Without an engine the speed is the normal 1.0.
    return engine ? engine->getOptions().playbackSpeed : 1.0;
}

void AppExportHost::setShowExportedFilesInExplorer(bool show)
{
    // The choice is kept in the engine's options; without an engine it is dropped.
    if (AppEngine* engine = AppEngine::current())
        engine->getOptions().showExportedFilesInExplorer = show;
}

void AppExportHost::revealFile(const QString& path)
{
    IO::revealInFinder(path);
}

// ImageExportHost.

QSize AppExportHost::windowFrameSize(bool includeMenu) const
{
    if (!m_window)
        return {};
    return windowFrameGeometry(m_window, includeMenu, nullptr, nullptr).size();
}

double AppExportHost::devicePixelRatio() const
{
    return m_window ? m_window->devicePixelRatioF() : 1.0;
}

void AppExportHost::setWindowFrameSize(const QSize& size, bool includeMenu)
{
    if (!m_window || size.isEmpty())
        return;
    QRect frame;
    QRect strip;
    windowFrameGeometry(m_window, includeMenu, &frame, &strip);
    // The wanted size is that of the whole frame, while resize takes the size without decoration.
    // With a frame of 1220x840 around a window of 1200x800 the decoration is 20x40; with a strip
    // 24 high, a wanted 1920x1080 becomes a resize to 1900x1016.
    const QSize decoration = frame.size() - m_window->size();
    m_window->resize(size - decoration - QSize(0, strip.height()));
    // Moving to the corner of the screen's usable area gives the new size the most room.
    if (QScreen* screen = m_window->screen())
        m_window->move(screen->availableGeometry().topLeft());
}

QSize AppExportHost::mainWindowSize() const
{
    return m_window ? m_window->size() : QSize();
}

void AppExportHost::resizeMainWindow(const QSize& size)
{
    if (m_window)
        m_window->resize(size);
}

bool AppExportHost::hasViews() const
{
    return activeSession() != nullptr;
}

QRect AppExportHost::exportArea(uint32_t views, bool showOverlay)
{
    SessionHandle* session = activeSession();
    QRect area;
    // Without a session the rectangle stays default-made and so invalid, which prepareExportArea
    // treats like an empty choice.
    if (session)
        session->viewListener()->selectedViewsRect(views, area, showOverlay);
    return area;
}

bool AppExportHost::solveWindowSizeForViews(
    uint32_t views, const QSize& target, const QSize& window, QSize& out)
{
    SessionHandle* session = activeSession();
    int width = 0;
    int height = 0;
    // When no size can be found, out keeps its earlier value, so callers must look at the result
    // first.
    if (!session
        || !session->viewListener()->solveWindowSizeForSelectedViews(
            views, target.width(), target.height(), window.width(), window.height(), width, height))
        return false;
    out = QSize(width, height);
    return true;
}

void AppExportHost::clearExportArea()
{
    if (RhiMdiParentWindow* render = renderWindow())
        render->clearExportArea();
}

void AppExportHost::hideExportOverlay()
{
    if (RhiMdiParentWindow* render = renderWindow())
        render->hideExportArea();
}

void AppExportHost::setVowelChartHighlight(bool on)
{
    if (m_window)
        m_window->setVowelChartCaptureMark(on);
}

void AppExportHost::refreshActionStates()
{
    if (m_window)
        m_window->updateActions();
}

QList<QAction*> AppExportHost::viewActions(int viewId) const
{
    QList<QAction*> actions;
    if (!m_window)
        return actions;
    // The actions come in the order of the window table; command ids for which the window has no
    // action are left out.
    for (int id : WindowTable::getWindowCommands(viewId))
        if (QAction* action = m_window->getAction(id))
            actions.append(action);
    return actions;
}

QString AppExportHost::viewName(int viewId) const
{
    return WindowTable::getWindowName(viewId);
}

void AppExportHost::watchAreaChanges(QObject* receiver, const std::function<void()>& changed)
{
    if (!m_window)
        return;
    // The receiver is also the context of the connections below, so those end when it is
    // destroyed. Each lambda holds its own copy of the callback, which may therefore be a
    // temporary.
    m_window->connectVowelChartVisibility(receiver, changed);
    // Only the render window present at this moment is watched; without one, the vowel chart's
    // visibility is the sole trigger.
    if (RhiMdiParentWindow* render = renderWindow()) {
        QObject::connect(render, &QWindow::widthChanged, receiver, [changed](int) { changed(); });
        QObject::connect(render, &QWindow::heightChanged, receiver, [changed](int) { changed(); });
    }
}

void AppExportHost::exportImage(bool allowCursor)
{
    // Goes through the main window's own export method instead of calling captureImage directly,
    // as exportViewVideo below does for videos.
    if (m_window)
        m_window->exportImage(allowCursor);
}

void AppExportHost::exportViewVideo()
{
    if (m_window)
        m_window->exportVideo();
}

// CaptureHost.

QWidget* AppExportHost::mainWindow() const
{
    // The const overload belongs to CaptureHost; the one without const serves ExportHost.
    return m_window;
}

ExportDocument* AppExportHost::activeDocument() const
{
    return targetOf(activeSession());
}

RhiMdiParentWindow* AppExportHost::renderWindow() const
{
    // Null when there is no window or no document panes, so callers such as clearExportArea test
    // the result.
    DocumentPanes* panes = m_window ? m_window->documentPanes() : nullptr;
    return panes ? panes->graphWindow() : nullptr;
}

QWidget* AppExportHost::vowelChartPanel() const
{
    return m_window ? m_window->vowelChartView() : nullptr;
}

QImage AppExportHost::videoViewFrame() const
{
    SessionHandle* session = activeSession();
    // Each step may be missing: a session without a video view gives a null image.
    MainView* view = session ? session->viewListener() : nullptr;
    VideoViewBase* video = view ? view->videoView() : nullptr;
    // Decoded afresh from its file, the part of the frame the view shows.
    return video ? video->grabFrame(true) : QImage();
}

void AppExportHost::activateMainWindow()
{
    if (!m_window)
        return;
    // raise puts the window in front of others, and activateWindow asks for the keyboard focus;
    // neither does the other's work.
    m_window->raise();
    m_window->activateWindow();
}

bool AppExportHost::showExportedFilesInExplorer() const
{
    AppEngine* engine = AppEngine::current();
    // Without an engine the answer is false, so exported files are not shown.
    return engine && engine->getOptions().showExportedFilesInExplorer;
}
