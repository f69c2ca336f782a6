// The start-up work that needs the shown window: reopening the last run's documents or the
// files handed to the program, restoring and rescuing the sessions of crashed instances, the
// safe-mode discard, the automatic recording and the update check; the sound font once the window
// has drawn its first picture.
#include "MainWindow/Window/MainWindow.h"

#include "Core/Files/Processes.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Database/SessionFileEntry.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Rescue/CrashRescue.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Cursors/WaitCursor.h"
#include "Widgets/Windows/FirstFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTimer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

// One session's row as the database returns it. The loops below make a new record for each
// session, so no value carries over from the one before.
struct SessionRecord {
    bool isModified = false;
    std::string fullPath;
    std::string xml;
    std::vector<SessionFileEntry> files;
    int32_t loadedFileNum = -1;
    int32_t recordedFileNum = -1;
    int32_t recordedFileSize = 0;
};

// False means the record must not be used; both callers then skip the session.
bool readSession(MarkerDB& database, int64_t sessionId, SessionRecord& record)
{
    return database.getFileSessionData(sessionId, record.isModified, record.fullPath, record.xml, record.files,
        record.loadedFileNum, record.recordedFileNum, record.recordedFileSize);
}

// Whether the session has recordings of its own left in the temp folder: only then does a
// failed rescue lose something.
bool hasUnsavedRecordings(const SessionRecord& record)
{
    return std::any_of(record.files.begin(), record.files.end(), [](const SessionFileEntry& file) {
        return file.isTemp && QFileInfo::exists(QString::fromStdString(file.fullpath));
    });
}

} // namespace

// Runs the start-up steps once. Crashed sessions come first, then files handed to the program,
// then the last run's files: each later source is tried only if the earlier one gave nothing. Safe
// mode replaces all three with discardCrashedSessions. The steps after that make sure there is a
// document, start recording if asked and begin to watch the screen.
void MainWindow::onStartupDeferred()
{
    if (m_startupStarted)
        return;
    // Set before any work, because processEvents below can deliver events that lead back here.
    m_startupStarted = true;
    if (!m_panes)
        return;
    AppEngine* e = engine();
    const bool safeMode = e && e->getOptions().isSafeMode();
    // The scale measured earlier can differ from that of the screen the window really stands on,
    // which is known only now that the native window exists.
    if (QWindow* native = windowHandle(); native && !qFuzzyCompare(native->devicePixelRatio(), CDPI::devicePixelRatio)) {
        CDPI::getInstance().remeasure();
        if (e)
            e->requestUpdate(4, false);
        m_screenScaleChanged = true;
    }

    DeviceAccessChecker::setListener(this);
    if (safeMode) {
        discardCrashedSessions();
    } else {
        const WaitCursor wait;
        // True means at least one document was opened from a crashed session. Sessions that were
        // only rescued give false, so the normal opening still goes ahead.
        if (!restoreCrashedSessions()) {
            // The files are taken before events run, so that nothing else opens them first.
            const QStringList commandLine = m_services.takeCommandLineFiles();
            const QStringList pending = m_services.takePendingOpenFiles();
            QCoreApplication::processEvents();
            if (commandLine.isEmpty() && pending.isEmpty()) {
                reopenSessionFiles();
            } else {
                // A file of the command line that cannot be opened leaves the others to open;
                // the system's requests stop at the first failure.
                const int count = static_cast<int>(commandLine.size() + pending.size());
                // Both lists share one numbering: two command-line files and one pending file are
                // opened as 1, 2 and 3 of 3.
                int number = 0;
                for (const QString& file : commandLine)
                    openStartupFile(file, ++number, count);
                for (const QString& file : pending) {
                    if (!openStartupFile(file, ++number, count))
                        break;
                }
            }
        }
    }
    // The update check waits for the first picture (the application object looks for the sound
    // font then, and asks for its download).
    FirstFrame::after(*this, this, [this] { startVersionCheck(0); });
    // Queued, so the notice does not hold up the rest of this method. The count is read when the
    // timer fires, after all rescues of this start.
    QTimer::singleShot(0, this, [this] {
        if (m_rescuedSessionCount >= 1)
            showRescueNotice();
    });
    // Covers each path that opened nothing, safe mode included. It stands before the recording
    // start so that a document is there by then.
    if (e && !e->hasActiveSession())
        onFileNew();
    // Safe mode overrides both the option and the start-up request to record.
    if (e && !safeMode && (e->getOptions().autoStartRecording || m_services.recordAtStartup())) {
        logMessageText("autostart recording");
        e->startRecording();
    }
    setFocus(Qt::OtherFocusReason);
    refreshLayout();
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(secondStartupEventType())));
    if (QWindow* native = windowHandle()) {
        connect(native, &QWindow::screenChanged, this, [this] {
            watchScreenMetrics();
            onScreenMetricsChanged();
        });
    }
    watchScreenMetrics();
    // Set last, so the flag stays false while documents are still being opened above.
    m_startupFinished = true;
}

