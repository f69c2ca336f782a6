/*
 * Connects one window to a document that several windows can share. Commands for the document are
 * forwarded to it, with this window or its view data passed along where the command depends on the
 * window; the time line, drawing tables and video geometry stay in the view data of the window.
 * The constructor attaches the window and the destructor detaches it before the view data are
 * destroyed. Selection changes go through the time line first and then, as seconds and spectrogram
 * columns, to the document.
 */
#include "Session/Document/SessionHandle.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/FileOperations.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Views/MainView.h"

#include <QFileInfo>

#include <cmath>

// With another window given, the handle shares that window's document; without one it makes a new
// document. The document lives as long as the last handle that holds it.
SessionHandle::SessionHandle(AppEngine& engine, const SessionEnvironment& environment, SessionHandle* other)
    : m_document(other ? other->m_document : std::make_shared<FileSessionImplementation>(engine, environment))
    , m_viewData(std::make_unique<FileSessionViewData>(
          *this, environment.makeTimeLine ? environment.makeTimeLine() : nullptr))
{
    // The rate is set before a time line or a remembered view is taken over, so that frames and
    // seconds already convert into each other.
    m_viewData->timeLine().setSampleRate(static_cast<int>(m_document->primaryStore().getSampleRate()));
    m_document->attachWindow(*this);
    if (other) {
        // The other window's time line comes first: a remembered view applied after it is not
        // overwritten by that window's values.
        m_document->takeOverTimeLine(*m_viewData, *other->m_viewData);
        // A window that the document's remembered view names shows the view it had.
        m_document->takeFurtherWindowView(*this);
        m_document->applyPendingWindowView(*this);
    } else if (const AppEngineImplementation* shared = engine.implementation()) {
        // A new window shows the frequency range and scale mode that every window shows.
        m_viewData->drawTables.setFrequencyAxis(shared->frequencyScale());
    }
}

// Changes the axis of this window only. The scale is stored before the callback runs, so the
// recomputation finds the new one; a window without the callback just keeps the scale.
void SessionHandle::commitFrequencyRange(const LinLogConverter& scale)
{
    m_viewData->drawTables.setFrequencyAxis(scale);
    if (m_viewData->recomputeAnalysis)
        m_viewData->recomputeAnalysis();
}

// The document is told while the view data still exist, as it may reach them through the handle.
// Resetting them here, and not leaving it to the members' destruction, makes them go while the
// document is still held.
SessionHandle::~SessionHandle()
{
    m_document->detachWindow(*this);
    m_viewData.reset();
}

QString SessionHandle::displayName() const
{
    return m_document->displayName();
}

// A document without a name gives an empty title, with neither window number nor modified mark.
// Number 0 means that no number is shown. The mark comes last: a.wav in window 2 with changes
// reads "a.wav:2 *".
QString SessionHandle::windowTitle() const
{
    QString title = displayName();
    if (title.isEmpty())
        return title;
    if (m_viewData->windowNumber() != 0)
        title = QStringLiteral("%1:%2").arg(title).arg(m_viewData->windowNumber());
    if (isModified())
        title += QStringLiteral(" *");
    return title;
}

QString SessionHandle::windowFilePath() const
{
    return QString::fromStdString(m_document->documentPath());
}

bool SessionHandle::isModified() const
{
    return m_document->isModified();
}

bool SessionHandle::isClean() const
{
    return m_document->isClean();
}

void SessionHandle::setModified()
{
    m_document->setModified();
}

void SessionHandle::setClean()
{
    m_document->setClean();
}

// Null is allowed: mayClose and setVideoGeometry check for a view before they use it.
void SessionHandle::setViewListener(MainView* view)
{
    m_viewData->setViewListener(view);
}

void SessionHandle::setVideoGeometry(const QRect& rect, bool valid, bool second, int32_t value)
{
    FileSessionViewData& data = *m_viewData;
    // Compared before the fields are overwritten, since afterwards there would be no difference to
    // find.
    const bool changed = data.videoRect != rect || data.videoRectValid != valid
        || data.videoSecondFlag != second || data.videoValue != value;
    data.videoRect = rect;
    data.videoRectValid = valid;
    data.videoSecondFlag = second;
    data.videoValue = value;
    // An invalid geometry is stored without a notification. When it becomes valid again the flag
    // alone counts as a change, so the view is told even if the rectangle stayed the same.
    if (valid && changed && data.viewListener())
        data.viewListener()->onVideoGeometryChanged();
}

