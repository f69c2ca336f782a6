// FileSessionImplementation: remembered views, session data and cache files.

#include "Session/Document/FileSessionImplementation.h"

#include "Analysis/Pitch/CacheGeneratorBase.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Core/Xml/XmlElement.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionDatabase.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/Projects/ProjectFolderRecovery.h"
#include "Session/SessionData/SessionDataRecord.h"
#include "Session/Views/MainView.h"
#include "Session/Views/PaneLayout.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <climits>

namespace {

// Bit 0 applies the time values, bit 1 the video framing and orientation.
int viewRestoreMode(int override, bool reopenAtLastTimeRange)
{
    // Override 1 forces times and video and override 2 suppresses both. With any other value the
    // video part applies and the option decides about the times.
    if (override == 1)
        return FileViewState::ApplyTimes | FileViewState::ApplyVideo;
    if (override == 2)
        return 0;
    return FileViewState::ApplyVideo | (reopenAtLastTimeRange ? FileViewState::ApplyTimes : 0);
}

} // namespace

// A folder does not count as a file, so for a document whose path is a project folder the database
// views are neither read nor written.
bool FileSessionImplementation::isExistingFile(const std::string& path)
{
    return !path.empty() && QFileInfo(QString::fromStdString(path)).isFile();
}

// Window ids count up, so the sorted copy runs from the oldest open window to the newest.
// captureViewState() treats the first as the main window; the order of m_windows itself stays as
// it is.
std::vector<SessionHandle*> FileSessionImplementation::windowsById() const
{
    std::vector<SessionHandle*> order = m_windows;
    std::sort(order.begin(), order.end(), [](SessionHandle* a, SessionHandle* b) {
        return a->viewData().windowId() < b->viewData().windowId();
    });
    return order;
}

FileViewState FileSessionImplementation::windowEntryView(const SessionHandle& window) const
{
    // A view still waiting in viewState has not reached the window yet, so it is preferred to what
    // the window shows at the moment.
    const FileViewState& own = window.viewData().viewState;
    if (own.isCaptured())
        return own.asChildView();
    FileViewState captured;
    captured.captureFromWindow(window);
    return captured.asChildView();
}

// Builds one view for the whole document: the oldest window is the main entry and the others
// follow in id order as its child views. It also stores the result in m_documentView, which the
// next call compares against.
FileViewState FileSessionImplementation::captureViewState()
{
    // While the first window has not taken its restored view, that view is still the true state;
    // capturing the window now would replace it with the initial range.
    if (m_restoredView.isCaptured())
        return m_restoredView;
    if (m_windows.empty())
        return {};
    const std::vector<SessionHandle*> order = windowsById();
    const SessionHandle& main = *order.front();
    FileViewState result;
    result.captureFromWindow(main);
    // The main window's waiting times override its live ones, while the rest of the capture stays
    // live.
    if (main.viewData().viewState.isCaptured())
        result.copyTimes(main.viewData().viewState);
    for (size_t i = 1; i < order.size(); ++i)
        result.views.push_back(windowEntryView(*order[i]));

    const PaneLayout* panes = m_environment.panes;
    const int mode = panes ? panes->splitMode() : 0;
    bool tiled = false;
    if (order.size() >= 2 && mode != 0) {
        std::vector<int> positions;
        for (const SessionHandle* window : order) {
            const int pane = panes->findWindow(window->windowId());
            // The position is the pane's place in the split mode's order; -1 marks a window that
            // is in no pane.
            positions.push_back(pane >= 0 ? panes->orderedPaneIndex(mode, pane, panes->paneCount()) : -1);
        }
        const bool allFound = std::find(positions.begin(), positions.end(), -1) == positions.end();
        // This search finds the first neighbours that differ, so reaching the end means that all
        // positions are the same. Positions {0, 1} count as tiled, {1, 1} do not, and {0, -1}
        // fails the test before.
        const bool allEqual = std::adjacent_find(positions.begin(), positions.end(), std::not_equal_to<>())
            == positions.end();
        if (allFound && !allEqual) {
            tiled = true;
            result.tiling = static_cast<uint32_t>(mode);
            result.pane = positions.front();
            for (size_t i = 1; i < positions.size(); ++i)
                result.views[i - 1].pane = positions[i];
        }
    }
    // Tiling is recorded for all windows or for none, so pane numbers left from single captures
    // are cleared here.
    if (!tiled) {
        result.tiling = 0;
        result.pane = -1;
        for (FileViewState& entry : result.views)
            entry.pane = -1;
    }
    // An unchanged view keeps the time of its last real change.
    if (m_documentView.isCaptured() && m_documentView.sameView(result))
        result.capturedAt = m_documentView.capturedAt;
    // Child entries carry the main entry's time, so the whole view has one age when
    // chooseRememberedView() compares it.
    for (FileViewState& entry : result.views)
        entry.capturedAt = result.capturedAt;
    m_documentView = result;
    return result;
}

