/*
 * Implements a document that several windows can show: it owns the audio stores, the edit history,
 * the caches computed from the audio and the positions of the streams on the time line. Edits go
 * through execute, undo and redo; the commands call back with the frames they changed, the caches
 * are adjusted, and onModifyDataThroughCommand refreshes the windows once at the end of the
 * outermost modification. Opening a file ends in finishLoading, and exchanging stores ends in
 * refreshAfterTrackChange, which makes everything derived from the stores again. Objects that read
 * a store must be rebound or destroyed before that store goes.
 */
#include "Session/Document/FileSessionImplementation.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Commands/AudioFileCropToRangeCommand.h"
#include "Engine/Commands/AudioFileDeleteCommand.h"
#include "Engine/Commands/AudioFileMoveStreamsCommand.h"
#include "Analysis/Filters/SpectralFilter.h"
#include "Audio/Playback/StreamFilterCache.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/Profile.h"
#include "Session/Document/DocumentWaveSummary.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/ModificationScope.h"
#include "Session/Document/SessionDatabase.h"
#include "Session/Document/SessionHandle.h"
#include "Engine/Documents/StorePitchSource.h"
#include "Session/Editing/DocumentTransformTarget.h"
#include "Session/Filters/DocumentFilterListener.h"
#include "Session/Filters/FilteredStreamSource.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/Loading/NoteTimeFrames.h"
#include "Session/Loading/WarningWatch.h"
#include "Session/Tracks/ChannelSetup.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>
#include <QThread>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Raised for every new or opened file: the first content of a run gets 1.
int64_t lastDocumentId = 0;

// A placement of 0 is left unset, so that a stream measured on demand is measured again.
void restorePlacement(StreamPlacements& placements, int32_t streamId, int32_t frames)
{
    if (frames != 0)
        placements.set(streamId, frames);
    else
        placements.erase(streamId);
}

} // namespace

FileSessionImplementation::FileSessionImplementation(AppEngine& engine, const SessionEnvironment& environment)
    : m_engine(engine)
    , m_environment(environment)
    , m_history(engine.getOptions().numUndoSteps)
    , m_primary(createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), &m_history))
{
    // createFileManager may return null; a plain store with the same options then takes its place,
    // because the rest of the document uses m_primary without testing it.
    if (!m_primary) {
        m_primary = std::make_unique<FileManager>(&engine.getDeviceFormatSource(), &m_history);
        m_primary->setOptions(&engine.getOptions());
    }
    if (!m_environment.tempFolder.empty())
        m_primary->setTempFolder(m_environment.tempFolder);
    // From here on the store reports its files to fileOpened, fileChanged and fileClosing. The
    // listener has to move along whenever another store becomes m_primary.
    m_primary->setPairListener(this);
    m_pitchSource = std::make_unique<StorePitchSource>(*m_primary);
    m_pitch = std::make_unique<PitchCache>(m_pitchSource.get(), 0, this);
    m_pitchCache = m_pitch.get();
    // The summary is optional: without a maker, or when the maker returns null, m_waveSummary
    // stays empty, which is why its users test it first.
    if (m_environment.makeWaveSummary) {
        m_waveSummary = m_environment.makeWaveSummary(*m_primary);
        if (m_waveSummary)
            m_waveSummaryCache = &m_waveSummary->cacheGenerator();
    }
    rebindPrimarySources();
    m_transformTarget = std::make_unique<DocumentTransformTarget>(*this);
    if (m_environment.cacheFolder)
        m_cache = std::make_unique<CacheFileEntry>(
            QString(), m_environment.cacheFolder, m_environment.cacheDatabase);
    // A negative result of openFileSession becomes 0, and 0 stands for "no session row". The other
    // methods test the id against 0 before they use the database, so a nonzero id also tells them
    // that the database pointer is set.
    if (m_environment.database && m_environment.database->isOpen())
        m_markerSessionId = std::max<int64_t>(m_environment.database->openFileSession(), 0);
    m_filterListener = std::make_unique<DocumentFilterListener>(*this);
}

// The order of the steps counts: what reads or refers to a store goes before that store is
// emptied, and the database row of the session goes last.
FileSessionImplementation::~FileSessionImplementation()
{
    m_filterListener.reset();
    // The cache files are written while the store still holds the audio they belong to.
    saveCacheFiles(true, true);
    // Its workers read the primary store, which is emptied below.
    m_pitch.reset();
    m_primary->getDataManager().setClosing(true);
    releaseVideoStore();
    // The commands refer to the stores' edit lists: they go first.
    m_history.clear();
    m_copyBuffer.reset();
    dropSecondTrack();
    m_primary->reset(true);
    // Taken off after the reset, so that a file the reset closes can still be reported to
    // fileClosing and lose its database row before the session row is closed.
    m_primary->setPairListener(nullptr);
    releaseMarkers();
    if (m_markerSessionId != 0)
        m_environment.database->closeFileSession(m_markerSessionId);
}

// Windows.

void FileSessionImplementation::attachWindow(SessionHandle& window)
{
    // Attaching a window twice keeps one entry in the list; the numbers and titles are refreshed
    // in both cases.
    if (std::find(m_windows.begin(), m_windows.end(), &window) == m_windows.end())
        m_windows.push_back(&window);
    renumberWindows();
}

void FileSessionImplementation::detachWindow(SessionHandle& window)
{
    // The view of a clean document is remembered for its file when its last window closes.
    if (m_windows.size() == 1 && m_windows.front() == &window && isClean()) {
        // A view captured earlier with m_closingView wins over the present state of the window,
        // which is read when nothing was captured.
        const FileViewState view = m_closingView.isCaptured() ? m_closingView : captureViewState();
        storeViewInMarkerDB(view, documentPath());
    }
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), &window), m_windows.end());
    // The active window must not point at a detached one: the window attached longest takes over,
    // or null when none is left.
    if (m_activeWindow == &window)
        m_activeWindow = m_windows.empty() ? nullptr : m_windows.front();
    renumberWindows();
}

// A single window gets the number 0; several are numbered from 1 in the order of their ids, so
// windows attached with the ids 7, 3 and 5 get 3, 1 and 2. The sort works on a copy, which leaves
// m_windows in the order of attachment.
void FileSessionImplementation::renumberWindows()
{
    if (m_windows.size() == 1) {
        m_windows.front()->viewData().setWindowNumber(0);
    } else if (m_windows.size() > 1) {
        std::vector<SessionHandle*> byId = m_windows;
        std::sort(byId.begin(), byId.end(), [](SessionHandle* a, SessionHandle* b) {
            return a->viewData().windowId() < b->viewData().windowId();
        });
        for (size_t i = 0; i < byId.size(); ++i)
            byId[i]->viewData().setWindowNumber(static_cast<uint32_t>(i + 1));
    }
    refreshTitles();
}

void FileSessionImplementation::showInitialView(FileSessionViewData& window)
{
    window.initialViewShown = true;
    window.playbackFrame = 0;
    window.timeLine().setPlaybackCursor(0, false);
    window.timeLine().setViewRange(initialViewRange(window));
}

FrameRange FileSessionImplementation::initialViewRange(const FileSessionViewData& window) const
{
    // The option's time range, no longer than the document when it holds audio; the time ruler
    // shows the whole document beside it.
    int32_t frames = 0;
    const double secondsPerFrame = window.timeLine().secondsPerFrame();
    // Without a sample rate a frame has no duration and the range stays empty. Otherwise 10
    // seconds at 44100 Hz give 441000 frames, cut to 100000 in a document of that length; an empty
    // document keeps the full 441000. The clamp comes before the cast, since converting a double
    // beyond the int32 range is undefined.
    if (secondsPerFrame > 0.0) {
        const double initial = m_engine.getOptions().initialTimeRangeSeconds;
        frames = static_cast<int32_t>(std::clamp(std::round(initial / secondsPerFrame), 0.0, 2147483647.0));
    }
    const int32_t length = m_primary->getEndFrame();
    if (length >= 1)
        frames = std::min(frames, length);
    return FrameRange(0, frames);
}