// Affects only how this window converts frames to seconds; the store's own rate is not touched.
void SessionHandle::setSampleRate(int rate)
{
    m_viewData->timeLine().setSampleRate(rate);
}

bool SessionHandle::openFile(const std::string& path, WaveViewLoadListener* listener)
{
    return m_document->openFile(*m_viewData, path, listener);
}

void SessionHandle::deleteSelection()
{
    m_document->deleteSelection(*m_viewData);
}

// Works on the whole document, so no window's view data are passed, unlike for the edits of a
// selection.
void SessionHandle::clearAll()
{
    m_document->clearAll();
}

void SessionHandle::cropToSelection()
{
    m_document->cropToSelection(*m_viewData);
}

void SessionHandle::undo()
{
    m_document->undo();
}

void SessionHandle::redo()
{
    m_document->redo();
}

bool SessionHandle::hasVideo() const
{
    return m_document->hasVideoContent();
}

void SessionHandle::markUnsavedContent()
{
    m_document->markPastedVideo();
}

int64_t SessionHandle::documentId() const
{
    return m_document->documentId();
}

int SessionHandle::windowCount() const
{
    return static_cast<int>(m_document->windows().size());
}

// Windows on the same document get the same store, so a change made through it concerns them all.
FileManager& SessionHandle::fileManager()
{
    return m_document->primaryStore();
}

const FileManager& SessionHandle::constFileManager() const
{
    return m_document->primaryStore();
}

void SessionHandle::activate()
{
    m_viewData->activationFlag = false;
    m_document->activate(*this);
}

// Another window, or null, sets the flag that activate clears; handing over to this same window
// leaves it as it was.
void SessionHandle::handOverActivation(FileSession* next)
{
    if (next != this)
        m_viewData->activationFlag = true;
}

void SessionHandle::createNewFile()
{
    m_document->createNewFile(*m_viewData);
}

void SessionHandle::setSessionName(const QString& name)
{
    m_document->setSessionName(name);
}

// saveOrCancel returns true when the window has to stay open, hence the negation. A window without
// a view has nobody to ask and may close.
bool SessionHandle::mayClose()
{
    MainView* view = m_viewData->viewListener();
    return !view || !view->saveOrCancel();
}

void SessionHandle::setPlaybackCursor(int32_t frame, bool follow)
{
    m_viewData->timeLine().setPlaybackCursor(frame, follow);
}

// Any empty range is stored as the default one, so that two empty selections with different
// positions do not count as a change.
void SessionHandle::setSelection(const FrameRange& range)
{
    WindowTimeLine& time = m_viewData->timeLine();
    const FrameRange before = time.selection();
    time.setSelection(range.isEmpty() ? FrameRange() : range, 0, 0);
    // Compares what the time line holds now, not the range passed in, because a time line may
    // adjust it. The sliders hear only of real changes.
    if (!(time.selection() == before))
        handSelectionToSliders();
}

// Gives the document the selection in seconds and in spectrogram columns. Frames 48000 to 96000 at
// 48000 Hz become 1.0 to 2.0 seconds; an empty selection is passed as zeros.
void SessionHandle::handSelectionToSliders()
{
    const WindowTimeLine& time = m_viewData->timeLine();
    const FrameRange selection = time.selection();
    if (selection.isEmpty()) {
        m_document->setWindowSelection(*this, 0.0, 0.0, 0, 0);
        return;
    }
    const double secondsPerFrame = time.secondsPerFrame();
    m_document->setWindowSelection(*this, selection.start * secondsPerFrame, selection.end * secondsPerFrame,
        m_viewData->spectrogramColumnOf(selection.start), m_viewData->spectrogramColumnOf(selection.end));
}

void SessionHandle::setViewRange(const FrameRange& range)
{
    WindowTimeLine& time = m_viewData->timeLine();
    time.setViewRange(range);
    // While recording, the recording cursor is followed after the new range is set, so it has the
    // last word on what is visible.
    if (m_recording)
        time.followRecordingCursor();
}