// Does nothing without a captured view, an open database, an existing file or a valid id (1 or
// higher).
void FileSessionImplementation::storeViewInMarkerDB(const FileViewState& view, const std::string& path)
{
    SessionDatabase* database = m_environment.database;
    if (!view.isCaptured() || !database || !database->isOpen() || !isExistingFile(path))
        return;
    const int64_t id = database->fileIdForPath(path);
    if (id < 1)
        return;
    std::string text;
    view.saveToText(text);
    database->writeFileView(id, text);
}

// Only a document with at least two windows leaves a closing view; with fewer, an earlier one is
// cleared.
void FileSessionImplementation::captureClosingView()
{
    m_closingView = m_windows.size() >= 2 ? captureViewState() : FileViewState();
}

// Picks between the view stored with the content and the one in the database, then splits the
// result: video framing is applied at once, while the time values wait in members until the
// windows take them.
void FileSessionImplementation::chooseRememberedView(
    SessionHandle& window, const FileViewState& contentView, const std::string& path)
{
    FileViewState remembered;
    SessionDatabase* database = m_environment.database;
    if (database && database->isOpen() && isExistingFile(path)) {
        const int64_t id = database->getFileId(path);
        const std::string text = id >= 1 ? database->readFileView(id) : std::string();
        FileViewState loaded;
        // A stored text that cannot be read is ignored.
        if (!text.empty() && loaded.tryLoadFromText(text.c_str()))
            remembered = loaded;
    }
    const double length = FileViewState::fileLengthSec(window);
    const FileViewState none;
    // A view whose length does not match is replaced by an empty one with capture time 0, so it
    // cannot win by being newer.
    const FileViewState& fittingContent = contentView.matchesLength(length) ? contentView : none;
    const FileViewState& fittingRemembered = remembered.matchesLength(length) ? remembered : none;
    const FileViewState* chosen;
    // With a 10 s file, a content view of 12 s captured at 200 loses to a remembered view of 10 s
    // captured at 150, because only the second fits. If neither fits, the newer one is chosen, but
    // its times are dropped below. A tie goes to the remembered view.
    if (std::max(fittingContent.capturedAt, fittingRemembered.capturedAt) >= 1)
        chosen = fittingContent.capturedAt > fittingRemembered.capturedAt ? &fittingContent : &fittingRemembered;
    else
        chosen = contentView.capturedAt > remembered.capturedAt ? &contentView : &remembered;

    const int override = m_environment.viewRestoreOverride ? m_environment.viewRestoreOverride() : 0;
    int mode = chosen->isCaptured() ? viewRestoreMode(override, m_engine.getOptions().reopenAtLastTimeRange) : 0;
    if (!chosen->matchesLength(length)) {
        if (mode & FileViewState::ApplyTimes)
            Logger::logf(3,
                "'%s' is %.3f s long, but %.3f s in its remembered view: edited elsewhere since, so it opens at "
                "the initial time range.",
                path.c_str(), length, chosen->lengthSec);
        mode &= ~FileViewState::ApplyTimes;
    }
    const FileViewState view = *chosen;
    m_documentView = view;
    // applyFirstWindowView() takes this view for the window noted below, and
    // takeFurtherWindowView() hands out the child views in m_pendingView. Both are emptied when no
    // times apply, so that nothing remains from an earlier load.
    m_restoredView = (mode & FileViewState::ApplyTimes) ? view : FileViewState();
    m_restoredViewWindow = window.windowId();
    m_pendingView = (mode & FileViewState::ApplyTimes) && !view.views.empty() ? view : FileViewState();
    if (mode & FileViewState::ApplyVideo) {
        view.applyToWindow(window, FileViewState::ApplyVideo);
    } else {
        // Without a view to apply, the framing goes back to its defaults, and the windows are told
        // because the framing is shared by the document.
        m_videoFraming = VideoFraming();
        for (SessionHandle* each : m_windows) {
            if (MainView* listener = each->viewData().viewListener())
                listener->onVideoGeometryChanged();
        }
    }
}

