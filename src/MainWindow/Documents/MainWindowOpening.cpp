// The main window's ways of opening documents: New, Open, Open Project, dropped files, the
// recent-file list, and the opening core they all end in.
#include "MainWindow/Window/MainWindow.h"

#include "AudioFiles/Types/AudioFileTypes.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindowExportHost.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/LoggedWarnings.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Both suffixes are compared without the dot and regardless of case, so "a.TQSHOT" matches too.
const QString screenshotProfileSuffix = QStringLiteral("tqshot");
const QString settingsProfileSuffix = QStringLiteral("tqxp");

// Sets a flag for its lifetime, so that an exception cannot leave it set.
class FlagScope {
public:
    // The flag ends as false whatever it was before, so a second scope on the same flag would
    // clear it for the outer one as well.
    explicit FlagScope(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~FlagScope() { m_flag = false; }
    // A copy would clear the flag when it died, while the original still stood for a running
    // opening.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

bool MainWindow::openFile(const QString& path, int index, int count)
{
    return openFile(path, QString(), index, count);
}

// Profiles are handed on before the opening begins, since they make no document window. For other
// files true means that the document is open at the end, which includes one that was already
// shown. The two numbers have no effect here.
bool MainWindow::openFile(const QString& givenPath, const QString& companionAudio, int, int)
{
    if (m_closing)
        return false;
    // A project is a folder and may arrive as "Song.tqproj/"; with the slash left on, QFileInfo
    // would see an empty file name and no suffix.
    const QString path = IO::withoutTrailingSlash(givenPath);
    if (QFileInfo(path).suffix().compare(screenshotProfileSuffix, Qt::CaseInsensitive) == 0) {
        MainWindowExportHost* host = MainWindowExportHost::installed();
        if (!host) {
            logWarningQString(QStringLiteral("screenshot profiles cannot be applied in this build: '%1'").arg(path));
            return false;
        }
        return host->openScreenshotProfile(path);
    }
    if (QFileInfo(path).suffix().compare(settingsProfileSuffix, Qt::CaseInsensitive) == 0)
        return openSettingsProfile(path);
    // Declared first, so that it runs once the opening flag is cleared.
    const auto closeWhenOpened = qScopeGuard([this] { closeIfAskedWhileOpening(); });
    // While this is set, closeEvent puts off a close and only notes that it was asked for.
    const FlagScope opening(m_opening);
    if (!QFileInfo::exists(path))
        return false;
    // A file that already has a window is not loaded a second time.
    if (SessionHandle* shown = sessionShowing(path)) {
        if (AppEngine* e = engine())
            e->findSession(shown->windowId());
        return true;
    }
    DocumentView* view = newView(false, IO::fileName(path), nullptr);
    bool result = false;
    if (view) {
        // Under remote control the reasons that the store gives go to the log, as the failure does.
        std::optional<LoggedWarnings> logged;
        if (m_services.remoteControlOn())
            logged.emplace();
        const bool loaded = loadIntoView(*view, path, companionAudio);
        // Ended before the result is handled, so that it covers the loading alone.
        logged.reset();
        if (!loaded) {
            // The view of a failed load is closed either way; only the message is left out once
            // the main window is closing.
            if (!m_closing)
                reportOpenError(path);
            closeView(view);
        } else {
            setCurrentFile(path);
            // Left out while the files of a session are being reopened, so that this step adds no
            // windows of its own then.
            if (!m_reopeningSessionFiles)
                restoreFileViews(view->session());
            // A close that began during the load turns success into false, which also stops a
            // caller's loop over further files.
            result = !m_closing;
        }
        scheduleLayoutRefresh();
        if (AppEngine* e = engine())
            e->requestUpdate(3, false);
    }
    return result;
}

// Brings back the further windows a document had, and their split. The window already open is not
// among the remembered entries: two entries lead to three windows.
void MainWindow::restoreFileViews(SessionHandle& session)
{
    FileSessionImplementation& document = session.document();
    // Held as a copy, because the document's own pending view is used up as the windows are made.
    const FileViewState remembered = document.pendingView();
    if (remembered.views.empty())
        return;
    // Each further window takes the next remembered entry as it is made.
    std::vector<uint32_t> windows { uint32_t(session.windowId()) };
    for (size_t i = 0; i < remembered.views.size(); ++i) {
        const int window = createAnotherView(&session);
        if (window < 0)
            break;
        windows.push_back(uint32_t(window));
    }
    // Also reached when a window could not be made, so that leftover entries do not pass to a
    // window the user opens later.
    document.clearPendingView();
    AppEngine* e = engine();
    if (!e || !m_panes)
        return;
    if (remembered.tiling != 0 && windows.size() >= 2) {
        // The first two windows go back to the panes they stood in: the remembered pane numbers
        // count in the order of the tiling mode.
        const bool swapped = remembered.pane == 1;
        // With windows 5 and 6 and a remembered pane of 1, the order becomes 6, 5 and the last
        // argument 1, which is the place of window 5 in that order.
        const std::vector<uint32_t> order { windows[swapped ? 1 : 0], windows[swapped ? 0 : 1] };
        m_panes->tiling().applyTiling(int(remembered.tiling), order, swapped ? 1 : 0);
    }
    // Each window made above became the active one in turn, so the first has to be brought back to
    // the front.
    m_panes->tiling().activateWindow(windows.front());
    e->findSession(int(windows.front()));
    refreshLayout();
    e->requestUpdate(3, false);
}

void MainWindow::closeIfAskedWhileOpening()
{
    // If an opening is still running, the request is kept for the end of that one.
    if (m_opening || !m_closeAskedWhileOpening)
        return;
    m_closeAskedWhileOpening = false;
    // From the event loop, once the caller of the opening has gone on.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the window may have been hidden or begun to close before the timer
        // fired.
        if (isVisible() && !m_closing)
            close();
    });
}