void FileSessionImplementation::takeOverTimeLine(FileSessionViewData& window, const FileSessionViewData& from)
{
    // Sets a complete view first, which stays in place when the other window has neither a
    // selection nor a view range to take over.
    showInitialView(window);
    const FrameRange selection = from.timeLine().selection();
    const FrameRange shown = selection.isEmpty() ? from.timeLine().viewRange() : selection;
    if (!shown.isEmpty())
        window.timeLine().setViewRange(from.timeLine().viewRange());
    if (!selection.isEmpty())
        window.timeLine().setSelection(selection, 0, 0);
    window.timeLine().setPlaybackCursor(from.timeLine().playbackCursorFrame(), false);
}

void FileSessionImplementation::syncWindowsToFirst()
{
    if (m_windows.size() < 2)
        return;
    // The model is the window with the lowest id, whichever window is active or comes first in
    // m_windows.
    const SessionHandle* model
        = *std::min_element(m_windows.begin(), m_windows.end(), [](SessionHandle* a, SessionHandle* b) {
              return a->viewData().windowId() < b->viewData().windowId();
          });
    const WindowTimeLine& time = model->viewData().timeLine();
    for (SessionHandle* window : m_windows) {
        if (window != model)
            window->viewData().timeLine().copyPositionsFrom(time);
    }
}

void FileSessionImplementation::commitChangesAndUpdateViews()
{
    // Goes over a copy of the list, so that a change to m_windows during the calls does not
    // invalidate the loop's iterators.
    for (SessionHandle* window : std::vector<SessionHandle*>(m_windows))
        window->commitChangesAndUpdateViews();
}

// Names and modified state.

std::string FileSessionImplementation::documentPath() const
{
    // A path set on the document itself takes precedence over the one the store reports; both can
    // be empty for a document that was never saved.
    return m_documentPath.empty() ? m_primary->getDocumentPath() : m_documentPath;
}

QString FileSessionImplementation::displayName() const
{
    const std::string path = documentPath();
    if (!path.empty())
        return QFileInfo(QString::fromStdString(path)).fileName();
    return m_sessionName;
}

void FileSessionImplementation::setSessionName(const QString& name)
{
    m_sessionName = name;
    // The row keeps the document's full path, by which the next start finds the file again after
    // a crash; only a document without a file goes by its name.
    if (m_markerSessionId != 0) {
        const std::string path = documentPath();
        m_environment.database->updateFileSession(
            m_markerSessionId, path.empty() ? name.toStdString() : path, isModified());
    }
    refreshTitles();
}

void FileSessionImplementation::setModified()
{
    // The views hear of the change from clean to modified, not of every further edit, so calling
    // this for each recorded block stays cheap.
    const bool wasClean = m_clean;
    m_touched = false;
    m_clean = false;
    if (wasClean)
        notifyModifiedState();
}

void FileSessionImplementation::setClean()
{
    const bool wasClean = m_clean;
    m_clean = true;
    if (!wasClean)
        notifyModifiedState();
}

void FileSessionImplementation::notifyModifiedState()
{
    for (SessionHandle* window : m_windows) {
        if (MainView* view = window->viewData().viewListener())
            view->onModifiedStateChanged();
    }
}

void FileSessionImplementation::refreshTitles()
{
    for (SessionHandle* window : m_windows) {
        if (MainView* view = window->viewData().viewListener())
            view->refreshTitle();
    }
}

void FileSessionImplementation::setVideoFraming(const VideoFraming& framing, bool update)
{
    m_videoFraming = framing;
    if (update)
        refreshVideoViews();
}

void FileSessionImplementation::refreshVideoViews()
{
    for (SessionHandle* window : m_windows) {
        if (window->viewData().refreshVideoView)
            window->viewData().refreshVideoView();
    }
}

void FileSessionImplementation::setVideoOrientation(
    bool setRotation, double rotation, bool setMirror, bool mirror, bool update)
{
    const double oldRotation = m_videoRotation;
    const int oldMirror = m_videoMirror;
    // A rotation beyond 360 degrees in either direction, or one that is not a number, is ignored
    // and the old one stays: 400 changes nothing, -90 is taken.
    if (setRotation && std::fabs(rotation) <= 360.0)
        m_videoRotation = rotation;
    // m_videoMirror can be -1 after applyFileFormat. Setting false then turns it into 0, which
    // differs from the old value and so marks the document modified.
    if (setMirror)
        m_videoMirror = mirror ? 1 : 0;
    if (m_videoRotation != oldRotation || m_videoMirror != oldMirror)
        setModified();
    if (update)
        refreshVideoViews();
}

// Loading.

bool FileSessionImplementation::openFile(
    FileSessionViewData& window, const std::string& path, WaveViewLoadListener* listener)
{
    Logger::logf(3, "Opening file '%s' on thread %llx", path.c_str(),
        static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(QThread::currentThreadId())));
    setClean();
    m_touched = false;
    m_documentPath.clear();
    // The reasons are logged: the caller tells the user that the file could not be opened.
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile()) {
        const QString text = file.exists()
            ? QStringLiteral("The file %1 cannot be opened because it is not a file.")
            : QStringLiteral("The file %1 cannot be opened because it does not exist.");
        logErrorQString(text.arg(file.filePath()));
        return false;
    }
    // A refused file leaves the store and its cache record as they were.
    std::unique_ptr<CacheFileEntry> cache;
    if (m_environment.cacheFolder)
        cache = std::make_unique<CacheFileEntry>(
            file.filePath(), m_environment.cacheFolder, m_environment.cacheDatabase);
    WarningWatch watch;
    if (!m_primary->openFile(path, true, cache.get())) {
        // The store names most reasons itself; files it cannot read at all get one here.
        if (!watch.anyShown())
            logErrorQString(
                QStringLiteral("The file %1 cannot be opened because it holds no audio that can be read.")
                    .arg(file.filePath()));
        return false;
    }
    m_cache = std::move(cache);
    m_primarySourcePath = path;
    m_recordingCache.reset();
    FileViewState embeddedView;
    // Has to come before finishLoading, which is told to keep these sliders and takes the channel
    // set-up and the end of the note sequence from them.
    m_sliders = readEmbeddedSettings(*m_primary, &embeddedView);
    takeNextDocumentId(window);
    chooseRememberedView(window.owner(), embeddedView, path);
    loadFileMarkers(path);
    // The flags keep the sliders just read, start the document clean, carry over no earlier video
    // and let the cache files be used.
    if (finishLoading(window, true, false, false, true, listener))
        return true;
    // Cancelled: nothing of the file stays half open, and no cache file is written for it.
    createNewFile(window);
    return false;
}

std::unique_ptr<NoteSliderPart> FileSessionImplementation::newDocumentSliders() const
{
    std::unique_ptr<NoteSliderPart> sliders = m_environment.makeSliderPart ? m_environment.makeSliderPart() : nullptr;
    // Start-up sets the option to 0, which keeps the count of the program's default sliders (those of
    // the default slider layout); a count the user chose during the run is applied.
    const int count = m_engine.getOptions().initialNumSliders;
    if (sliders && count > 0)
        sliders->setSliderCount(count);
    return sliders;
}

