/*
 * Connects one document session to the window tiling, the graph window's input and the save and
 * close questions. A save passes a guard against nested saves, then branches to an audio file or a
 * project folder, settles the path with the user where needed, and writes through the installed
 * dialogs or, without them, directly through the session. Exceptions while writing become a failed
 * result, which is shown or logged. After a successful write the cached title is refreshed, and
 * the main window hears of a new name. The remaining methods pass geometry and view lookups to the
 * session and the container.
 */
#include "MainWindow/Documents/GraphDocumentView.h"

#include "Core/Files/ApplicationFolders.h"
#include "Core/Files/FailureReasons.h"
#include "Core/Files/IOException.h"
#include "Core/Files/Paths.h"
#include "Core/Files/StandardFolders.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/DocumentSaveDialogs.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Views/Graph/Container/TrevalonGraphView.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStringList>

#include <exception>
#include <functional>

GraphDocumentView::GraphDocumentView(SessionHandle& session, DocumentPrompts& prompts, QWidget* dialogParent)
    : m_session(session)
    , m_prompts(prompts)
    , m_dialogParent(dialogParent)
    , m_container(new TrevalonGraphView(&m_host, session))
{
    // title() returns only the cached copy, so it is filled here and again after each successful
    // write.
    updateTitle();
}

GraphDocumentView::~GraphDocumentView()
{
    // The container goes before the session it listens to.
    delete m_container;
}

void GraphDocumentView::updateTitle()
{
    m_title = m_session.windowTitle();
}

bool GraphDocumentView::isModified() const
{
    return m_session.isModified();
}

bool GraphDocumentView::queryClose()
{
    // A save runs its dialogs and its progress window in nested event loops, where a queued close
    // (a remote request, a tab's close button) would delete this window under it.
    if (m_saving) {
        logWarningText("A document that is being saved stays open.");
        return false;
    }
    AppEngine* engine = AppEngine::current();
    // Tested before the modified state, so with this option on even unsaved changes close without
    // a question. The engine's implementation is checked before its options are read.
    if (engine && engine->implementation() && engine->getOptions().closeFilesWithoutConfirmation)
        return true;
    // With a second window on the same session the document stays open, so closing this one loses
    // nothing; only the last window has to ask.
    if (m_session.windowCount() > 1 || !m_session.isModified())
        return true;
    // True here means the window may close, not that a file was written: save also returns true
    // when the user chooses Discard. Cancel or a failed save returns false and keeps the window.
    return save(false, true);
}

namespace {

// An existing file that may not be written, or one in the applications folder.
bool isReadOnlyTarget(const QString& path)
{
    const QFileInfo file(path);
    // The trailing slash limits the match to whole folder names: with a folder /Apps, /Apps/a.wav
    // matches but /Apps2/a.wav does not.
    return (file.exists() && !file.isWritable())
        || path.startsWith(IO::withTrailingSlash(getApplicationsFolder()));
}

Options::KalventGraphOptions* engineOptions()
{
    AppEngine* engine = AppEngine::current();
    // Null without a running engine, so callers must have a fallback of their own.
    return engine && engine->implementation() ? &engine->getOptions() : nullptr;
}

// Where a document without a file is first offered to be saved.
QString defaultSaveFolder()
{
    if (const Options::KalventGraphOptions* options = engineOptions()) {
        const QString folder = QString::fromStdString(options->defaultRecordingFolder);
        // The configured folder may have been deleted or be on a drive that is gone; then the
        // documents folder is offered instead.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return documentsFolder();
}

QString defaultSaveExtension()
{
    const Options::KalventGraphOptions* options = engineOptions();
    return QString::fromStdString(options ? options->getDefaultFileExtension() : std::string("wav"));
}

} // namespace

// The numbers are positions in audioSaveFilters(), so both must change together. The case of the
// suffix is ignored: "OGA" gives 3, while an empty or unknown suffix gives 0, the WAV entry.
int GraphDocumentView::audioSaveFilterIndex(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("flac"))
        return 1;
    if (lower == QLatin1String("mp3"))
        return 2;
    if (lower == QLatin1String("ogg") || lower == QLatin1String("oga"))
        return 3;
    return 0;
}

QStringList GraphDocumentView::audioSaveFilters()
{
    return { tr("Wav - uncompressed (*.wav)"), tr("Flac - lossless compression (*.flac)"),
        tr("MP3 - lossy compression (*.mp3)"), tr("Ogg - lossy compression (*.ogg *.oga)") };
}

bool GraphDocumentView::save(bool saveAs, bool askFirst)
{
    if (m_saving)
        return false;
    // Resets the flag on every way out, including an exception; a flag left set would make the
    // window refuse to close and to save from then on.
    const QScopedValueRollback<bool> saving(m_saving, true);
    return saveDocument(saveAs, askFirst);
}