// Opens one file for onStartupDeferred. The result matters for pending files, where false ends the
// loop; for command-line files it is ignored.
bool MainWindow::openStartupFile(const QString& file, int number, int count)
{
    // An empty name counts as success, so it does not stop the pending files after it.
    if (file.isEmpty())
        return true;
    QString path = file;
    // A relative name is meant from the folder the program was launched in: "a/../b.wav" launched
    // from /home/x becomes /home/x/b.wav.
    if (QFileInfo(path).isRelative())
        path = m_services.launchFolder() + QLatin1Char('/') + path;
    path = QDir::cleanPath(path);
    // Kept in a variable because the log calls use a pointer into its bytes.
    const QByteArray encoded = QFile::encodeName(path);
    if (!QFileInfo::exists(path)) {
        Logger::logf(Logger::Warning, "'%s' was not opened: the file does not exist", encoded.constData());
        return false;
    }
    if (!openFile(path, number, count)) {
        Logger::logf(Logger::Warning, "'%s' was not opened", encoded.constData());
        return false;
    }
    DocumentView* view = activeView();
    Logger::logf(Logger::Message, "Opened '%s' into document %lld", encoded.constData(),
        static_cast<long long>(view ? view->session().documentId() : 0));
    return true;
}

// The counter goes up even if the file fails to open. The result is only ever set to true, so a
// later failure does not hide an earlier success.
void MainWindow::openCrashedSessionFresh(const QString& path, int& counter, bool& result)
{
    ++counter;
    if (openFile(path, counter, 0))
        result = true;
}

// Makes a view for the crashed document and loads the stored session into it. On failure the view
// is closed again and the caller rescues the data.
bool MainWindow::restoreCrashedSession(int64_t sessionId, const std::string& fullPath, const std::string& xml)
{
    MarkerDB* database = m_services.markerDatabase();
    logMessageQString(QStringLiteral("Restoring crashed file '%1' with this xml: '%2'")
                          .arg(QString::fromStdString(fullPath), QString::fromStdString(xml)));
    // Counted before the attempt, so that a crash during the restore leaves its mark: the count
    // goes from 0 to 1, and the next start finds 1 and rescues the session instead of trying
    // again. Success resets the count.
    database->incrementSessionRestoreAttempts(sessionId);
    DocumentView* view = newView(false, QString::fromStdString(fullPath), nullptr);
    if (view && view->session().restoreSessionData(sessionId)) {
        database->resetSessionRestoreAttempts(sessionId);
        setCurrentFile(QString::fromStdString(fullPath));
        return true;
    }
    logMessageText("File could not be restored, closing.");
    if (view)
        closeView(view);
    scheduleLayoutRefresh();
    return false;
}

