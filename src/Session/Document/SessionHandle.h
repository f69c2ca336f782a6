#pragma once

#include "Engine/Documents/FileSession.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Takes/LagEstimate.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class AppEngine;
class FrequencyFilterData;
class FileSessionImplementation;
class MainView;
class MediaProgressListener;
namespace Options {
class AudioExportOptions;
class VideoExportOptions;
}
class WaveViewLoadListener;

// A window's handle on a document: it shares the document with the document's other windows
// and owns the window's own view data. The engine owns the handles it lists.
// Threads: made, used and destroyed on the main thread.
class SessionHandle : public FileSession {
public:
    // Without other: a window on a new document. With other: a further window on other's
    // document, showing what other shows.
    SessionHandle(AppEngine& engine, const SessionEnvironment& environment, SessionHandle* other);
    // Detaches the window, then releases the document (the last handle destroys it).
    ~SessionHandle() override;
    SessionHandle(const SessionHandle&) = delete;
    SessionHandle& operator=(const SessionHandle&) = delete;

    FileSessionImplementation& document() const { return *m_document; }
    FileSessionViewData& viewData() { return *m_viewData; }
    const FileSessionViewData& viewData() const { return *m_viewData; }
    // The window's time line (its view data's).
    WindowTimeLine& timeRulerMarkers() { return m_viewData->timeLine(); }

    // The document's display name, with ":n" when the window number n is not 0; " *" follows
    // while the document is modified.
    QString windowTitle() const;
    QString displayName() const;
    // The project path when set, else the primary store's file.
    QString windowFilePath() const;
    bool isModified() const;
    bool isClean() const;
    void setModified();
    void setClean();
    void setViewListener(MainView* view);
    MainView* viewListener() const { return m_viewData->viewListener(); }
    QRect videoGeometry() const { return m_viewData->videoRect; }
    bool videoGeometryValid() const { return m_viewData->videoRectValid; }
    // Stores all four; tells the view container when valid is set and anything changed.
    void setVideoGeometry(const QRect& rect, bool valid, bool second, int32_t value);
    void setSampleRate(int rate);

    // Opens an audio file into the document; false (with the store's message shown) when the
    // store refuses it.
    bool openFile(const std::string& path, WaveViewLoadListener* listener);
    // Undoable whole-range edits; recording and playback stop first.
    void clearAll();
    void cropToSelection();
    void undo();
    void redo();
    // Rebuilds the document from the session row of an earlier run.
    bool restoreSessionData(int64_t sessionId);
    // Undoable edits of the audio over this window's selection; see FileSessionImplementation.
    void cutSelection() override;
    void pasteAudio();
    void normalizeSelection(bool perChannel, float levelDb);
    void filterSelection();
    void fadeSelection(bool fadeIn);
    void silenceSelection();
    void reverseSelection();
    void insertSilence(double seconds);
    bool insertGeneratedSound();
    // Saves the document as the file at path; see FileSessionImplementation::saveDocument.
    bool saveFile(const std::string& path, MediaProgressListener* listener, bool takeRecord);
    // Project folders; trailing '/' and '\' are dropped from the path (its first character stays).
    bool saveProject(const std::string& folder, MediaProgressListener* listener, bool copySources);
    bool openProject(const std::string& folder, MediaProgressListener* listener);
    // The path names a folder with a "project.xml".
    static bool isProjectFolder(const std::string& path);
    bool isProject() const;
    // Only a project keeps what the document holds: video, a second track with audio, an earlier
    // project, or a file that is neither WAV nor FLAC (by its suffix, in any case).
    bool needsProjectToSave() const;
    // The primary track's length in seconds.
    double durationSeconds() const;
    bool secondTrackHasAudio() const;
    // A rotation within 360 degrees either way is stored.
    bool hasVideoRotation() const;
    void setVideoRotationIfUnset(double degrees);
    // Writes the document or a range of it (empty: all) to another file; the document stays as it was.
    bool saveFileAs(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions* options, FrameRange range);
    // What the user hears over a range, as a float WAV file or in the format of export options;
    // see FileSessionImplementation::renderWhatYouHearWav and exportAudio.
    bool renderWhatYouHearWav(
        const FrameRange& range, const std::string& path, int& frames, int& rate, MediaProgressListener* listener);
    bool renderWhatYouHear(const FrameRange& range, const std::string& path, MediaProgressListener* listener);
    bool exportAudio(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions* options, FrameRange range);
    // Both cache files of the document.
    void saveCacheFiles();
    // The view of this window as remote control reports it.
    FileViewState captureWindowViewState() const;

    // Added takes, recorded camera takes and paste between documents, as the document does them
    // for this window.
    bool addTake(const std::string& path, MediaProgressListener* listener);
    bool removeSecondTrack();
    // Plays the most recent take still in the undo history (before its position) as the selection,
    // from its start; false, after stopping, when there is none.
    bool replayLastTake();
    // The document's audio (the selection, else all of it) passes through filters as one undoable
    // edit; the filters are switched off then, so that the result is not filtered twice. False
    // when there was nothing to filter.
    bool applyFilters(FrequencyFilterData& filters);
    LagEstimate measureTakeLag(MediaProgressListener* listener);
    LagEstimate alignAddedTake(MediaProgressListener* listener);
    LagEstimate autoAlign(MediaProgressListener* listener);
    LagEstimate addTakeAndAlign(const std::string& path, MediaProgressListener* listener);
    std::string newVideoTakePath() override;
    bool registerRecordedVideoTake(int32_t startFrame, int32_t gap, const std::string& videoPath) override;
    void applyDefaultVideoOrientation(double rotation, bool mirrored) override;
    bool hasVideoOrNoAudio() const;
    double videoDuration() const;
    // The document's video store (made on first use; null without the program's factory), its
    // edit list, and the export of its video timeline.
    DocumentVideoStore* videoMedia();
    DataManager* videoDataManager();
    bool exportVideo(const std::string& path, int width, int height, MediaProgressListener* listener,
        const Options::VideoExportOptions* options, FrameRange range, double frameRate);
    bool pasteEmbeddedSettings(SessionHandle& source, int mode);