// Runs with m_saving set by save(). It first collects the reasons for a dialog in needsDialog,
// then asks about the changes, then asks for a path, so a user who discards never sees the file
// dialog.
bool GraphDocumentView::saveDocument(bool saveAs, bool askFirst)
{
    if (m_session.needsProjectToSave())
        return saveAsProject(saveAs, askFirst);
    QString path = m_session.windowFilePath();
    bool needsDialog = saveAs;
    if (path.isEmpty()) {
        // A document without a file gets a suggested path only; needsDialog makes sure nothing is
        // written there before the user has confirmed it.
        path = IO::withTrailingSlash(IO::toForwardSlashes(defaultSaveFolder())) + m_session.displayName();
        needsDialog = true;
    }
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        needsDialog = true;
    // A source in a format that cannot be written gets the default extension, for example clip.xyz
    // becomes clip.wav when that is "wav". This is a different file from the one opened, so the
    // user has to confirm it.
    if (!TrevalonGraphView::isWritableAudioSuffix(file.suffix())) {
        path = IO::replaceSuffix(path, defaultSaveExtension());
        needsDialog = true;
    }
    // Nothing to write: the document has a writable file of its own and no changes. An unmodified
    // document that needs a dialog still goes on, so Save As works on it.
    if (!needsDialog && !m_session.isModified())
        return true;
    if (askFirst) {
        const DocumentPrompts::SaveAnswer answer
            = m_prompts.askSaveChanges(m_dialogParent, m_session.displayName());
        if (answer == DocumentPrompts::SaveAnswer::Cancel)
            return false;
        if (answer == DocumentPrompts::SaveAnswer::Discard)
            return true;
    }
    // Repeats until the user picks a writable target or cancels. path keeps the refused choice, so
    // the next round suggests it again with the filter of its suffix. needsDialog stays true after
    // the break, which tells writeTo that the user chose the name.
    while (needsDialog) {
        const QStringList filters = audioSaveFilters();
        const QString chosen
            = m_prompts.askSavePath(m_dialogParent, tr("Save As"), path, filters.join(QStringLiteral(";;")),
                filters.value(audioSaveFilterIndex(QFileInfo(path).suffix())));
        if (chosen.isEmpty())
            return false;
        path = IO::absoluteFilePath(chosen);
        if (!isReadOnlyTarget(path))
            break;
        DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed();
        if (!dialogs || !dialogs->askForAnotherName(m_dialogParent))
            return false;
    }
    return writeTo(path, needsDialog);
}

bool GraphDocumentView::saveAsProject(bool saveAs, bool askFirst)
{
    const bool isProject = m_session.isProject();
    // Without saveAs an unmodified document counts as saved, even if it is not a project yet.
    if (!saveAs && !m_session.isModified())
        return true;
    if (askFirst) {
        const DocumentPrompts::SaveAnswer answer
            = m_prompts.askSaveChanges(m_dialogParent, m_session.displayName());
        if (answer == DocumentPrompts::SaveAnswer::Cancel)
            return false;
        if (answer == DocumentPrompts::SaveAnswer::Discard)
            return true;
    }
    QString path = m_session.windowFilePath();
    bool copyMedia = false;
    // An existing project saved in place skips this block: it goes back to its own folder, with
    // copyMedia left false.
    if (saveAs || !isProject) {
        DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed();
        if (!dialogs) {
            logWarningText("Save Project: no project dialog is installed; the document was not saved.");
            return false;
        }
        // The explanation comes before the folder question, and only for a document that is about
        // to become a project.
        if (!isProject)
            showProjectSaveNudge();
        if (!dialogs->askProjectPath(m_dialogParent, m_session, path, copyMedia))
            return false;
        path = IO::absoluteFilePath(path);
    }
    return writeProjectTo(path, copyMedia);
}

void GraphDocumentView::showProjectSaveNudge()
{
    DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed();
    QSettings settings;
    if (!dialogs || settings.value(QStringLiteral("hideProjectSaveNudge"), false).toBool())
        return;
    if (dialogs->showProjectSaveNudge(m_dialogParent, m_session.hasVideo()))
        settings.setValue(QStringLiteral("hideProjectSaveNudge"), true);
}

namespace {

// Runs a save; an exception (project.xml could not be written: a full disk, a folder without
// write access) is logged and fails it with its reason.
DocumentSaveDialogs::Result runSave(const std::function<DocumentSaveDialogs::Result()>& save, QString& reason)
{
    // IOException is caught first because only it carries a reason to show; after another standard
    // exception, reason keeps whatever the save had put there. Exceptions not derived from either
    // type pass through to the caller.
    try {
        return save();
    } catch (const IOException& error) {
        logErrorText(error.what());
        reason = error.reason();
    } catch (const std::exception& error) {
        logErrorText(error.what());
    }
    return DocumentSaveDialogs::Result::Failed;
}

} // namespace