std::unique_ptr<NoteSliderPart> FileSessionImplementation::readEmbeddedSettings(
    FileManager& store, FileViewState* view)
{
    // Null means that the program supplies no slider part. A file without embedded text gives a
    // part with its initial values, so a null result never tells that the file held no settings.
    if (!m_environment.makeSliderPart)
        return nullptr;
    std::unique_ptr<NoteSliderPart> sliders = m_environment.makeSliderPart();
    SoundFile* file = store.getLoadedSoundFile();
    const char* text = file && file->handle() ? sf_get_string(file->handle(), SF_STR_COMMENT) : nullptr;
    if (!text || !*text)
        return sliders;
    // Only the document's own part is registered: settings of the program carried by the file
    // (libraries to load among them) are never applied.
    Profile settings(true);
    settings.addElement(sliders.get());
    FileViewState embeddedView;
    if (view)
        settings.addElement(&embeddedView);
    try {
        settings.loadFromText(text);
    } catch (const std::exception& error) {
        Logger::logf(
            2, "Ignoring the settings embedded in '%s': %s", store.getDocumentPath().c_str(), error.what());
        // Both elements are local to this call or handed to the caller, so the profile lets go of
        // them on the failing path as well as on the good one.
        settings.removeElement(sliders.get());
        settings.removeElement(&embeddedView);
        // Loading may have stopped halfway, so the partly filled part is dropped for a fresh one.
        // The caller's view is left as it was, because it is written after a complete load alone.
        return m_environment.makeSliderPart();
    }
    settings.removeElement(sliders.get());
    settings.removeElement(&embeddedView);
    if (view)
        *view = embeddedView;
    return sliders;
}

bool FileSessionImplementation::openIntoStore(FileManager& store, const std::string& path, CacheFileEntry* record)
{
    std::unique_ptr<CacheFileEntry> cache;
    // A cache entry is made here when the caller passes none; it lives until the end of this call
    // and does not replace the document's own m_cache.
    if (!record && m_environment.cacheFolder)
        cache = std::make_unique<CacheFileEntry>(
            QString::fromStdString(path), m_environment.cacheFolder, m_environment.cacheDatabase);
    if (!store.openFile(path, true, record ? record : cache.get()))
        return false;
    // The sliders serve for their channel set-up alone and are dropped afterwards; the document's
    // m_sliders stay as they are.
    if (std::unique_ptr<NoteSliderPart> sliders = readEmbeddedSettings(store))
        ChannelSetup::apply(sliders->fileFormat(), store, true);
    return true;
}

bool FileSessionImplementation::hasVideoContent() const
{
    return m_primary->hasVideo() || m_pastedVideo || hasVideoTrack();
}

QString FileSessionImplementation::trackDisplayName(int track) const
{
    // Any number but 1, and also 1 while there is no second store, names the primary file. An
    // empty path falls back to the name of the document.
    const std::string& path = track == 1 && m_second ? m_secondSourcePath : m_primarySourcePath;
    if (path.empty())
        return displayName();
    return QFileInfo(QString::fromStdString(path)).fileName();
}

// The stored channel set-up goes to the primary store and the store's set-up back into the
// document's record; the stored video orientation counts only within its range.
void FileSessionImplementation::applyFileFormat()
{
    m_fileFormat = m_sliders ? m_sliders->fileFormat() : FileFormatData();
    ChannelSetup::apply(m_fileFormat, *m_primary, false);
    m_fileFormat.setChannelType(m_primary->getFileChannelFormat());
    m_fileFormat.roles = m_primary->getChannelRoles();
    // A stored rotation outside -360 to 360 becomes 1000, a value that setVideoOrientation would
    // refuse. The mirroring is reduced to three values: a negative one gives -1, 0 stays 0 and a
    // positive one, such as 5, gives 1.
    m_videoRotation
        = std::fabs(m_fileFormat.rotationDegrees) <= 360.0 ? m_fileFormat.rotationDegrees : 1000.0;
    m_videoMirror = m_fileFormat.mirrored >= 0 ? (m_fileFormat.mirrored > 0 ? 1 : 0) : -1;
}

// False comes from loadWaveSummary alone. By then the session row, the sliders and the channel
// set-up already belong to the new content, so the caller has to bring the document back to a
// defined state, as openFile does with createNewFile.
bool FileSessionImplementation::finishLoading(FileSessionViewData& window, bool keepSliders, bool modified,
    bool keepVideo, bool useCacheFiles, WaveViewLoadListener* listener)
{
    writeSessionRow(modified);
    if (!keepSliders)
        m_sliders = newDocumentSliders();
    applyFileFormat();
    if (!loadWaveSummary(useCacheFiles, listener))
        return false;
    startPitchTrack(useCacheFiles);
    if (m_viewsLaidOut)
        showInitialView(window);
    const int32_t length = m_primary->getEndFrame();
    // The rate goes in before the view range, because initialViewRange converts seconds to frames
    // with it. The range that showInitialView set just above may still follow the previous rate,
    // so it is computed once more.
    window.timeLine().setSampleRate(static_cast<int>(m_primary->getSampleRate()));
    window.timeLine().setViewRange(initialViewRange(window));
    m_formatter.chooseTypeForDuration(true, length * window.timeLine().secondsPerFrame());
    window.timeLine().setPlaybackCursor(0, false);
    window.playbackFrame = 0;
    if (keepSliders)
        applyNoteSequenceEnd(window);
    if (modified)
        setModified();
    else
        setClean();
    applyLoadedVideo(window, keepVideo);
    m_engine.notifyFileOpened(&window.owner());
    // Follows setModified or setClean, because the session row written by setSessionName includes
    // the modified state.
    setSessionName(m_cache && !m_cache->path.isEmpty() ? QFileInfo(m_cache->path).fileName() : displayName());
    applyFirstWindowView(window.owner());
    return true;
}

void FileSessionImplementation::applyNoteSequenceEnd(const FileSessionViewData& window)
{
    if (!m_sliders || !m_sliders->hasNoteSequence())
        return;
    // The time comes from the file: only a finite one, clamped to the frame range, counts.
    const std::optional<int32_t> frame
        = noteTimeToFrame(m_sliders->lastActiveEntrySeconds(), window.timeLine().secondsPerFrame());
    if (frame)
        m_primary->setExtendedEndFrame(*frame);
}

void FileSessionImplementation::createNewFile(FileSessionViewData& window)
{
    m_videoFraming = VideoFraming();
    if (m_cache)
        m_cache->resetTo(m_sessionName);
    const int32_t channelFormat = m_engine.getDeviceOptions().inputChannelFormat3;
    {
        // The reset and the channel set-up happen under one lock, so a thread that takes the
        // store's mutex does not find the emptied store with the channels of the old content.
        QMutexLocker lock(&m_primary->mutex());
        m_primary->reset(false);
        m_primary->setChannelFormat(channelFormat);
        m_primary->setChannelRoles(ChannelRoles::forChannelFormat(channelFormat));
    }
    m_primarySourcePath.clear();
    m_recordingCache.reset();
    startPitchTrack(false);
    m_fileFormat = FileFormatData();
    m_fileFormat.setChannelType(channelFormat);
    m_fileFormat.roles = m_primary->getChannelRoles();
    window.timeLine().setSelection(FrameRange(), 0, 0);
    window.timeLine().setSampleRate(static_cast<int>(m_primary->getSampleRate()));
    if (m_viewsLaidOut)
        showInitialView(window);
    setClean();
    // With both paths gone, displayName falls back to m_sessionName, which is also what the
    // session row gets below.
    m_documentPath.clear();
    m_placements.clear();
    m_sliders = newDocumentSliders();
    releaseMarkers();
    if (m_markerSessionId != 0)
        m_environment.database->updateFileSession(m_markerSessionId, m_sessionName.toStdString(), false);
    takeNextDocumentId(window);
    Logger::logf(3, "Created new file %u: [0,0]-0", window.windowId());
    refreshTitles();
}