void FileSessionImplementation::applyFirstWindowView(SessionHandle& window)
{
    if (!m_restoredView.isCaptured())
        return;
    // A negative id lets any window take the view; otherwise it waits for the window it was chosen
    // for.
    if (m_restoredViewWindow >= 0 && m_restoredViewWindow != window.windowId())
        return;
    const FileViewState view = m_restoredView;
    // Cleared before it is applied, so the view is used once and captureViewState() reads the live
    // window again.
    m_restoredView = FileViewState();
    applyViewToWindow(window, view);
}

// The counterpart of applyFirstWindowView() for further windows: it applies and clears the view
// that takeFurtherWindowView() placed in the window.
void FileSessionImplementation::applyPendingWindowView(SessionHandle& window)
{
    FileViewState& own = window.viewData().viewState;
    if (!own.isCaptured())
        return;
    const FileViewState view = own;
    own = FileViewState();
    applyViewToWindow(window, view);
}

void FileSessionImplementation::applyViewToWindow(SessionHandle& window, const FileViewState& view)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        view.applyToWindow(window, FileViewState::ApplyTimes);
        return;
    }
    // From a loading thread the window is found again on the main thread; it may be gone.
    AppEngine* engine = &m_engine;
    // The queued call carries the id and a copy of the view, not the window reference. Ids are not
    // reused, so a late lookup cannot reach a different window.
    const int windowId = window.windowId();
    QMetaObject::invokeMethod(
        application,
        [engine, windowId, view] {
            if (auto* found = dynamic_cast<SessionHandle*>(engine->lookupSessionRecord(windowId)))
                view.applyToWindow(*found, FileViewState::ApplyTimes);
        },
        Qt::QueuedConnection);
}

// Child views are handed out from the front, in the id order in which captureViewState() stored
// them: the first further window gets the first entry. When none are left, the window keeps its
// own state.
void FileSessionImplementation::takeFurtherWindowView(SessionHandle& window)
{
    if (m_pendingView.views.empty())
        return;
    window.viewData().viewState = m_pendingView.views.front();
    m_pendingView.views.erase(m_pendingView.views.begin());
}

// Session data.

void FileSessionImplementation::writeSessionData(SessionHandle* window)
{
    // Id 0 means that the document has no session row to update.
    if (m_markerSessionId == 0)
        return;
    SessionDatabase& database = *m_environment.database;
    // With a non-empty second store only the path and the modified flag are updated; the edit list
    // and the view in the row stay as last written.
    if (m_second && m_second->getEndFrame() >= 1) {
        database.updateFileSession(m_markerSessionId, documentPath(), isModified());
        return;
    }
    m_primary->syncFiles(false, false);
    // The sliders carry the document's channel set-up and EGG delay.
    if (m_sliders)
        m_sliders->fileFormat() = m_fileFormat;
    FileViewState view;
    if (window || !m_windows.empty())
        view = captureViewState();
    // An uncaptured view is passed as null, so that the record does not carry an empty one.
    SessionDataRecord record({ &m_primary->getDataManager(), m_sliders.get(), view.isCaptured() ? &view : nullptr });
    SessionDatabase::SessionData data;
    data.fullPath = documentPath();
    data.xml = record.toText();
    data.modified = isModified();
    data.loadedFileNumber = m_primary->getLoadedFileNumber();
    data.recordedFileNumber = m_primary->getRecordingFileNumber();
    data.recordedFileSize = m_primary->fileSize(data.recordedFileNumber);
    database.updateFileSessionData(m_markerSessionId, data);
}