    // FileSession.
    int windowId() const override { return static_cast<int>(m_viewData->windowId()); }
    int64_t documentId() const override;
    int windowCount() const override;
    FileManager& fileManager() override;
    const FileManager& constFileManager() const override;
    bool isReadOnly() const override { return false; }
    bool hasVideo() const override;
    // The engine's marks of a document that holds pasted video.
    bool hasUnsavedContent() const override { return hasVideo(); }
    void markUnsavedContent() override;
    void activate() override;
    // The engine activates another window: this one's activation flag is set.
    void handOverActivation(FileSession* next) override;
    // The window's selection goes to the document's note sliders (setWindowSelection).
    void handSelectionToSliders();
    void createNewFile() override;
    void setSessionName(const QString& name) override;
    // A window without a view container agrees.
    bool mayClose() override;
    int32_t playbackCursor() const override { return m_viewData->timeLine().playbackCursorFrame(); }
    void setPlaybackCursor(int32_t frame, bool follow) override;
    FrameRange selection() const override { return m_viewData->timeLine().selection(); }
    // A changed selection is handed to the note sliders.
    void setSelection(const FrameRange& range) override;
    FrameRange viewRange() const override { return m_viewData->timeLine().viewRange(); }
    Animation* timeAnimation() override { return &m_viewData->timeAnimation(); }
    // While a take records into this window, a range that leaves the cursor behind keeps the
    // views from following the take.
    void setViewRange(const FrameRange& range) override;
    void setDocumentEnd(int32_t end, int32_t cursor) override;
    void setIsRecording(bool recording) override;
    // A take records into this window.
    bool isRecording() const { return m_recording; }
    void followRecordingCursor() override { m_viewData->timeLine().followRecordingCursor(); }
    void synchronizeReticule() override { m_viewData->timeLine().synchronizeReticule(); }
    bool prepareRecording() override;
    void appendRecordedData(const char* bytes, int byteCount, int32_t frames, int32_t firstFrame) override;
    void dropRedoTail() override;
    bool registerRecordedTake(int32_t startFrame, int32_t gap) override;
    // The engine's clearing of a long take: the selection goes without stopping the recording.
    void deleteSelectedRange() override;
    void syncPlaybackCursor() override;
    PlaybackDataSource* playbackSource() override;
    bool addFrequencyFilter(double frequency) override;
    RulerData* frequencyRulers() override;
    void setPlaySelectedFrequencies(bool play) override;
    bool attachToneSelection(ToneSelectionOwner& owner) override;
    float activeSliderFrequency() const override;
    void selectAllSliders() override;
    // The document's frequency filter follows a changed filter size.
    void commitChangesAndUpdateViews() override;
    // The window's analysis and the document's pitch track take the committed analysis and display
    // options, and its views follow.
    void initializeAnalyzer() override;
    // Both frequency axes of the window take the engine's axis (each keeping its pixels), and the
    // window's views analyse and draw over it again.
    void commitFrequencyRange(const LinLogConverter& scale) override;
    double videoRotation() const override;
    int videoMirroring() const override;
    void zoomTimeAround(int32_t frame, int delta) override
    {
        if (m_timeZoom)
            m_timeZoom(frame, delta);
    }
    // The window's views install how their time axis zooms; empty: the command does nothing.
    void setTimeZoom(std::function<void(int32_t frame, int delta)> zoom) { m_timeZoom = std::move(zoom); }
    // Called on each engine step while this window's document plays (playing) or another one does.
    void updateTimeRuler(bool playing) override
    {
        if (m_playbackStep)
            m_playbackStep(playing);
    }
    void refreshMarkerViews() override { viewData().timeLine().requestMarkerUpdate(); }
    // The engine's update after a change of the time line: the window's views follow at once.
    bool updateAnalysis() override
    {
        if (m_viewData->updateViews)
            m_viewData->updateViews();
        return false;
    }
    // The window's views install how they follow the playback cursor; empty: they do not.
    void setPlaybackStep(std::function<void(bool playing)> step) { m_playbackStep = std::move(step); }

    // Copy and paste, as the document does them for this window; recording and playback stop
    // before an edit.
    bool copyFromFile(bool whole, uint32_t toClipboard, uint32_t options) override;
    const FileManagerCommands::AudioFileCopyCommand* copyCommand() const override;
    void resetCopyCommand() override;
    void stopAllThreads() override;
    void resumeAllThreads() override;
    void deleteSelection() override;
    // False for a source that is not a document window.
    bool pasteEmbeddedSettings(FileSession& source, int mode) override;
    void pasteCopiedAudio() override { pasteAudio(); }
    bool pasteFromClipboardFile() override;
    void ensureVideoObject() override { videoMedia(); }

private:
    std::shared_ptr<FileSessionImplementation> m_document;
    std::unique_ptr<FileSessionViewData> m_viewData;
    std::function<void(int32_t, int)> m_timeZoom;
    std::function<void(bool)> m_playbackStep;
    // A take records into this window.
    bool m_recording = false;
};