void FileSessionImplementation::takeNextDocumentId(FileSessionViewData& window)
{
    // The counter is shared by all documents, so two contents of one run never have the same
    // number. A cancelled open uses up two, one for the file and one for the empty document that
    // replaces it.
    m_documentId = ++lastDocumentId;
    m_engine.setDocumentWindow(static_cast<int>(window.windowId()), m_documentId);
}

void FileSessionImplementation::writeSessionRow(bool modified)
{
    if (m_markerSessionId != 0)
        m_environment.database->updateFileSession(m_markerSessionId, documentPath(), modified);
}

void FileSessionImplementation::activate(SessionHandle& window)
{
    Logger::logf(
        3, "activating file '%s' (id: %u)", displayName().toUtf8().constData(), window.viewData().windowId());
    m_activeWindow = &window;
    // The sliders select by the selection of the window that is active now.
    if (m_sliderFollowWindow >= 0 && m_sliderFollowWindow != int64_t(window.viewData().windowId()))
        window.handSelectionToSliders();
    if (MainView* view = window.viewData().viewListener())
        view->onWindowActivated();
}

void FileSessionImplementation::setWindowSelection(
    SessionHandle& window, double startSeconds, double endSeconds, int firstColumn, int lastColumn)
{
    // A window in the background must not change what the sliders select. While no window is
    // active, the selection of any window is taken.
    if (m_activeWindow && m_activeWindow != &window)
        return;
    m_sliderFollowWindow = int64_t(window.viewData().windowId());
    if (m_sliders)
        m_sliders->takeTimeSelection(firstColumn, lastColumn, startSeconds, endSeconds);
}

// Recording and whole-range edits.

bool FileSessionImplementation::prepareRecording()
{
    m_primary->createRecordingFile();
    // Creating the recording file returns nothing, so success shows in whether the store has one
    // now.
    if (!m_primary->hasRecordingFile()) {
        Logger::logf(1, "Cannot create temp file for recording.");
        return false;
    }
    // The device's rate may have changed since the document was made empty: the take comes at it.
    followStoreRate(nullptr);
    return true;
}

// Has to run whenever m_primary holds another store: the playback source and the wave summary keep
// a reference to the store itself. The summary is empty after setStore, so callers that have audio
// must build it with loadWaveSummary.
void FileSessionImplementation::rebindPrimarySources()
{
    m_primarySource.setStore(m_primary.get());
    if (m_waveSummary)
        m_waveSummary->setStore(*m_primary);
    m_recordingCache.reset();
    if (m_filtered)
        m_filtered->invalidate();
}

// The mix comes first because it already contains the filtered first track when there is a filter.
// Without a mix the filter is read directly, and without both the unfiltered cache. The reference
// is valid until the sources are rebuilt.
PlaybackDataSource& FileSessionImplementation::analysisSource()
{
    if (m_mixed)
        return *m_mixed;
    if (m_filtered)
        return *m_filtered;
    return m_recordingCache;
}

void FileSessionImplementation::rebuildAnalysisSource()
{
    const uint32_t active = activeTrackBits();
    const PlaybackDataSource* previous = &analysisSource();
    std::unique_ptr<MixedPlaybackDataSource> mix;
    // Bit 0 stands for the first track and bit 1 for the second. The value 1 needs no mix, 2 mixes
    // in the second track alone and 3 both. With 0, or with 2 and no second store, the mix has no
    // input and is dropped, so the analysis reads the first track again.
    if (active != 1) {
        mix = std::make_unique<MixedPlaybackDataSource>(&m_primarySource);
        bool inputs = false;
        if (active & 1u) {
            mix->addSource(m_filtered ? static_cast<PlaybackDataSource*>(m_filtered.get()) : &m_recordingCache);
            inputs = true;
        }
        if ((active & 2u) && m_second && m_secondCache) {
            mix->addSource(m_secondCache.get());
            inputs = true;
        }
        if (!inputs)
            mix.reset();
    }
    // The windows' analysis stops before the source it reads goes; playback goes over to the
    // new source before the old one is destroyed at the end of this scope.
    const bool changed = mix || m_mixed;
    if (changed)
        stopWindowAnalysis();
    m_mixed.swap(mix);
    if (changed || previous != &analysisSource())
        recomputeWindowAnalysis();
    m_engine.onPlaybackSourceChanged(*m_primary);
    m_engine.updateViews();
}

void FileSessionImplementation::rebuildSecondTrackSources()
{
    // A new or removed second track starts over with the first track alone active and every track
    // visible.
    m_activeTracks = 1;
    m_visibleTracks = 0xFFFFFFFFu;
    // The old cache and its source are held until the end of this method, since m_mixed may read
    // them until rebuildAnalysisSource has replaced it.
    std::unique_ptr<RecordingDestCache> oldCache = std::move(m_secondCache);
    std::unique_ptr<StoreDestination> oldSource = std::move(m_secondSource);
    if (m_second) {
        m_secondSource = std::make_unique<StoreDestination>(m_second.get());
        m_secondCache = std::make_unique<RecordingDestCache>(m_secondSource.get());
    }
    followSecondTrack(true);
    rebuildAnalysisSource();
}

void FileSessionImplementation::followSecondTrack(bool force)
{
    if (!m_second) {
        // Without a second track the summary object is kept for a later one and merely emptied.
        // Clearing m_summarisedSecond makes sure this happens once, not at every edit.
        if (m_secondWaveSummary && m_summarisedSecond.store) {
            m_secondWaveSummary->reset(1);
            m_summarisedSecond = {};
        }
        return;
    }
    if (!m_secondWaveSummary) {
        if (!m_environment.makeWaveSummary
            || !(m_secondWaveSummary = m_environment.makeWaveSummary(*m_second)))
            return;
        // A summary made just now holds nothing yet, so it has to be built whatever the comparison
        // below says.
        force = true;
    }
    SummarisedTrack now;
    {
        // The description of the track is gathered under the store's lock, so that its blocks,
        // end, lead-in and channels belong together. The lock is released before the summary is
        // built.
        QMutexLocker lock(&m_second->mutex());
        const DataManager& editList = m_second->getDataManager();
        now = { m_second.get(), editList.table().blocks, editList.endFrame(), editList.leadIn(),
            std::max(1, m_second->getChannelCount()) };
    }
    // An edit that left the second track's blocks, end, lead-in and channel count as they were
    // does not cost a new pass over its audio.
    if (!force && now == m_summarisedSecond)
        return;
    // Order matters: the summary is pointed at the store, then sized for its channels, then filled
    // from the audio.
    m_secondWaveSummary->setStore(*m_second);
    m_secondWaveSummary->reset(now.channels);
    m_secondWaveSummary->initialize(nullptr);
    m_summarisedSecond = std::move(now);
}