// Called as a recording grows. The time line gets the new end and cursor before the document shows
// the recorded frames, so that the range already covers them.
void SessionHandle::setDocumentEnd(int32_t end, int32_t cursor)
{
    WindowTimeLine& time = m_viewData->timeLine();
    time.setDocumentEnd(end, true, false, cursor);
    time.recordingCursorMoved(cursor);
    m_document->showRecordedFrames();
}

void SessionHandle::setIsRecording(bool recording)
{
    // The flag also makes setViewRange follow the recording cursor until recording ends.
    m_recording = recording;
    WindowTimeLine& time = m_viewData->timeLine();
    if (recording)
        time.synchronizeReticule();
    else
        time.endRecording();
}

bool SessionHandle::prepareRecording()
{
    return m_document->prepareRecording();
}

// The samples and their size are not used here; only the position and the number of frames are
// passed on. Note that the document takes the first frame before the count, the reverse of the
// order here.
void SessionHandle::appendRecordedData(const char*, int, int32_t frames, int32_t firstFrame)
{
    m_document->appendRecordedData(firstFrame, frames);
}

void SessionHandle::dropRedoTail()
{
    m_document->history().dropRedoTail();
}

bool SessionHandle::registerRecordedTake(int32_t startFrame, int32_t gap)
{
    return m_document->registerRecordedTake(startFrame, gap);
}

void SessionHandle::deleteSelectedRange()
{
    FileManager& store = m_document->primaryStore();
    // Clipped to the stored audio: with 1000 frames stored, a selection of 900 to 1200 deletes 900
    // to 1000. The range has to be read before the next line clears the selection.
    const FrameRange range = selection().intersection(FrameRange(0, store.getEndFrame()));
    // Cleared before the deletion, so that the selection does not point at frames that are gone
    // when the document changes.
    setSelection(FrameRange());
    m_document->deleteRange(range);
}

void SessionHandle::syncPlaybackCursor()
{
    m_document->touch();
    m_viewData->playbackFrame = m_viewData->timeLine().playbackCursorFrame();
}

PlaybackDataSource* SessionHandle::playbackSource()
{
    return m_document->playbackSourceFor(*this);
}

// The document takes up the filter options before the views are refreshed; in the other order they
// would draw the state from before the change.
void SessionHandle::commitChangesAndUpdateViews()
{
    m_document->followFilterOptions(*this);
    if (m_viewData->updateViews)
        m_viewData->updateViews();
}

// Same order as in commitChangesAndUpdateViews, for the pitch settings: the document first, then
// the views.
void SessionHandle::initializeAnalyzer()
{
    m_document->followPitchSettings();
    if (m_viewData->updateViews)
        m_viewData->updateViews();
}

double SessionHandle::videoRotation() const
{
    return m_document->videoRotationValue();
}

// A value below 0 means that no mirroring was set; applyDefaultVideoOrientation relies on it.
int SessionHandle::videoMirroring() const
{
    return m_document->videoMirrorValue();
}

void SessionHandle::saveCacheFiles()
{
    m_document->saveCacheFiles(true, true);
}

// The view to remember for this window. If the document has a restored view and the window has
// captured none of its own, the restored one is passed on unchanged, so that it is not replaced by
// the window's present state.
FileViewState SessionHandle::captureWindowViewState() const
{
    const FileViewState& restored = m_document->restoredView();
    const FileViewState& own = m_viewData->viewState;
    if (restored.isCaptured() && !own.isCaptured())
        return restored;
    FileViewState view;
    view.captureFromWindow(*this);
    // Done after the capture, which would otherwise overwrite the times taken from the window's
    // own state.
    if (own.isCaptured())
        view.copyTimes(own);
    return view;
}

bool SessionHandle::restoreSessionData(int64_t sessionId)
{
    return m_document->restoreSessionData(*m_viewData, sessionId);
}

bool SessionHandle::saveFile(const std::string& path, MediaProgressListener* listener, bool takeRecord)
{
    return m_document->saveDocument(*this, path, listener, takeRecord);
}