// Goes through the sessions of instances that ended without closing, and reloads, restores or
// rescues each one. An instance's row is closed afterwards unless a rescue left recordings behind.
// Returns true if at least one document was opened.
bool MainWindow::restoreCrashedSessions()
{
    AppEngine* e = engine();
    MarkerDB* database = m_services.markerDatabase();
    if (!e || !database)
        return false;
    std::vector<int64_t> instances;
    if (e->listAbandonedAppInstances(instances) == 0)
        return false;
    // Sorting through reverse iterators puts the highest number first: 3, 7, 5 becomes 7, 5, 3.
    // The sessions within an instance go in rising order.
    std::sort(instances.rbegin(), instances.rend());
    bool result = false;
    int counter = 0;
    for (int64_t instance : instances) {
        // One flag for the whole instance: a single session with recordings left behind keeps the
        // row for all its sessions.
        bool keepRow = false;
        std::vector<int64_t> sessions;
        database->getSessionsForInstance(instance, sessions);
        std::sort(sessions.begin(), sessions.end());
        for (int64_t sessionId : sessions) {
            SessionRecord record;
            if (!readSession(*database, sessionId, record))
                continue;
            // Read before restoreCrashedSession raises it, so 0 means no earlier try is on record.
            const int attempts = database->getSessionRestoreAttempts(sessionId);
            const QString path = QString::fromStdString(record.fullPath);
            const bool exists = !path.isEmpty() && QFileInfo::exists(path);
            // rescueCrashedSession returns nothing, so an unchanged count shows that it failed. If
            // the count is 2 before and after and a temp recording still exists, the row is kept;
            // without such a recording nothing is left to offer again.
            const auto rescue = [&] {
                const int before = m_rescuedSessionCount;
                rescueCrashedSession(record.fullPath, record.xml, record.files, record.loadedFileNum,
                    record.recordedFileNum, record.recordedFileSize);
                if (m_rescuedSessionCount == before && hasUnsavedRecordings(record))
                    keepRow = true;
            };
            // Without changes the file on disk holds everything, so neither the session data nor
            // the restore count is needed.
            if (exists && !record.isModified) {
                logMessageQString(QStringLiteral("Reloading unmodified file '%1'").arg(path));
                openCrashedSessionFresh(path, counter, result);
            } else if (exists && attempts >= 1) {
                logMessageQString(QStringLiteral("Session %1 exceeded restore attempts; opening '%2' fresh without session state")
                                      .arg(sessionId)
                                      .arg(path));
                // The recordings and edits are put aside first, since the document opened next
                // starts without them.
                rescue();
                openCrashedSessionFresh(path, counter, result);
            } else if (attempts >= 1 || record.files.empty()) {
                logMessageQString(
                    QStringLiteral("Skipping restoring file '%1' (quarantined, or no reopenable component files).").arg(path));
                // Nothing is opened here: either the file is gone and a restore was already tried,
                // or there are no component files to restore from.
                rescue();
            } else if (restoreCrashedSession(sessionId, record.fullPath, record.xml)) {
                // Reached only with no earlier attempt and at least one component file. The
                // document's own file may be missing, as with a recording that was never saved.
                result = true;
            } else {
                rescue();
            }
        }
        // A rescue that could not move the recordings keeps the row, so that the next start
        // offers them again.
        if (keepRow)
            logWarningQString(QStringLiteral("keeping the row of crashed instance %1: its recordings were not rescued").arg(instance));
        else
            database->closeAppInstance(instance);
    }
    return result;
}

// Opens the documents listed by the last run, in their stored order, then puts back the panes and
// looks up the document that was active. Does nothing in safe mode or with the option off.
void MainWindow::reopenSessionFiles()
{
    AppEngine* e = engine();
    if (!e || !e->getOptions().reopenLastSession || e->getOptions().isSafeMode())
        return;
    QSettings settings;
    const QStringList entries = settings.value(QStringLiteral("mainwindow/sessionFiles")).toStringList();
    logMessageQString(QStringLiteral("reopenSessionFiles: %1").arg(entries.join(QLatin1Char(';'))));
    // The stored list is emptied on disk first and grows again after each success. If the program
    // dies while opening B of A, B, C, the next start finds only A and does not meet B again.
    settings.setValue(QStringLiteral("mainwindow/sessionFiles"), QStringList());
    settings.sync();
    // Goes back to its former value on each way out of this method, also after a break from the
    // loop.
    const QScopedValueRollback<bool> reopening(m_reopeningSessionFiles, true);
    QStringList reopened;
    // The windows in the order of the list, for the panes of the last run.
    std::vector<uint32_t> windows;
    const int count = static_cast<int>(entries.size());
    for (int p = 0; p < count; ++p) {
        const QString& path = entries.at(p);
        // A skipped entry leaves the reopened list shorter than the stored one, so the pane layout
        // below is not restored: three windows from four entries would no longer match the stored
        // split.
        if (!QFileInfo::exists(path))
            continue;
        // For the list A, B, A the third entry finds A already open and adds a second window to it
        // instead of loading the file again.
        if (SessionHandle* open = sessionShowing(path)) {
            // The document stood in more than one window in the last run.
            const int window = createAnotherView(open);
            if (window < 0)
                continue;
            windows.push_back(uint32_t(window));
        } else if (!openFile(path, p + 1, count)) {
            // The entries after a failed file are not tried, and the stored list keeps only those
            // reopened so far.
            break;
        } else if (DocumentView* view = activeView()) {
            windows.push_back(uint32_t(view->session().windowId()));
        }
        reopened << path;
        settings.setValue(QStringLiteral("mainwindow/sessionFiles"), reopened);
        settings.sync();
    }
    logMessageQString(QStringLiteral("reopened %1 files").arg(reopened.size()));
    // The windows go back into the panes as the last run left them: the first splitPaneIndex of
    // the list in the first pane, the tiling mode and each pane's tab.
    if (m_panes && reopened.size() == entries.size())
        m_panes->restoreTiling(e->getOptions().windowLayout, (e->getOptions().analyzerDisplayMode & 2u) != 0, windows);
    const QString active = settings.value(QStringLiteral("mainwindow/activeSessionFile")).toString();
    // An active file that is not open now is passed over.
    if (!active.isEmpty()) {
        if (SessionHandle* open = sessionShowing(active))
            e->findSession(open->windowId());
    }
    refreshLayout();
}