// Shared last step of everything that exchanges m_primary or m_second. The stores, paths and
// placements must be final before the call, since the document length and the sources are derived
// from them here.
void FileSessionImplementation::refreshAfterTrackChange()
{
    m_primary->setMinimumEndFrame(documentLength());
    // The store that is now first is tied to the undo history and the other one is released from
    // it, as the two may have changed places.
    m_primary->setCommandProcessor(&m_history);
    if (m_second)
        m_second->setCommandProcessor(nullptr);
    // The filter is made again for the new track 0, whose rate may differ.
    const bool filtering = m_filtered != nullptr;
    if (filtering)
        removeFrequencyFilter();
    rebindPrimarySources();
    // Also for the same store: its track may have been placed anew.
    loadWaveSummary(false, nullptr);
    rebuildSecondTrackSources();
    rebindPitchSource();
    startPitchTrack(false);
    // The filter is installed for a window, so without an active one it stays off after the
    // change.
    if (filtering && m_activeWindow)
        installFrequencyFilter(*m_activeWindow);
    const int32_t frames = m_primary->getEndFrame();
    for (SessionHandle* window : m_windows) {
        WindowTimeLine& time = window->viewData().timeLine();
        time.setSampleRate(static_cast<int>(m_primary->getSampleRate()));
        time.setViewRange(FrameRange(0, frames));
        time.setPlaybackCursor(0, false);
        showChangedData(*window);
    }
    setModified();
    m_fileFormat.setChannelType(m_primary->getFileChannelFormat());
    m_fileFormat.roles = m_primary->getChannelRoles();
    m_engine.requestUpdate(3, false);
}

// The frames are already in the store; this brings the caches up to them. They are read twice,
// once as one value per frame and once with all channels interleaved, so 1000 stereo frames fill
// 1000 and 2000 values.
void FileSessionImplementation::appendRecordedData(int32_t firstFrame, int32_t frames)
{
    if (frames < 1)
        return;
    const int channels = m_primary->getChannelCount();
    // The scratch buffers grow here, on the main thread, never on the audio input thread.
    m_monoScratch.resize(static_cast<size_t>(frames));
    m_primary->readFrames(m_monoScratch.data(), firstFrame, frames, true, false);
    if (channels >= 1) {
        m_channelScratch.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
        m_primary->readFrames(m_channelScratch.data(), firstFrame, frames, false, false);
        m_recordingCache.appendInterleaved(m_channelScratch.data(), frames, channels, firstFrame + frames);
    }
    m_recordingCache.appendSingleChannel(m_monoScratch.data(), frames, firstFrame + frames);
    if (m_waveSummary)
        m_waveSummary->framesAppended(frames);
    if (m_filtered)
        m_filtered->invalidate();
    m_pitch->appendNewSlices();
    m_pitch->resizeVibrato();
    setModified();
}

void FileSessionImplementation::showRecordedFrames()
{
    for (SessionHandle* window : m_windows) {
        if (window->viewData().updateViews)
            window->viewData().updateViews();
    }
}

bool FileSessionImplementation::recordsTake() const
{
    return std::any_of(m_windows.begin(), m_windows.end(),
        [](const SessionHandle* window) { return window->isRecording(); });
}