namespace {

std::string withoutTrailingSeparators(std::string path)
{
    // "/takes/a//" becomes "/takes/a". The size check keeps a lone "/" and ends the loop before
    // back() could meet an empty string.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

} // namespace

bool SessionHandle::saveProject(const std::string& folder, MediaProgressListener* listener, bool copySources)
{
    return m_document->saveProject(withoutTrailingSeparators(folder), listener, copySources);
}

bool SessionHandle::openProject(const std::string& folder, MediaProgressListener* listener)
{
    return m_document->openProject(*m_viewData, withoutTrailingSeparators(folder), listener);
}

bool SessionHandle::isProjectFolder(const std::string& path)
{
    // An empty path is refused first, because it would otherwise test for "/project.xml" in the
    // root folder.
    return !path.empty() && IO::fileExists(path + "/project.xml");
}

bool SessionHandle::isProject() const
{
    return m_document->isProject();
}

// True when a single audio file cannot take the document: it has video, is a project already or
// has audio on a second track. Otherwise the suffix decides, ignoring case: "talk.mp3" needs a
// project, "Talk.WAV" and a path without a suffix do not.
bool SessionHandle::needsProjectToSave() const
{
    if (m_document->hasVideoContent() || m_document->isProject() || secondTrackHasAudio())
        return true;
    const QString suffix = QFileInfo(windowFilePath()).suffix().toLower();
    return !suffix.isEmpty() && suffix != QLatin1String("wav") && suffix != QLatin1String("flac");
}

double SessionHandle::durationSeconds() const
{
    const uint32_t rate = m_document->primaryStore().getSampleRate();
    // Without a rate the duration is 0, which avoids a division by zero; 96000 frames at 48000 Hz
    // give 2.0 seconds.
    return rate > 0 ? double(m_document->primaryStore().getEndFrame()) / double(rate) : 0.0;
}

bool SessionHandle::secondTrackHasAudio() const
{
    const FileManager* second = m_document->secondStore();
    // There may be no second store at all, and an empty one does not count as audio either.
    return second && second->getEndFrame() > 0;
}

bool SessionHandle::hasVideoRotation() const
{
    // Degrees from -360 to 360 count as set, and 0 is a real rotation. A value outside stands for
    // unset, as does NaN, for which the comparison is false.
    return std::fabs(m_document->videoRotationValue()) <= 360.0;
}

void SessionHandle::setVideoRotationIfUnset(double degrees)
{
    // A rotation already set wins over the given one. Mirroring is left alone through the last two
    // arguments.
    if (!hasVideoRotation())
        m_document->setVideoOrientation(true, degrees, false, false);
}

void SessionHandle::applyDefaultVideoOrientation(double rotation, bool mirrored)
{
    // Rotation and mirroring are judged separately: each default is offered only where the
    // document has no value yet, so one can be filled in while the other keeps its setting.
    m_document->setVideoOrientation(!hasVideoRotation(), rotation, videoMirroring() < 0, mirrored);
}

bool SessionHandle::renderWhatYouHearWav(
    const FrameRange& range, const std::string& path, int& frames, int& rate, MediaProgressListener* listener)
{
    return m_document->renderWhatYouHearWav(range, path, frames, rate, listener);
}

bool SessionHandle::renderWhatYouHear(const FrameRange& range, const std::string& path, MediaProgressListener* listener)
{
    // The document's call reports the frame count and rate through references, which this
    // variant's callers do not need.
    int frames = 0;
    int rate = 0;
    return m_document->renderWhatYouHearWav(range, path, frames, rate, listener);
}

bool SessionHandle::exportAudio(const std::string& path, MediaProgressListener* listener,
    const Options::AudioExportOptions* options, FrameRange range)
{
    return m_document->exportAudio(path, listener, options, range);
}

bool SessionHandle::saveFileAs(const std::string& path, MediaProgressListener* listener,
    const Options::AudioExportOptions* options, FrameRange range)
{
    return m_document->saveCopy(*this, path, listener, options, range);
}

void SessionHandle::cutSelection()
{
    m_document->cutSelection(*m_viewData);
}

void SessionHandle::pasteAudio()
{
    m_document->pasteAudio(*m_viewData);
}

void SessionHandle::filterSelection()
{
    m_document->filterSelection(*m_viewData);
}

void SessionHandle::silenceSelection()
{
    m_document->silenceSelection(*m_viewData);
}

bool SessionHandle::insertGeneratedSound()
{
    return m_document->insertGeneratedSound();
}

void SessionHandle::reverseSelection()
{
    m_document->reverseSelection(*m_viewData);
}

bool SessionHandle::copyFromFile(bool whole, uint32_t toClipboard, uint32_t options)
{
    return m_document->copyFromFile(*m_viewData, whole, toClipboard, options);
}

void SessionHandle::normalizeSelection(bool perChannel, float levelDb)
{
    m_document->normalizeSelection(*m_viewData, perChannel, levelDb);
}

void SessionHandle::fadeSelection(bool fadeIn)
{
    m_document->fadeSelection(*m_viewData, fadeIn);
}

void SessionHandle::insertSilence(double seconds)
{
    m_document->insertSilence(*m_viewData, seconds);
}

bool SessionHandle::addTake(const std::string& path, MediaProgressListener* listener)
{
    return m_document->addTake(path, listener);
}

bool SessionHandle::removeSecondTrack()
{
    return m_document->removeSecondTrack();
}

LagEstimate SessionHandle::measureTakeLag(MediaProgressListener* listener)
{
    return m_document->measureTakeLag(listener);
}

LagEstimate SessionHandle::alignAddedTake(MediaProgressListener* listener)
{
    return m_document->alignAddedTake(listener);
}

LagEstimate SessionHandle::autoAlign(MediaProgressListener* listener)
{
    return m_document->autoAlign(listener);
}

LagEstimate SessionHandle::addTakeAndAlign(const std::string& path, MediaProgressListener* listener)
{
    return m_document->addTakeAndAlign(path, listener);
}

std::string SessionHandle::newVideoTakePath()
{
    return m_document->newVideoTakePath();
}

bool SessionHandle::registerRecordedVideoTake(int32_t startFrame, int32_t gap, const std::string& videoPath)
{
    return m_document->registerRecordedVideoTake(*m_viewData, startFrame, gap, videoPath);
}

bool SessionHandle::hasVideoOrNoAudio() const
{
    return m_document->hasVideoOrNoAudio();
}

double SessionHandle::videoDuration() const
{
    return m_document->videoDuration();
}

DocumentVideoStore* SessionHandle::videoMedia()
{
    return m_document->videoStore();
}

DataManager* SessionHandle::videoDataManager()
{
    return m_document->videoDataManager();
}

bool SessionHandle::exportVideo(const std::string& path, int width, int height, MediaProgressListener* listener,
    const Options::VideoExportOptions* options, FrameRange range, double frameRate)
{
    return m_document->exportVideo(path, width, height, listener, options, range, frameRate);
}

bool SessionHandle::pasteEmbeddedSettings(SessionHandle& source, int mode)
{
    return m_document->pasteEmbeddedSettings(source.document(), mode);
}

bool SessionHandle::pasteFromClipboardFile()
{
    return m_document->pasteFromClipboardFile(*m_viewData);
}

// Copy and paste, as the engine drives them.

const FileManagerCommands::AudioFileCopyCommand* SessionHandle::copyCommand() const
{
    return m_document->copyBuffer();
}

void SessionHandle::resetCopyCommand()
{
    m_document->resetCopyBuffer();
}

// Stops this window's own update threads and then pauses the pitch jobs, which belong to the
// document. When called for several windows of one document, it therefore reaches the same jobs
// repeatedly. resumeAllThreads is the counterpart.
void SessionHandle::stopAllThreads()
{
    m_viewData->stopUpdateThreads();
    m_document->pausePitchJobs();
}

void SessionHandle::resumeAllThreads()
{
    // The callback is empty in a window that has no analysis to restart; the document's pitch is
    // resumed either way.
    if (const auto& recompute = m_viewData->recomputeAnalysis)
        recompute();
    m_document->resumePausedPitch();
}

bool SessionHandle::pasteEmbeddedSettings(FileSession& source, int mode)
{
    // The pointer form of the cast gives null for a session of another class, and the result is
    // then false. Passing a SessionHandle selects the other overload, so this does not call
    // itself.
    auto* window = dynamic_cast<SessionHandle*>(&source);
    return window && pasteEmbeddedSettings(*window, mode);
}