// The safe-mode counterpart of restoreCrashedSessions: it opens nothing, but modified sessions and
// those whose file is missing are still rescued before the instance's row is closed.
void MainWindow::discardCrashedSessions()
{
    AppEngine* e = engine();
    MarkerDB* database = m_services.markerDatabase();
    if (!e || !database)
        return;
    std::vector<int64_t> instances;
    e->listAbandonedAppInstances(instances);
    std::sort(instances.begin(), instances.end());
    for (int64_t instance : instances) {
        logMessageQString(QStringLiteral("Safe mode: discarding the files of crashed instance %1").arg(instance));
        bool keepRow = false;
        std::vector<int64_t> sessions;
        database->getSessionsForInstance(instance, sessions);
        std::sort(sessions.begin(), sessions.end());
        for (int64_t sessionId : sessions) {
            SessionRecord record;
            if (!readSession(*database, sessionId, record))
                continue;
            // The file on disk is complete, so there is nothing to rescue. An empty path does not
            // exist and therefore goes on to the rescue.
            if (!record.isModified && QFileInfo::exists(QString::fromStdString(record.fullPath)))
                continue;
            const int before = m_rescuedSessionCount;
            rescueCrashedSession(record.fullPath, record.xml, record.files, record.loadedFileNum,
                record.recordedFileNum, record.recordedFileSize);
            // The same test as in restoreCrashedSessions: no new rescue and recordings still in
            // place keep the row for the next start.
            if (m_rescuedSessionCount == before && hasUnsavedRecordings(record))
                keepRow = true;
        }
        if (!keepRow)
            database->closeAppInstance(instance);
    }
}

// Hands one crashed session to CrashRescue and records the outcome. Callers learn of success only
// through m_rescuedSessionCount, so it must go up exactly once for each rescued session and stay
// unchanged on failure.
void MainWindow::rescueCrashedSession(const std::string& fullPath, const std::string& xml,
    const std::vector<SessionFileEntry>& files, int32_t loadedFileNum, int32_t recordedFileNum,
    int32_t recordedFileSize)
{
    // Logs its own error when there is no Documents folder.
    const QString root = CrashRescue::rescueRoot();
    if (root.isEmpty())
        return;
    CrashRescue::Session session;
    session.originalFile = fullPath;
    session.sessionData = xml;
    for (const SessionFileEntry& file : files)
        session.files.push_back({ file.filenumber, file.fullpath, file.isTemp });
    session.loadedFileNumber = loadedFileNum;
    session.recordedFileNumber = recordedFileNum;
    session.recordedFileSize = recordedFileSize;
    AppEngine* e = engine();
    // Without an engine the temp folder is passed as an empty string.
    const QString temp = e ? QString::fromStdString(e->getTempFolder()) : QString();
    const QString folder = CrashRescue::crashRescue(root, temp, session);
    // An empty folder name means the rescue failed; returning here leaves the count and the last
    // folder as they were.
    if (folder.isEmpty())
        return;
    ++m_rescuedSessionCount;
    m_lastRescueFolder = folder;
}

void MainWindow::showRescueNotice()
{
    // One rescue shows its own folder. With more, the parent of the last one is shown:
    // /docs/rescued/b gives /docs/rescued.
    const QString shown = QDir::toNativeSeparators(m_rescuedSessionCount == 1
            ? m_lastRescueFolder
            : QFileInfo(m_lastRescueFolder).absolutePath());
    const QString text = tr("Files from a session that ended unexpectedly were not reopened. Their unsaved "
                            "recordings and edits were moved to this folder:");
    // Under remote control the text goes to the log alone, so that no dialog waits for an answer.
    if (m_services.remoteControlOn()) {
        logMessageQString(text + QLatin1Char(' ') + shown);
        return;
    }
    // The folder is revealed only if the user picks the action button; closing the box does
    // nothing more.
    if (m_prompts.showInformationWithAction(
            this, QStringLiteral("Tonaspect Video"), text + QStringLiteral("\n\n") + shown, tr("Show in Finder")))
        IO::revealInFinder(shown);
}