void FileSessionImplementation::deleteSelection(FileSessionViewData& window)
{
    // The selection is copied before recording and playback stop, so the edit concerns the range
    // as it was when the method was called.
    const FrameRange selection = window.timeLine().selection();
    if (selection.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    deleteRange(selection);
}

void FileSessionImplementation::deleteRange(const FrameRange& range)
{
    if (range.isEmpty())
        return;
    // When the option is 1 or more, the history is limited before the new command enters it.
    // Unlike deleteSelection, this method leaves recording and playback running.
    if (m_engine.getOptions().clearRecordingTimeS >= 1)
        m_history.setLimit(5);
    execute(new FileManagerCommands::AudioFileDeleteCommand(*this, range.start, range.end));
}

void FileSessionImplementation::clearAll()
{
    const int32_t end = m_primary->getEndFrame();
    if (end < 1)
        return;
    m_engine.stopRecordingAndPlayback(true);
    // Clearing is a normal delete command over the whole length, so it can be undone, whereas
    // closeAllFiles empties the history as well.
    execute(new FileManagerCommands::AudioFileDeleteCommand(*this, 0, end));
}

void FileSessionImplementation::cropToSelection(FileSessionViewData& window)
{
    const FrameRange selection = window.timeLine().selection();
    if (selection.isEmpty())
        return;
    m_engine.stopRecordingAndPlayback(true);
    execute(new FileManagerCommands::AudioFileCropToRangeCommand(*this, selection.start, selection.end));
}

void FileSessionImplementation::closeAllFiles()
{
    // The pitch jobs read the store, so they stop before anything is emptied. The history goes
    // next because its commands refer to the edit lists.
    stopPitchJobs();
    m_primary->getDataManager().setClosing(true);
    m_history.clear();
    // The copy refers to blocks of the store emptied below.
    m_copyBuffer.reset();
    dropSecondTrack();
    {
        QMutexLocker lock(&m_primary->mutex());
        m_primary->reset(false);
    }
    m_recordingCache.reset();
    if (m_filtered)
        m_filtered->invalidate();
    m_pitch->recalculate(false, false);
}

void FileSessionImplementation::execute(Command* command)
{
    // The scope spans the whole command, so that several callbacks from one edit lead to a single
    // refresh at its end. undo and redo work the same way.
    ModificationScope scope(*this);
    m_history.execute(command);
}

void FileSessionImplementation::undo()
{
    ModificationScope scope(*this);
    m_history.undo();
}

void FileSessionImplementation::redo()
{
    ModificationScope scope(*this);
    m_history.redo();
}

// Modification cycle.

void FileSessionImplementation::markDataModified(const FrameRange* selectRange, bool resetView)
{
    m_dataModified = true;
    // A null pointer leaves the selection alone, while a pointer to an empty range asks for it to
    // be cleared. Within one modification the last range given wins, but a single request to reset
    // the view is enough.
    if (selectRange) {
        m_selectRange = true;
        m_pendingRange = *selectRange;
    }
    m_resetView = m_resetView || resetView;
    // Outside a modification no later endModification would pick up the change, so the refresh
    // runs at once.
    if (m_modificationDepth == 0)
        onModifyDataThroughCommand();
}

void FileSessionImplementation::endModification()
{
    // Counts nested modifications: going from 2 to 1 does nothing, going from 1 to 0 runs the
    // refresh. A call at depth 0 is ignored and cannot make the count negative.
    if (m_modificationDepth > 0 && --m_modificationDepth == 0)
        onModifyDataThroughCommand();
}

int32_t FileSessionImplementation::documentLength() const
{
    return StreamPlacements::documentLength(streams());
}

void FileSessionImplementation::onModifyDataThroughCommand()
{
    // A modification in which no callback marked data as changed ends here, without touching the
    // modified state or the views.
    if (!m_dataModified)
        return;
    m_primary->setMinimumEndFrame(documentLength());
    // An edit or a move may have changed the second track too.
    followSecondTrack(false);
    const FrameRange pending = m_pendingRange;
    const bool selectRange = m_selectRange;
    const bool resetView = m_resetView;
    // The requests are copied and cleared before any window or the engine is called, so a change
    // marked during the refresh is kept as a new request and not wiped out afterwards.
    m_dataModified = m_selectRange = m_resetView = false;
    m_pendingRange = FrameRange();
    m_engine.bumpUpdateGeneration();
    setModified();

    FileSession* active = m_engine.getActiveSession();
    const bool activeHere = std::any_of(
        m_windows.begin(), m_windows.end(), [active](SessionHandle* window) { return window == active; });
    // The engine applies selection and cursor to its active session, so they are passed on just
    // when that session is a window of this document.
    if (selectRange && activeHere) {
        if (!pending.isEmpty()) {
            m_engine.setSelection(pending, true);
            m_engine.setCursorPosition(pending.start, false, false, false);
        } else {
            m_engine.clearSelection(true);
        }
    }

    const int32_t length = m_primary->getEndFrame();
    m_recordingCache.invalidateUnlessEndsAt(length);
    if (m_filtered)
        m_filtered->invalidate();
    for (SessionHandle* window : m_windows) {
        WindowTimeLine& time = window->viewData().timeLine();
        // After a shorter result a cursor must not stand behind the end: with 500 frames left, a
        // cursor at 700 goes to 500.
        time.setPlaybackCursor(std::min(time.playbackCursorFrame(), length), false);
        const FrameRange selection = time.selection();
        // Selections of the other windows are cut to the new length: with 500 frames left, 100 to
        // 900 becomes 100 to 500, while 600 to 900 is cleared.
        if (window != active && selection.end > length)
            time.setSelection(selection.start < length ? FrameRange(selection.start, length) : FrameRange(), 0, 0);
        if (resetView) {
            time.setViewRange(FrameRange(0, length));
            m_formatter.chooseTypeForDuration(true, length * time.secondsPerFrame());
        }
        showChangedData(*window);
    }
    m_engine.updateViews();
    m_engine.notifyDataModified();

    char seconds[80];
    m_formatter.format(seconds, sizeof seconds, 3, false, length * frameDuration());
    Logger::logf(3, "onModifyDataThroughCommand new file size: %s s / %i frames", seconds, length);
    writeSessionData(nullptr);
}

void FileSessionImplementation::showChangedData(SessionHandle& window)
{
    FileSessionViewData& data = window.viewData();
    if (data.refreshWaves)
        data.refreshWaves();
    if (MainView* view = data.viewListener())
        view->onDataChanged();
    // The frames the analysis read changed: it starts again over what the window shows.
    data.stopUpdateThreads();
    if (data.recomputeAnalysis)
        data.recomputeAnalysis();
}

void FileSessionImplementation::adjustOtherWindowsAfterEdit(
    const FrameRange& range, int32_t insertedLength, bool crop)
{
    const int32_t a = range.start;
    const int32_t b = range.end;
    // The distance by which everything behind the edit moves, in 64 bits so that the sums cannot
    // overflow. When the frames 100 to 200 are replaced by 30 new ones it is -70.
    const int64_t shift = int64_t(insertedLength) + a - b;
    // For a crop, positions count from the start of the kept range and stay inside it. With 100 to
    // 200 kept, 50 becomes 0, 150 becomes 50 and 250 becomes 100.
    const auto clampToKept = [a, b](int64_t x) {
        return static_cast<int32_t>(std::min<int64_t>(b - a, std::max<int64_t>(x - a, 0)));
    };
    const auto moved = [&](int32_t position) -> int32_t {
        // With 100 to 200 replaced by 30 frames, 250 moves to 180, 150 falls back to 100 and 50
        // stays. For an insertion both ends of the range are equal, so a position exactly there
        // moves behind the new frames.
        if (position >= b)
            return static_cast<int32_t>(std::max<int64_t>(position + shift, 0));
        return position >= a ? a : position;
    };
    FileSession* active = m_engine.getActiveSession();
    for (SessionHandle* window : m_windows) {
        if (window == active)
            continue;
        WindowTimeLine& time = window->viewData().timeLine();
        const FrameRange selection = time.selection();
        if (!selection.isEmpty()) {
            FrameRange adjusted;
            if (crop) {
                adjusted = FrameRange(clampToKept(selection.start), clampToKept(selection.end));
            } else {
                // Start and end are treated differently inside the replaced range: the start goes
                // to its beginning, the end to the end of the new frames. With 100 to 200 replaced
                // by 30 frames, a selection of 150 to 180 becomes 100 to 130 and so covers the
                // replacement.
                const int32_t start = moved(selection.start);
                int32_t end = selection.end;
                if (end >= b)
                    end = static_cast<int32_t>(std::max<int64_t>(end + shift, 0));
                else if (end > a)
                    end = a + insertedLength;
                adjusted = FrameRange(start, end);
            }
            time.setSelection(adjusted.isEmpty() ? FrameRange() : adjusted, 0, 0);
        }
        const int32_t cursor = time.playbackCursorFrame();
        time.setPlaybackCursor(crop ? clampToKept(cursor) : moved(cursor), false);
    }
}

// CommandDocument.

std::vector<DataManager*> FileSessionImplementation::otherTrackEditLists()
{
    // Tracks without audio or video content are left out, so a command does not edit lists that
    // hold nothing.
    std::vector<DataManager*> lists;
    if (m_second && m_second->getEndFrame() > 0)
        lists.push_back(&m_second->getDataManager());
    if (m_videoStore && hasVideoContent())
        lists.push_back(&m_videoStore->editList());
    return lists;
}

double FileSessionImplementation::frameDuration() const
{
    const uint32_t rate = m_primary->getSampleRate();
    // An unknown rate gives 0 and not a division by zero, so lengths computed with it come out as
    // 0 seconds.
    return rate > 0 ? 1.0 / rate : 0.0;
}

void FileSessionImplementation::addStreamOffsetChange(DataManager& editList, int32_t change)
{
    // The command has changed the lead-in itself; only the placement follows. That also holds
    // for a track that the edit emptied, or that its undo fills again: its placement must move
    // back by what the edit took from its lead-in.
    m_placements.adjustForEdit(editedStreams(), &editList, change);
}

void FileSessionImplementation::onFramesInserted(const FrameRange& range)
{
    // An insertion is passed on as an empty range at its start that gets new frames: 100 to 150
    // inserted becomes 100 to 100 with a new length of 50.
    refreshCachesAfterRangeChange(FrameRange(range.start, range.start), range.length());
    markDataModified(nullptr, false);
}

void FileSessionImplementation::onFramesDeleted(const FrameRange& range)
{
    refreshCachesAfterRangeChange(range, 0);
    markDataModified(nullptr, false);
}

void FileSessionImplementation::onFramesReplaced(const FrameRange& range, int32_t newLength)
{
    // With equal lengths nothing behind the range moves, so it is enough to invalidate the range
    // itself. The other windows are still adjusted: a selection inside the range widens to all of
    // it.
    if (newLength == range.length()) {
        invalidateCachesInRange(range);
        adjustOtherWindowsAfterEdit(range, newLength, false);
    } else {
        refreshCachesAfterRangeChange(range, newLength);
    }
    markDataModified(nullptr, false);
}

void FileSessionImplementation::onCropped(const FrameRange& keepRange)
{
    refreshCachesAfterCrop(keepRange);
    markDataModified(nullptr, true);
}

void FileSessionImplementation::requestSelection(const FrameRange* range, int flag)
{
    // A flag of 1 also shows the whole document again; any other value keeps the views.
    markDataModified(range, flag == 1);
}

FrameRange FileSessionImplementation::activeViewFrameRange() const
{
    return m_activeWindow ? m_activeWindow->viewData().timeLine().viewRange() : FrameRange();
}

void FileSessionImplementation::setActiveViewFrameRange(const FrameRange& range)
{
    if (m_activeWindow)
        m_activeWindow->viewData().timeLine().setViewRange(range);
}

void FileSessionImplementation::setPlaybackCursor(int32_t frame)
{
    if (m_activeWindow)
        m_activeWindow->viewData().timeLine().setPlaybackCursor(frame, false);
}

// EditDocument.

void FileSessionImplementation::goToStart()
{
    m_engine.goToStart(true);
}

void FileSessionImplementation::showWholeDocument()
{
    // Uses the modification cycle for its view reset, so all windows of the document show it from
    // 0 to its end and the document counts as modified.
    markDataModified(nullptr, true);
}

void FileSessionImplementation::moveViewsToStart()
{
    for (SessionHandle* window : m_windows) {
        WindowTimeLine& time = window->viewData().timeLine();
        // The length of the view stays, so the zoom does not change: 500 to 800 becomes 0 to 300.
        time.setViewRange(FrameRange(0, time.viewRange().length()));
    }
}

void FileSessionImplementation::reloadAfterExternalChange()
{
    // The caches are made anew before the cycle shows them. The wave summary is computed without
    // the cache files, which describe the audio as it was before the change.
    m_recordingCache.reset();
    loadWaveSummary(false, nullptr);
    m_pitch->recalculate(false, true);
    markDataModified(nullptr, true);
}

std::vector<std::pair<int32_t, DataManager*>> FileSessionImplementation::streamPlacements()
{
    std::vector<std::pair<int32_t, DataManager*>> list;
    for (const StreamPlacements::Stream& stream : streams())
        list.emplace_back(stream.id, stream.editList);
    return list;
}

int32_t FileSessionImplementation::streamOffset(int32_t stream) const
{
    // placementOf is not const because a stream may be measured on demand; the cast keeps this
    // query usable on a const document.
    return const_cast<FileSessionImplementation*>(this)->placementOf(stream);
}

std::vector<int32_t> FileSessionImplementation::leadInsForTargets(const std::vector<int32_t>& targets)
{
    bool allFit = true;
    std::vector<int32_t> leadIns = m_placements.leadInsFor(streams(), targets, &allFit);
    // An empty list tells the caller that at least one target cannot be reached, so either all
    // streams move or none does.
    return allFit ? leadIns : std::vector<int32_t>();
}

void FileSessionImplementation::applyStreamPlacements(
    const FileManagerCommands::AudioFileMoveStreamsCommand& command, bool undo)
{
    // The command has set the lead-ins; the placements follow it.
    for (const auto& placement : command.placements()) {
        // An undo applies the requested changes with the opposite sign. Streams for which the
        // command holds neither a difference nor a request keep their entry untouched.
        if (placement.difference != 0 || placement.requestedChange != 0)
            m_placements.add(placement.stream, undo ? -placement.requestedChange : placement.requestedChange);
    }
    m_primary->setMinimumEndFrame(documentLength());
    const int32_t shift = undo ? -command.primaryShift() : command.primaryShift();
    if (shift != 0) {
        // Track 0's lead-in changed: its audio moved along the store.
        m_recordingCache.reset();
        loadWaveSummary(false, nullptr);
        for (SessionHandle* window : m_windows) {
            WindowTimeLine& time = window->viewData().timeLine();
            // The cursor follows the audio it stood on. The sum is taken in 64 bits and stops at
            // 0: a cursor at 300 with a shift of -500 goes to 0.
            time.setPlaybackCursor(
                static_cast<int32_t>(std::max<int64_t>(int64_t(time.playbackCursorFrame()) + shift, 0)), false);
        }
    }
    markDataModified(nullptr, false);
}

// Streams and placements.

std::vector<StreamPlacements::Stream> FileSessionImplementation::streams() const
{
    // The primary store is listed even when it is empty, the others just when they have content.
    // The ids are separate bits, so streamBits can join them: all three together give 65539.
    std::vector<StreamPlacements::Stream> list { { 1, &m_primary->getDataManager(), m_primary.get() } };
    if (m_second && m_second->getDataManager().endFrame() > 0)
        list.push_back({ 2, &m_second->getDataManager(), m_second.get() });
    if (m_videoStore && hasVideoContent() && m_videoStore->editList().endFrame() >= 1)
        list.push_back({ 65536, &m_videoStore->editList(), nullptr });
    return list;
}

std::vector<StreamPlacements::Stream> FileSessionImplementation::editedStreams() const
{
    // Unlike streams, this also lists a second track or video list that has become empty, because
    // addStreamOffsetChange must still find the edit list whose placement it corrects.
    std::vector<StreamPlacements::Stream> list { { 1, &m_primary->getDataManager(), m_primary.get() } };
    if (m_second)
        list.push_back({ 2, &m_second->getDataManager(), m_second.get() });
    if (m_videoStore)
        list.push_back({ 65536, &m_videoStore->editList(), nullptr });
    return list;
}

int32_t FileSessionImplementation::streamBits() const
{
    int32_t bits = 0;
    for (const StreamPlacements::Stream& stream : streams())
        bits |= stream.id;
    return bits;
}

int32_t FileSessionImplementation::placementOf(int32_t streamId)
{
    for (const StreamPlacements::Stream& stream : streams()) {
        if (stream.id == streamId)
            return m_placements.placementOf(stream);
    }
    // A stream that is not listed counts as placed at 0.
    return 0;
}

std::map<int32_t, int32_t> FileSessionImplementation::placementsToStore()
{
    // The list is fetched once and used for both steps, as the stored values are matched to the
    // ids by their index.
    const std::vector<StreamPlacements::Stream> listed = streams();
    const std::vector<int32_t> stored = m_placements.placementsToStore(listed);
    std::map<int32_t, int32_t> byStream;
    for (size_t i = 0; i < listed.size(); ++i)
        byStream[listed[i].id] = stored[i];
    return byStream;
}

void FileSessionImplementation::applyPlacements()
{
    // A track placed anew while playing is heard at its new place after a fade-out and a fade-in.
    m_engine.onPlaybackSourceChanging(*m_primary);
    m_placements.apply(streams(), *m_primary);
    m_engine.onPlaybackSourceChanged(*m_primary);
}

void FileSessionImplementation::setPlacement(int32_t streamId, int32_t frames)
{
    // Sets the placement directly and adds no step to the history; a move that can be undone goes
    // through executeMove.
    m_placements.set(streamId, frames);
    applyPlacements();
}

void FileSessionImplementation::addToPlacement(int32_t streamId, int32_t frames)
{
    if (m_placements.add(streamId, frames))
        applyPlacements();
}

void FileSessionImplementation::scalePlacements(double factor)
{
    m_placements.scale(factor);
    applyPlacements();
}

bool FileSessionImplementation::executeMove(FileManagerCommands::AudioFileMoveStreamsCommand* command)
{
    // Takes over the command in either case: an invalid one is deleted here, a valid one goes on
    // to the history. The caller must not use it afterwards.
    if (!command->isValid()) {
        delete command;
        return false;
    }
    // The tracks are heard at their new places after a fade-out and a fade-in.
    m_engine.onPlaybackSourceChanging(*m_primary);
    execute(command);
    m_engine.onPlaybackSourceChanged(*m_primary);
    return true;
}

bool FileSessionImplementation::setStreamPlacements(const std::map<int32_t, int32_t>& targets)
{
    std::map<int32_t, int32_t> deltas;
    for (const auto& [stream, target] : targets) {
        // The command wants changes, not positions: a stream at 200 with the target 500 gets 300.
        // The difference is formed in 64 bits, and one that does not fit into 32 refuses the whole
        // request before any stream has moved.
        const int64_t delta = int64_t(target) - placementOf(stream);
        if (delta < INT32_MIN || delta > INT32_MAX) {
            Logger::logf(1, "Cannot move stream %d by %lld frames", stream, static_cast<long long>(delta));
            return false;
        }
        deltas[stream] = static_cast<int32_t>(delta);
    }
    return executeMove(new FileManagerCommands::AudioFileMoveStreamsCommand(*this, deltas));
}

bool FileSessionImplementation::moveStreams(int32_t streamMask, int32_t frames)
{
    return executeMove(new FileManagerCommands::AudioFileMoveStreamsCommand(*this, streamMask, frames));
}

bool FileSessionImplementation::resetStreamPlacements()
{
    std::map<int32_t, int32_t> targets;
    for (const StreamPlacements::Stream& stream : streams()) {
        // Streams that already stand at 0 stay out of the command. When none is left, no command
        // is made and the result is false.
        if (m_placements.placementOf(stream) != 0)
            targets[stream.id] = 0;
    }
    return !targets.empty() && setStreamPlacements(targets);
}

QString FileSessionImplementation::trackOffsetText(int32_t streamId)
{
    const int rate = static_cast<int>(m_primary->getSampleRate());
    if (rate < 1)
        return {};
    const int32_t placement = placementOf(streamId);
    // The sign is added separately because the number is formatted from the absolute value. At
    // 44100 Hz, -22050 frames give "-0.500 s", with the decimal mark of the locale; a placement of
    // 0 has no sign.
    const QString sign = placement > 0 ? QStringLiteral("+")
        : placement < 0                ? QStringLiteral("-")
                                       : QString();
    return QCoreApplication::translate("FileSession", "%1%2 s")
        .arg(sign, QLocale().toString(std::abs(double(placement)) / rate, 'f', 3));
}

QString FileSessionImplementation::placementsText()
{
    QStringList items;
    for (const StreamPlacements::Stream& stream : streams()) {
        const QString name = trackDisplayName(stream.id == 1 ? 0 : 1);
        items << QStringLiteral("\"%1\" %2").arg(name).arg(m_placements.placementOf(stream));
    }
    return items.join(QStringLiteral(", ")) + QStringLiteral(" frames");
}

void FileSessionImplementation::swapTracks(
    std::unique_ptr<FileManager>& held, std::unique_ptr<FileManager>& heldSecond, TrackLayout& layout)
{
    if (!held)
        return;
    // Records the present state before anything is exchanged and returns it in layout at the end,
    // so calling the method again with the same arguments reverses it.
    TrackLayout current;
    current.firstName = m_primarySourcePath;
    current.secondName = m_secondSourcePath;
    current.withSecondStore = layout.withSecondStore;
    current.firstOffset = streamOffset(1);
    current.secondOffset = streamOffset(2);
    current.withVideo = layout.withVideo;
    const bool exchangeVideo = layout.withVideo && m_videoStore && hasVideoContent();
    if (exchangeVideo) {
        current.videoTable = m_videoStore->editList().table();
        current.videoOffset = streamOffset(65536);
    }
    std::swap(m_primary, held);
    if (layout.withSecondStore)
        std::swap(m_second, heldSecond);
    // Stores that leave the document lose their ties to the history and to this listener, since
    // they may be changed or closed while they are held elsewhere. Either pointer can be null
    // here.
    for (FileManager* taken : { held.get(), heldSecond.get() }) {
        if (taken) {
            taken->setCommandProcessor(nullptr);
            taken->setPairListener(nullptr);
        }
    }
    m_primary->setPairListener(this);
    m_primarySourcePath = layout.firstName;
    m_secondSourcePath = layout.secondName;
    // The streams go back to where they stood with these stores.
    restorePlacement(m_placements, 1, layout.firstOffset);
    // A second store that was swapped in gets its recorded place, and without a second store its
    // entry is removed. A second store that took no part in the swap keeps the placement it has.
    if (layout.withSecondStore && m_second)
        restorePlacement(m_placements, 2, layout.secondOffset);
    else if (!m_second)
        m_placements.erase(2);
    if (exchangeVideo) {
        // The video list has no store to swap, so its table is exchanged by value; its recorded
        // counterpart was saved in current above.
        m_videoStore->editList().table() = layout.videoTable;
        m_videoStore->setSampleRate(m_primary->getSampleRate());
        restorePlacement(m_placements, 65536, layout.videoOffset);
    }
    applyPlacements();
    layout = current;
    refreshAfterTrackChange();
}

void FileSessionImplementation::removeAddedTrack(
    std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset)
{
    if (!m_second)
        return;
    // Placements belong to the stream number, not to the store, so both are read before the stores
    // change roles. The added track is stream 1 here and the reference is stream 2.
    offset = streamOffset(1);
    const int32_t referencePlacement = streamOffset(2);
    names = { m_primarySourcePath, m_secondSourcePath };
    // A held store lives in an undo command: its reset must not reach back into the history.
    m_primary->setPairListener(nullptr);
    m_primary->setCommandProcessor(nullptr);
    held = std::move(m_primary);
    // The reference becomes the primary store again, which leaves m_second empty.
    // refreshAfterTrackChange ties it to the history.
    m_primary = std::move(m_second);
    m_primary->setPairListener(this);
    m_primarySourcePath = names[1];
    m_secondSourcePath.clear();
    m_placements.erase(2);
    // The reference keeps its place on the time line.
    restorePlacement(m_placements, 1, referencePlacement);
    applyPlacements();
    refreshAfterTrackChange();
}

void FileSessionImplementation::restoreAddedTrack(
    std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset)
{
    if (!held)
        return;
    // The reverse of removeAddedTrack: the reference is stream 1 at this point and becomes stream
    // 2 below, so its placement is read first and set again under the new number.
    const int32_t referencePlacement = streamOffset(1);
    m_primary->setPairListener(nullptr);
    m_second = std::move(m_primary);
    m_primary = std::move(held);
    m_primary->setPairListener(this);
    restorePlacement(m_placements, 2, referencePlacement);
    restorePlacement(m_placements, 1, offset);
    applyPlacements();
    // The held offset has been used and is cleared; the next removeAddedTrack writes it anew.
    offset = 0;
    m_primarySourcePath = names[0];
    m_secondSourcePath = names[1];
    refreshAfterTrackChange();
}

void FileSessionImplementation::dropSecondTrack()
{
    if (!m_second)
        return;
    if (m_mixed) {
        // Moving the mix out first makes analysisSource stop returning it while the engine changes
        // over. It is destroyed at the end of this block, when the engine has been told.
        const std::unique_ptr<MixedPlaybackDataSource> mixed = std::move(m_mixed);
        m_engine.onPlaybackSourceChanged(*m_primary);
    }
    // Taken down from the reader to what it reads: the cache, then its source, then the store.
    m_secondCache.reset();
    m_secondSource.reset();
    m_second->getDataManager().setClosing(true);
    m_second.reset();
    // With m_second gone, this empties the summary of the second track.
    followSecondTrack(false);
    m_secondSourcePath.clear();
}

// FilePairListener.

void FileSessionImplementation::fileOpened(FileManagerEntry& entry)
{
    // Without a session row there is nothing to which the rows of the files could belong.
    if (m_markerSessionId == 0)
        return;
    const std::string path = QFileInfo(QString::fromStdString(entry.path)).absoluteFilePath().toStdString();
    const int64_t row = m_environment.database->openAppFile(
        m_markerSessionId, entry.number, !entry.readOnly, entry.temporary, path);
    // A row below 1 is a failure and is not remembered, so fileClosing later finds no entry and
    // leaves the database alone.
    if (row >= 1)
        m_fileRows[entry.number] = row;
}

void FileSessionImplementation::fileChanged(FileManagerEntry& entry)
{
    // The store tells once per opening of the file; its saves fail with the same words.
    showWarning(FileManager::changedFileText(entry.path), false);
}

void FileSessionImplementation::fileClosing(FileManagerEntry& entry)
{
    const auto row = m_fileRows.find(entry.number);
    if (row == m_fileRows.end())
        return;
    if (m_environment.database)
        m_environment.database->closeAppFile(row->second);
    // The entry goes with its row, so a second report for the same number does nothing.
    m_fileRows.erase(row);
}