bool MainWindow::loadIntoView(DocumentView& view, const QString& path, const QString& companionAudio)
{
    const WaitCursor wait;
    const std::string file = QDir::fromNativeSeparators(path).toStdString();
    // Projects are told apart first, since they are folders and need a loader of their own.
    if (SessionHandle::isProjectFolder(file))
        return view.session().openProject(file, nullptr);
    // Only logged: the main file is opened all the same, without the companion.
    if (!companionAudio.isEmpty())
        logWarningQString(QStringLiteral("the companion audio '%1' is not opened with '%2'").arg(companionAudio, path));
    return view.session().openFile(file, nullptr);
}

void MainWindow::reportOpenError(const QString& path)
{
    if (m_services.remoteControlOn()) {
        logErrorQString(QStringLiteral("Could not open the file: %1").arg(path));
        return;
    }
    m_prompts.showWarning(this, tr("Open Error"), tr("Could not open the file: %1").arg(path));
}

// Opens the chosen files in turn and stops at the first that fails; those opened before it stay
// open.
void MainWindow::showOpenDialog(const QString& startFolder)
{
    const QString filter = tr("Audio Files (") + AudioFileTypes::openFileFilter() + QStringLiteral(" *.tqproj *.")
        + screenshotProfileSuffix + QStringLiteral(")") + QStringLiteral(";;") + tr("Tonaspect Project (*.tqproj)")
        + QStringLiteral(";;") + tr("Screenshot Profile (*.%1)").arg(screenshotProfileSuffix);
    QString folder;
    const QStringList chosen = m_prompts.askOpenFiles(this, tr("Open Audio or Video File"), startFolder, filter, folder);
    if (chosen.isEmpty())
        return;
    const WaitCursor wait;
    const int count = static_cast<int>(chosen.size());
    for (int i = 0; i < count; ++i) {
        const QString path = IO::withoutTrailingSlash(chosen.at(i));
        if (!openFile(path, i + 1, count))
            break;
        // Written after each success, not once at the end: if the second of three files fails,
        // "lastfile" names the first.
        QSettings settings;
        settings.setValue(QStringLiteral("lastpath"), QDir(folder).absolutePath());
        settings.setValue(QStringLiteral("lastfile"), path);
        setWindowFilePath(path);
    }
}

void MainWindow::onFileNew()
{
    newView(true, QString(), nullptr);
}

void MainWindow::onFileOpen()
{
    if (AppEngine* e = engine())
        e->stopRecordingAndPlayback(true);
    showOpenDialog(QSettings().value(QStringLiteral("lastpath")).toString());
}

void MainWindow::onFileOpenProject()
{
    if (AppEngine* e = engine())
        e->stopRecordingAndPlayback(true);
    QSettings settings;
    // Until a project has been opened, the folder of the last audio file serves as the start.
    const QString start = settings.value(QStringLiteral("lastprojectpath"), settings.value(QStringLiteral("lastpath")))
                              .toString();
    const QString chosen = m_prompts.askOpenFile(this, tr("Open Project"), start, tr("Tonaspect Project (*.tqproj)"));
    if (chosen.isEmpty())
        return;
    const QString path = IO::withoutTrailingSlash(chosen);
    // Tested here because openFile would take a folder that is no project for an ordinary file and
    // report only a general failure.
    if (!SessionHandle::isProjectFolder(path.toStdString())) {
        m_prompts.showWarning(this, tr("Open Project"),
            tr("This is not a Tonaspect project (it has no project.xml):\n%1").arg(path));
        return;
    }
    const WaitCursor wait;
    // For "/Music/Song.tqproj" this stores "/Music", so the next dialog starts beside the project
    // and not inside it.
    if (openFile(path, 0, 0))
        settings.setValue(QStringLiteral("lastprojectpath"), QFileInfo(path).absolutePath());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is accepted while dragging; dropEvent later passes over those that are not local
    // files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const WaitCursor wait;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // Gives an order that does not depend on the drag source. It compares plain text, so "10.wav"
    // opens before "2.wav".
    std::sort(paths.begin(), paths.end());
    const int count = static_cast<int>(paths.size());
    for (int i = 0; i < count; ++i) {
        // The first file that does not open ends the batch.
        if (!openFile(paths.at(i), i + 1, count))
            break;
    }
    event->acceptProposedAction();
}

void MainWindow::onFileOpenVideolink()
{
    // With web links switched off the command does nothing.
    if (m_services.webLinksEnabled())
        m_services.openWebLink(*this);
}