bool GraphDocumentView::writeProjectTo(const QString& folder, bool copyMedia)
{
    const QString path = IO::toForwardSlashes(folder);
    // Compared before the save, since afterwards the session's path is already the new one. Both
    // sides use forward slashes, so C:\a and C:/a count as the same folder.
    const bool newLocation = IO::toForwardSlashes(m_session.windowFilePath()) != path;
    QString reason;
    const DocumentSaveDialogs::Result result = runSave(
        [&] {
            if (DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed())
                return dialogs->saveProject(m_dialogParent, m_session, path, copyMedia, reason);
            // Without installed dialogs the session saves directly, with no progress window; a
            // false return carries no reason.
            return m_session.saveProject(path.toStdString(), nullptr, copyMedia) ? DocumentSaveDialogs::Result::Saved
                                                                                 : DocumentSaveDialogs::Result::Failed;
        },
        reason);
    auto* window = qobject_cast<MainWindow*>(m_dialogParent.data());
    // Only a failure is handled here; a cancelled save goes on to reportFailure, which returns
    // false without a box.
    if (result == DocumentSaveDialogs::Result::Failed && window && window->remoteControlOn()) {
        // No box may wait for a person while a remote client drives the program.
        logErrorQString(
            IO::withReasonForLog(QStringLiteral("There was an error saving the project: %1").arg(path), reason));
        return false;
    }
    if (!reportFailure(result, tr("There was an error saving the project: %1").arg(path), reason))
        return false;
    updateTitle();
    if (newLocation)
        documentRenamed(path);
    return true;
}

void GraphDocumentView::documentRenamed(const QString& path)
{
    // The cast gives null when the parent is gone or is not a MainWindow, and then nobody is told.
    if (auto* window = qobject_cast<MainWindow*>(m_dialogParent.data()))
        window->onDocumentRenamed(path);
}

bool GraphDocumentView::reportFailure(
    DocumentSaveDialogs::Result result, const QString& message, const QString& reason)
{
    // A save the user cancelled is not reported.
    if (result == DocumentSaveDialogs::Result::Failed)
        m_prompts.showWarning(m_dialogParent, tr("Save Error"), IO::withReason(message, reason));
    return result == DocumentSaveDialogs::Result::Saved;
}

bool GraphDocumentView::saveSilently()
{
    // Shares the guard with save(), so neither can start while the other is running.
    if (m_saving)
        return false;
    const QScopedValueRollback<bool> saving(m_saving, true);
    return m_container->saveSilently();
}

bool GraphDocumentView::writeTo(const QString& path, bool usedDialog)
{
    // The document saves itself: recording and playback stop, the view travels in the file, and
    // the document becomes that file.
    QString reason;
    const DocumentSaveDialogs::Result result = runSave(
        [&] {
            if (DocumentSaveDialogs* dialogs = DocumentSaveDialogs::installed())
                return dialogs->saveAudioFile(m_dialogParent, m_session, path, usedDialog, reason);
            return m_session.saveFile(path.toStdString(), nullptr, true) ? DocumentSaveDialogs::Result::Saved
                                                                         : DocumentSaveDialogs::Result::Failed;
        },
        reason);
    if (!reportFailure(result, tr("There was an error saving the file: %1").arg(path), reason))
        return false;
    // Each successful save, with or without a dialog, makes its folder the one defaultSaveFolder()
    // offers to the next document without a file.
    if (Options::KalventGraphOptions* options = engineOptions())
        options->defaultRecordingFolder = IO::toForwardSlashes(QFileInfo(path).absolutePath()).toStdString();
    updateTitle();
    // A save without a dialog goes to the document's own file, so only a path from the dialog can
    // be a new name.
    if (usedDialog)
        documentRenamed(path);
    return true;
}

uint32_t GraphDocumentView::windowId() const
{
    return uint32_t(m_session.windowId());
}

QString GraphDocumentView::filePath() const
{
    return m_session.windowFilePath();
}

void GraphDocumentView::setVideoGeometry(
    const QRect& rect, bool visible, bool drawsOwnFrequencyScale, int stackPosition)
{
    m_session.setVideoGeometry(rect, visible, drawsOwnFrequencyScale, stackPosition);
}

int GraphDocumentView::frequencyScaleThickness(bool sideBySide) const
{
    const QRect scale = WindowLayoutManager::toQRect(
        m_container->layoutManager().itemAtConst(TrevalonGraphView::FrequencyScaleItem).rect);
    // The thickness is measured across the scale: a 40 by 600 scale beside its neighbour gives its
    // width, 40, and a 600 by 40 one in a stack gives its height, 40.
    return sideBySide ? scale.width() : scale.height();
}

MultiRhiWindow* GraphDocumentView::paneWindow()
{
    return m_container->multiWindow();
}

FileSession* GraphDocumentView::fileSession()
{
    return &m_session;
}

QRect GraphDocumentView::InputSession::windowRect() const
{
    return m_view.m_session.videoGeometry();
}

MultiRhiWindow* GraphDocumentView::InputSession::paneObject()
{
    return m_view.m_container->multiWindow();
}

RhiChildWindow* GraphDocumentView::InputSession::childViewAt(QPoint posPx)
{
    // The first match in item order wins, and items without a view are skipped. posPx must be in
    // the same coordinates as the views' geometry; a point between the views gives null.
    for (int item = 0; item < TrevalonGraphView::itemCount; ++item) {
        RhiChildWindow* view = m_view.m_container->view(item);
        if (view && view->geometry().contains(posPx))
            return view;
    }
    return nullptr;
}