// Starts from a new document, then rebuilds it from the database row. The row is closed only after
// the project has opened or the primary store has been restored; a failure before that returns
// false and leaves the row in place.
bool FileSessionImplementation::restoreSessionData(FileSessionViewData& window, int64_t sessionId)
{
    createNewFile(window);
    SessionDatabase* database = m_environment.database;
    SessionDatabase::SessionData row;
    std::vector<SessionDatabase::SessionFile> files;
    if (!database || !database->isOpen() || !database->getFileSessionData(sessionId, row, files))
        return false;
    // A project save that stopped after the new project was whole leaves media that the row's edit
    // list does not describe; the document is that project now.
    const bool project = IO::fileExists(row.fullPath + "/project.xml");
    if (project && ProjectFolderRecovery(row.fullPath).recover() == ProjectFolderRecovery::Outcome::Forward) {
        if (!openProject(window, row.fullPath, nullptr))
            return false;
        database->closeFileSession(sessionId);
        return true;
    }
    // The files that a save into the project made are gone with it; the row's edit list never
    // read them.
    if (project)
        std::erase_if(files, [&](const SessionDatabase::SessionFile& file) {
            return !QFileInfo::exists(QString::fromStdString(file.path))
                && liesWithinFolder(std::filesystem::path(file.path), std::filesystem::path(row.fullPath));
        });
    // One missing file refuses the whole restore, and this is tested before the edit list is
    // cleared.
    for (const SessionDatabase::SessionFile& file : files) {
        if (!QFileInfo(QString::fromStdString(file.path)).isFile())
            return false;
    }
    m_primary->getDataManager().clear();
    FileViewState view;
    if (!row.xml.empty()) {
        try {
            SessionDataRecord({ m_sliders.get(), &m_primary->getDataManager(), &view }).readText(row.xml);
        } catch (const XmlParseError& error) {
            Logger::logf(2, "Could not parse xml content of session: '%s'", error.what());
            // Reading may have filled part of the edit list before the error, so it is emptied
            // again.
            m_primary->getDataManager().clear();
            return false;
        }
    }
    std::vector<FileManager::SavedFile> saved;
    for (const SessionDatabase::SessionFile& file : files)
        saved.push_back({ file.number, file.path, file.temporary });
    bool modified = row.modified;
    if (!m_primary->restore(row.fullPath, saved, row.loadedFileNumber, row.recordedFileNumber,
            static_cast<int32_t>(std::clamp<int64_t>(row.recordedFileSize, 0, INT32_MAX)), modified)) {
        // Emptying the document must leave the files of the session on disk.
        m_primary->releaseTemporaryFiles();
        return false;
    }
    database->closeFileSession(sessionId);
    chooseRememberedView(window.owner(), view, row.fullPath);
    loadFileMarkers(row.fullPath);
    if (!finishLoading(window, true, modified)) {
        m_primary->releaseTemporaryFiles();
        return false;
    }
    return true;
}

// Cache files.

void FileSessionImplementation::setCacheGenerators(CacheGeneratorBase* waveSummary, CacheGeneratorBase* pitch)
{
    m_waveSummaryCache = waveSummary;
    m_pitchCache = pitch;
}

// Cache files describe the audio on disk, so nothing is written while the document has unsaved
// changes or no path. Either generator may be null, in which case its file is skipped.
void FileSessionImplementation::saveCacheFiles(bool peaks, bool pitch)
{
    if (!peaks && !pitch)
        return;
    const std::string path = m_primary->getDocumentPath();
    if (path.empty() || !isClean())
        return;
    // The record belongs to the file that was opened: a document saved elsewhere writes none.
    if (!m_cache || !m_cache->folder || !IO::samePath(m_cache->path.toStdString(), path))
        return;
    Logger::logf(3, "Saving cached files for '%s'", path.c_str());
    if (peaks && m_waveSummaryCache)
        m_cache->folder->saveBuilt(*m_cache, *m_waveSummaryCache);
    // While a filter is on the track is the filtered audio's, not the file's.
    if (pitch && m_pitchCache && !m_filtered)
        m_cache->folder->saveBuilt(*m_cache, *m_pitchCache);
}

void FileSessionImplementation::pitchCacheUpdated(PitchCache&)
{
    savePitchCacheFile();
}
