#pragma once

#include "Analysis/Pitch/PitchCache.h"
#include "Audio/Playback/MixedPlaybackDataSource.h"
#include "Audio/Recorders/RecordingDestCache.h"
#include "AudioFiles/Formats/FileFormatData.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FilePairListener.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Engine/Documents/EditDocument.h"
#include "Engine/Documents/FileMarkerRecord.h"
#include "Engine/States/SoundRenderer.h"
#include "Session/Document/LongTermAverageSpectrum.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Projects/MediaFileInfo.h"
#include "Session/Projects/ProjectFolderBackup.h"
#include "Session/Streams/StreamPlacements.h"
#include "Session/Takes/LagEstimate.h"
#include "Session/Tracks/StoreDestination.h"
#include "Session/Video/DocumentVideoStore.h"
#include "Session/ViewState/FileViewState.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AppEngine;
class CacheFileEntry;
class FileManagerReader;
class MediaProgressListener;
namespace Options {
class AudioExportOptions;
class VideoExportOptions;
}
class CacheGeneratorBase;
class DocumentWaveSummary;
class DocumentTransformTarget;
class FrequencyFilterData;
class FilteredStreamSource;
class DocumentFilterListener;
class SpectralFilter;
class StreamFilterCache;
class PitchAudioSource;
namespace FileManagerCommands {
class AudioFileCopyCommand;
}
class Command;
class FileSessionViewData;
class NoteSliderPart;
class ProjectFile;
class SessionHandle;
class WaveViewLoadListener;
struct WaveFormat;

// One open document: the audio store of track 0 and of an optional track 1, the undo history,
// the stream placements, the note sliders read from its file, and the windows that show it.
// Shared by the handles of its windows; the last handle destroys it.
// Threads: made, used and destroyed on the main thread. The audio stores and the sources lock
// themselves; a source is replaced only on the main thread while no analysis reads it. The pitch
// track's workers read the pitch source and through it a track's store (or the filter over it):
// they are stopped and waited for (PitchCache::abortAndWait) before the source is rebound and
// before what it reads is destroyed; a store that leaves track 0 lives on in its command until
// then. The pitch cache goes before the stores when the document is destroyed.
class FileSessionImplementation : public EditDocument, public FilePairListener, public PitchCache::Client {
public:
    FileSessionImplementation(AppEngine& engine, const SessionEnvironment& environment);
    ~FileSessionImplementation() override;
    FileSessionImplementation(const FileSessionImplementation&) = delete;
    FileSessionImplementation& operator=(const FileSessionImplementation&) = delete;

    AppEngine& engine() const { return m_engine; }
    FileManager& primaryStore() { return *m_primary; }
    const FileManager& primaryStore() const { return *m_primary; }
    FileManager* secondStore() const { return m_second.get(); }
    CommandProcessor& history() { return m_history; }
    int64_t documentId() const { return m_documentId; }
    int64_t markerSessionId() const { return m_markerSessionId; }
    // What the windows analyse: the mix of the active tracks when more than track 0 is active,
    // else track 0 through the frequency filter while one is on, else the readable audio of
    // track 0 with the latest recorded frames kept in memory. Read
    // from analysis and playback threads; each source locks itself.
    PlaybackDataSource& analysisSource();
    bool hasMixedSource() const { return m_mixed != nullptr; }
    // Frequency filtering of track 0: while the sliders' filter list is switched on and has bands,
    // track 0 is analysed and heard through the filter (with a window's selection, only there).
    // updateFrequencyFilters follows the sliders for the window: installs, updates or removes.
    // Installing and removing stop playback (resumed afterwards) and the windows' analysis first.
    void updateFrequencyFilters(SessionHandle& window);
    void installFrequencyFilter(SessionHandle& window);
    void removeFrequencyFilter();
    // The filter takes the sliders' bands and the window's selection as its range.
    void applyFrequencyFilterSettings(SessionHandle& window);
    // After an option change: the filter is made again when its size or rate no longer fits.
    void followFilterOptions(SessionHandle& window);
    bool hasFilteredSource() const { return m_filtered != nullptr; }
    // The filter's FFT size; 0 without a filter.
    int32_t frequencyFilterFftSize() const;
    // What the player streams for the window, in the store's stream layout: the mix of the active
    // tracks, else the filtered first track; null while the first track plays alone unfiltered:
    // the store plays itself then.
    PlaybackDataSource* playbackSourceFor(SessionHandle& window);
    // The pitch the window points at: over its selection the track's median there, else the
    // mean pitch (failing that the pitch) at its playback cursor; 0 without a voiced value.
    double windowPitch(FileSessionViewData& window);
    // Adds a band to the sliders' filter list around frequency, sized on the window's frequency
    // axis; 0 takes the window's pitch, or 200 Hz without one. False without a filter list.
    bool addFrequencyFilter(FileSessionViewData& window, double frequency);
    // The mix follows the track masks.
    void rebuildAnalysisSource();
    // The readable audio of track 1 follows the second store; the masks return to track 0.
    void rebuildSecondTrackSources();
    // After tracks were exchanged, added or removed: lengths, sources and windows follow.
    void refreshAfterTrackChange();
    // The slider part read with the last opened file; null when it carried none.
    const NoteSliderPart* sliders() const { return m_sliders.get(); }
    NoteSliderPart* sliders() { return m_sliders.get(); }

    // Windows, in order of attachment.
    void attachWindow(SessionHandle& window);
    // When the active window goes, the first remaining one becomes active; the rest are renumbered.
    void detachWindow(SessionHandle& window);
    // One window: number 0; more: 1..n by ascending window id.
    void renumberWindows();
    const std::vector<SessionHandle*>& windows() const { return m_windows; }
    SessionHandle* activeWindow() const { return m_activeWindow; }
    // Shows the document's start in the window: the option "initialTimeRangeSeconds", at most
    // the document's length when it holds audio (initialViewRange).
    void showInitialView(FileSessionViewData& window);
    FrameRange initialViewRange(const FileSessionViewData& window) const;
    // A further window takes over the time line of the window it was opened from.
    void takeOverTimeLine(FileSessionViewData& window, const FileSessionViewData& from);
    // Every window takes the time line of the one with the smallest id.
    void syncWindowsToFirst();

    // The project folder or the opened file; else the primary store's file.
    std::string documentPath() const;
    // The file name with extension of the document path; else the session name.
    QString displayName() const;
    const QString& sessionName() const { return m_sessionName; }
    // Also writes the session row's path: the document path, or the name when there is none.
    void setSessionName(const QString& name);

    // Modified state: modified when neither clean nor never-modified is set.
    bool isModified() const { return !m_neverModified && !m_clean; }
    bool isClean() const { return !isModified(); }
    void setModified();
    void setClean();
    // The document of the start-up recording is never offered for saving.
    void setNeverModified(bool never) { m_neverModified = never; }
    bool isTouched() const { return m_touched; }
    void touch() { m_touched = true; }

    // Video framing and orientation, shared by the windows; a rotation outside -360..360 and a
    // negative mirror are not set. The framing (the video view's zoom and pan) is remembered with
    // the document's view and is no edit of it; changing the orientation marks it modified.
    struct VideoFraming {
        double zoom = 1.0;
        double centerX = 0.5;
        double centerY = 0.5;
    };
    const VideoFraming& videoFraming() const { return m_videoFraming; }
    // With update, the video view of every window of the document shows the new framing (a view
    // that changed the framing itself shows it already).
    void setVideoFraming(const VideoFraming& framing, bool update = false);
    double videoRotationValue() const { return m_videoRotation; }
    int videoMirrorValue() const { return m_videoMirror; }
    // Only the parts whose flag is set change; update as for the framing.
    void setVideoOrientation(
        bool setRotation, double rotation, bool setMirror, bool mirror, bool update = false);

    // The primary store holds video, or the document counts as holding the video pasted into it
    // before a video file arrives (the engine marks a new document so while its copy source
    // holds video).
    bool hasVideoContent() const;
    void markPastedVideo() { m_pastedVideo = true; }

    // Tracks. The name of track 0 or 1: its source file's name, else the display name.
    QString trackDisplayName(int track) const;
    // Opens a file into a store with the channel set-up stored in the file's settings.
    // record: the file's cache record (none: one of its own for the opening).
    bool openIntoStore(FileManager& store, const std::string& path, CacheFileEntry* record = nullptr);

    // Lanes and track masks: track 0's lanes first, one per displayed channel of a visible track.
    int trackCount() const { return m_second ? 2 : 1; }
    int laneCount() const;
    int lanesOfTrackCount(int track) const;
    int trackOfLane(int lane) const;
    int channelOfLane(int lane) const;
    uint32_t visibleTrackBits() const;
    uint32_t activeTrackBits() const;
    int visibleTrackCount() const;
    // The track's audio channels by its channel format (1 for fewer than 2 channels).
    uint32_t trackChannelBits(int track) const;
    int trackChannelCount(int track) const;
    uint32_t laneBits() const;
    uint32_t lanesOfTrack(int track) const;
    void setActiveTrackBits(uint32_t mask);
    void setVisibleTrackBits(uint32_t mask);
    void setLaneBits(uint32_t mask);
    // A lane's enable or solo button.
    void toggleLane(int lane, bool solo);
    bool setTrackChannelRoles(int track, const ChannelRoles& roles);
    // False when the primary store has the format already.
    bool setChannelFormat(int32_t channelFormat);
    const FileFormatData& fileFormat() const { return m_fileFormat; }
    // The file's own delay when within +-100 ms, else the EGG display default.
    double eggAudioDelay() const;
    bool hasEggAudioDelay() const;
    void setEggAudioDelay(double milliseconds);
    void clearEggAudioDelay();

    // Loading. openFile returns false when the store refuses the file; the document keeps its
    // earlier audio then and is clean. The listener shows the wave summary's build; when it
    // cancels, the open returns false and the document is left a new, empty one.
    bool openFile(FileSessionViewData& window, const std::string& path, WaveViewLoadListener* listener);
    void createNewFile(FileSessionViewData& window);
    // keepVideo: the video store stays when it holds files (an opened project's video).
    // useCacheFiles: the pitch track may come from the cache file of the opened file. The listener
    // shows the wave summary's build; false when it cancelled.
    bool finishLoading(FileSessionViewData& window, bool keepSliders, bool modified, bool keepVideo = false,
        bool useCacheFiles = false, WaveViewLoadListener* listener = nullptr);
    void activate(SessionHandle& window);
    // A window's selection, in seconds and in columns of its spectrogram, reaches the note
    // sliders, which select what it holds; only from the active window, or while none is.
    void setWindowSelection(SessionHandle& window, double startSeconds, double endSeconds, int firstColumn,
        int lastColumn);

    // Remembered views. The document view is the last capture from the windows; the restored
    // view waits for the first window (restoredViewWindow, -1: any), the entries of the pending
    // view for further windows; the closing view is captured when one of several windows closes.
    const FileViewState& documentView() const { return m_documentView; }
    const FileViewState& restoredView() const { return m_restoredView; }
    int restoredViewWindow() const { return m_restoredViewWindow; }
    const FileViewState& pendingView() const { return m_pendingView; }
    // Entries not taken by a further window are dropped.
    void clearPendingView() { m_pendingView = FileViewState(); }
    const FileViewState& closingView() const { return m_closingView; }
    // The view of the windows: the main window is the one with the smallest id, the others are
    // its entries. Becomes the document view.
    FileViewState captureViewState();
    // The entry that stands for the window in a captured view's list.
    FileViewState windowEntryView(const SessionHandle& window) const;
    // Remembers a captured view for an existing file in the marker database.
    void storeViewInMarkerDB(const FileViewState& view, const std::string& path);
    // Called by the engine when a window closes: with two or more windows, their view.
    void captureClosingView();
    // Picks the document's views from the view that came with the content and the one the
    // marker database remembers for the path.
    void chooseRememberedView(SessionHandle& window, const FileViewState& contentView, const std::string& path);
    // The restored view, when it waits for this window, is taken and applied.
    void applyFirstWindowView(SessionHandle& window);
    // The window's own waiting view is applied and emptied.
    void applyPendingWindowView(SessionHandle& window);
    void applyViewToWindow(SessionHandle& window, const FileViewState& view);
    // A further window takes the first entry of the pending view as its own view.
    void takeFurtherWindowView(SessionHandle& window);

    // Session data: the row of the marker database's sessions to restore.
    void writeSessionData(SessionHandle* window);
    // Rebuilds the document from a session row left by a run that did not close it; the old row
    // goes. False, with the row kept and its files on disk, when it cannot be restored.
    bool restoreSessionData(FileSessionViewData& window, int64_t sessionId);

    // Undoable edits of the audio, from the window's time line. Recording and playback stop first.
    // What the in-place transforms of the first track (normalise, filter, fade, reverse) act on:
    // the selection, else the whole document, cut to the frames the first track's own audio
    // covers, since the transforms change that track alone and keep its length.
    FrameRange selectionOrDocumentRange(const FileSessionViewData& window) const;
    void cutSelection(FileSessionViewData& window);
    // The selection (with whole and none: the document) becomes the copy buffer, outside the
    // history; false when there is nothing to copy.
    bool copyFromFile(FileSessionViewData& window, bool whole, uint32_t toClipboard, uint32_t options);
    // Over the selection, else into the playback cursor's place.
    void pasteAudio(FileSessionViewData& window);
    const FileManagerCommands::AudioFileCopyCommand* copyBuffer() const { return m_copyBuffer.get(); }
    void resetCopyBuffer();
    // The copy buffer moves out and back in, so that a command can copy through it and leave the
    // user's copy as it was.
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> takeCopyBuffer();
    void restoreCopyBuffer(std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> buffer);
    // To levelDb (dBFS) of the peak; perChannel gives each of two channels its own gain.
    void normalizeSelection(FileSessionViewData& window, bool perChannel, float levelDb);
    void filterSelection(FileSessionViewData& window);
    void fadeSelection(FileSessionViewData& window, bool fadeIn);
    void silenceSelection(FileSessionViewData& window);
    void reverseSelection(FileSessionViewData& window);
    void insertSilence(FileSessionViewData& window, double seconds);
    // Appends the tone generator's sound at the document's end (undoable); false when nothing
    // can be rendered.
    bool insertGeneratedSound();
    // The frequency filter list the filter command applies.
    FrequencyFilterData& frequencyFilter();

    // The long-term average spectrum of what the windows analyse over the window's selection, else
    // over the whole document; empty without audio.
    LongTermAverageSpectrum longTermAverageSpectrum(const FileSessionViewData& window);
    // Shows the resonance curve (asking the engine for an update when it was hidden), then fits the
    // current node of the engine's tone generator settings to that spectrum, smoothed over the
    // analysis settings' radius at the window's pitch. False, with the resonances unchanged, when
    // the spectrum is empty or shows no resonance.
    bool matchResonancesToSpectrum(FileSessionViewData& window);

    // Note-slider layout files (".tsy": the sliders and the window's frequency axis 0) and MIDI
    // files. Loading throws NMException (IOException for an unreadable file) and a runtime
    // error "Unrecognized file type" for a settings file without sliders; the sliders and axes
    // stay as they were then. Saving throws NMException; a failed save keeps an earlier file.
    void loadSliderLayoutFile(FileSessionViewData& window, const std::string& path);
    void saveSliderLayoutFile(const FileSessionViewData& window, const std::string& path);
    // The sliders take the file's notes and the document becomes at least as long as they are;
    // false, with nothing changed, when the file cannot be read.
    bool importMidiFile(FileSessionViewData& window, const QString& path);
    // False when the document has no sliders or the file could not be written, with the
    // reason in the second case.
    bool exportMidiFile(const std::string& path, QString& reason);

    // Take files and resampled copies. newStore: an empty store with the program's temp folder.
    std::unique_ptr<FileManager> newStore() const;
    // The whole store converted to rate, as a 32-bit float WAV; a failed or cancelled write
    // leaves no file.
    static bool writeResampledWav(FileManager& source, int rate, const std::string& path, MediaProgressListener* listener);
    // A free name in folder: "<base>_48k.wav", "<base>_44100.wav" ("track" for no base), made
    // unique with six characters when taken.
    static std::string resampledCopyPath(const std::string& folder, const std::string& sourcePath, int rate);
    std::unique_ptr<FileManager> resampledCopy(
        FileManager& source, int rate, const std::string& namePath, MediaProgressListener* listener);
    std::unique_ptr<FileManager> resampledCopyOfPrimary(int rate, MediaProgressListener* listener);
    // An existing WAV at rate (and with frames frames, when frames is 1 or more).
    static bool wavMatches(const std::string& path, int rate, int64_t frames);
    // The file to open as a take at rate (0: the document's; a take at a higher rate is used as it
    // is): the take itself, its cached resampled copy or a new one; empty on failure. channelSetup
    // takes the take's channel format and roles.
    std::string prepareTakeFile(const std::string& path, FileManager& store, MediaProgressListener* listener, int rate,
        FileFormatData* channelSetup, int64_t frames);
    // The placements follow a new sample rate (factor = new rate / old rate).
    void retime(int rate, double factor);

    // Added takes. addTake makes the file track 0 and the audio the document held track 1 (at the
    // take's rate), as one undoable command; false, with nothing changed, when the document or the
    // take has no frames or the take cannot be prepared. The listener, when given, shows the
    // progress and carries the user's cancel.
    bool addTake(const std::string& path, MediaProgressListener* listener);
    // Undoes the add that created the second track, else removes track 0 as a command.
    bool removeSecondTrack();
    // How much later the added take (track 0) starts than the reference (track 1), as both sit now;
    // each step is logged.
    LagEstimate measureTakeLag(MediaProgressListener* listener);
    // Moves the added take by the measured lag without an undo entry; a negative placement moves
    // every other stream later instead.
    LagEstimate alignAddedTake(MediaProgressListener* listener);
    // The same as an undoable move of track 0.
    LagEstimate autoAlign(MediaProgressListener* listener);
    LagEstimate addTakeAndAlign(const std::string& path, MediaProgressListener* listener);

    // Recorded takes and video presence. The path of the next camera take in the store's temp
    // folder.
    std::string newVideoTakePath();
    // The take recorded from startFrame on, behind gap frames of nothing from the first track's
    // end and with the silence "insertSilenceAfterTake" asks for, becomes one undoable command;
    // false only when a video take was given and cannot be played.
    bool registerRecordedVideoTake(
        FileSessionViewData& window, int32_t startFrame, int32_t gap, const std::string& videoPath);
    bool hasVideo() const;
    // True without audio files; else whether any video is held or expected.
    bool hasVideoOrNoAudio() const;
    // Seconds; 0 without video files.
    double videoDuration() const;

    // The video store, made on first request at the primary store's rate (44100 when that is
    // 0); null when the program installed no video store factory.
    DocumentVideoStore* videoStore();
    // The video store's edit list (made with the store); null without a factory.
    DataManager* videoDataManager();
    // The edit list's blocks and length become the table's.
    static void setVideoBlocks(DataManager& editList, const DataManager::BlockIndexTable& table);
    // The file that shows the document's video, with its frame size: the primary store's own
    // video file, else the first file with a path among the video blocks; false when there is none.
    bool videoSource(QString& path, QSize& frameSize);
    // Another document's video blocks renumbered for this document's store (made when missing),
    // rebased to start at frame 0: files the source owns temporarily are copied in once, the
    // others referred to, numbers without a file get new numbers without a file.
    DataManager::BlockIndexTable importVideoBlocks(
        const DataManager::BlockIndexTable& table, DocumentVideoStore& sourceStore);
    // Copies a file another document owns temporarily into the temp folder as "pastedVideo_<n>"
    // and registers it as temporary; -1 (logged) when the copy fails or there is no store.
    int copyOwnedVideo(const QString& sourcePath);

    // Paste between documents. The source's copy becomes this document's copy buffer (mode 7: every
    // channel; 2 and 3: one, and an empty document becomes mono); false when the source holds no
    // copy or the formats differ (warning 57).
    bool pasteEmbeddedSettings(FileSessionImplementation& source, int mode);
    // The clipboard's WAV becomes the copy buffer and is pasted into the window; false when the
    // clipboard holds no readable audio or the formats differ.
    bool pasteFromClipboardFile(FileSessionViewData& window);

    // Saving. saveDocument makes the document the file at path (its sliders and view embedded);
    // a clean document saved over its own file writes nothing. False, with the document
    // unchanged, when the store cannot write the file. takeRecord: the document's cache record
    // becomes the new file's.
    bool saveDocument(SessionHandle& window, const std::string& path, MediaProgressListener* listener, bool takeRecord);
    // The document into a project folder: "project.xml" and the embedded audio in "media"; with
    // copySources outside video files are copied in too. False on a failure (logged), after which
    // the document is no project.
    bool saveProject(const std::string& folder, MediaProgressListener* listener, bool copySources);
    // Replaces the document's content by the project's; false when the project cannot be read.
    bool openProject(FileSessionViewData& window, const std::string& folder, MediaProgressListener* listener);
    bool isProject() const { return m_isProject; }
    // Sees each step that the document's project saves take on disk.
    void observeProjectSaves(ProjectFolderBackup::StepObserver observer)
    {
        m_projectSaveObserver = std::move(observer);
    }
    const MediaFileInfo& sourceFile() const { return m_sourceFile; }
    // Writes the range (empty: all) to a file of the format its extension names; the document is
    // not changed. The whole document over its own file is saveDocument; a part of it is refused.
    bool saveCopy(SessionHandle& window, const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions* options, FrameRange range);
    // "wav", "ogg", "opus", "flac", "mp3" or "m4a" (AAC or ALAC through ffmpeg); false for any
    // other extension. Without options the program's defaults apply.
    bool writeAudioByExtension(FileManagerReader& reader, const std::string& path, int64_t frames,
        MediaProgressListener* listener, const Options::AudioExportOptions* options);
    // What the user hears over the range (the analysis source at the playback speed of the
    // options) as a WAV file of 32-bit floats; frames and rate tell what was written. False when
    // nothing could be rendered or written.
    bool renderWhatYouHearWav(
        const FrameRange& range, const std::string& path, int& frames, int& rate, MediaProgressListener* listener);
    // The video timeline over the range (empty: all of it) as a video file, with the edited audio
    // or what the user hears as its sound; without options the size and frame rate given (0: the
    // source's) and the edited audio. False without video, for a range that misses the video or
    // when the exporter fails; a temporary audio file beside the target is removed afterwards.
    bool exportVideo(const std::string& path, int width, int height, MediaProgressListener* listener,
        const Options::VideoExportOptions* options, FrameRange range, double frameRate);
    // The same mix over the range (all of the document when empty) in the format of the export
    // options; false for the document's own file.
    bool exportAudio(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions* options, FrameRange range);

    // Cache files of the opened file: written only while the document is clean and still holds
    // the file its cache record was made for, and once more when the document goes. The
    // generators are not owned and must outlive the document or be unset first; null: not saved.
    void setCacheGenerators(CacheGeneratorBase* waveSummary, CacheGeneratorBase* pitch);
    void saveCacheFiles(bool peaks, bool pitch);
    // The document's markers as records, in list order (the file's description first when there
    // is one): those the marker database holds for the opened file. Setting them stores them in the
    // database (as the file's markers once the document has a file on disk, else as this
    // instance's temporary ones) and tells the engine's marker listeners.
    const std::vector<FileMarkerRecord>& markers() const { return m_markers; }
    void setMarkers(std::vector<FileMarkerRecord> markers);

    // The wave summary of the primary store; null when the program installed no maker.
    DocumentWaveSummary* waveSummary() { return m_waveSummary.get(); }
    // The wave summary of the second track's store, built from its audio (never from a cache
    // file) when the track comes and again whenever its edit list changed; null before a second
    // track first came or when the program installed no maker. Once made it stays, empty while
    // there is no second track, so that what the windows' lanes hold of it is never freed.
    DocumentWaveSummary* secondWaveSummary() { return m_secondWaveSummary.get(); }
    void savePitchCacheFile() { saveCacheFiles(false, true); }
    // The pitch track of track 0, read from the primary store (through the frequency filter while
    // one is on); the windows follow its updates.
    PitchCache& pitchCache() { return *m_pitch; }
    // PitchCache::Client.
    void pitchCacheUpdated(PitchCache& cache) override;
    // The track is set up for the primary store's audio with the analyzer options, then read from
    // the cache file (when allowed and it fits) or computed again in the background.
    void startPitchTrack(bool useCacheFiles);
    // After a change of the analyzer or vibrato options: a track made with other pitch or vibrato
    // parameters than the options' now hold is set up again and computed anew in the background;
    // one made with the same parameters is kept, and its running update goes on.
    void followPitchSettings();
    // An empty document has the device's rate until audio comes, then the rate of that audio: the
    // windows' time lines (and the given window's, not yet listed) and the pitch track take the
    // rate the primary store has now. Nothing is computed again while the rate stays.
    void followStoreRate(FileSessionViewData* window);
    // Cache upkeep after the range of the primary store changed in place (called once the store
    // changed): the recording cache forgets its frames, the wave summary and the pitch track are
    // computed again over the range.
    void invalidateCachesInRange(const FrameRange& range);
    // Stops the pitch workers and returns when they have ended.
    void stopPitchJobs() { m_pitch->abortAndWait(); }
    // After the workers were stopped part-way: the whole track is computed again, in the background.
    void resumePitchTrack();
    // Stops the workers and remembers whether they were computing; resumePausedPitch computes the
    // track again once for any number of pauses.
    void pausePitchJobs();
    void resumePausedPitch();

    // Recording and whole-range edits.
    bool prepareRecording();
    // The frames just appended at firstFrame reach the recording cache and the wave summary.
    void appendRecordedData(int32_t firstFrame, int32_t frames);
    // Every window's views show the frames recorded so far (FileSessionViewData::updateViews).
    void showRecordedFrames();
    // A take records into one of the document's windows: the audio still grows at its end.
    bool recordsTake() const;
    // The record command of the take from startFrame to the end (FileSession::registerRecordedTake),
    // with the video take's file or -1.
    bool registerRecordedTake(int32_t startFrame, int32_t gap, int32_t videoFile = -1);
    void deleteSelection(FileSessionViewData& window);
    // Deletes [range) with undo; a recording that clears itself every few seconds (the option
    // "clearRecordingTimeS") deletes again and again, so its history keeps the last five steps.
    void deleteRange(const FrameRange& range);
    void clearAll();
    void cropToSelection(FileSessionViewData& window);
    // Releases the content when all files close: the second track goes without undo and the
    // primary store is emptied.
    void closeAllFiles();
    // A command, an undo or a redo as one change batch: the modification cycle runs once after it.
    void execute(Command* command);
    void undo();
    void redo();

    // Modification cycle. markDataModified asks for it and runs it unless a scope is open.
    void markDataModified(const FrameRange* selectRange, bool resetView);
    void beginModification() { ++m_modificationDepth; }
    void endModification();
    void onModifyDataThroughCommand();
    void adjustOtherWindowsAfterEdit(const FrameRange& range, int32_t insertedLength, bool crop);
    // The largest end over the streams, start offsets included.
    int32_t documentLength() const;

    // Streams: 1 (track 0), then 2 (track 1 while it has frames).
    std::vector<StreamPlacements::Stream> streams() const;
    // Every track's stream and the video's, also those without frames: the streams an edit moves.
    std::vector<StreamPlacements::Stream> editedStreams() const;
    int32_t streamBits() const;
    // 0 for a stream that is not listed.
    int32_t placementOf(int32_t streamId);
    // By listed stream: the placement a project stores, which opens with the streams where they play.
    std::map<int32_t, int32_t> placementsToStore();
    // These apply the placements to the edit lists, except erase and clear.
    void setPlacement(int32_t streamId, int32_t frames);
    void addToPlacement(int32_t streamId, int32_t frames);
    void erasePlacement(int32_t streamId) { m_placements.erase(streamId); }
    void clearPlacements() { m_placements.clear(); }
    void scalePlacements(double factor);
    // Stored placements missing for a stream are measured from its leading silence.
    void measurePlacementsOnDemand() { m_placements.setMeasureOnDemand(true); }
    // Undoable moves; false when they would change nothing.
    bool setStreamPlacements(const std::map<int32_t, int32_t>& targets);
    bool moveStreams(int32_t streamMask, int32_t frames);
    bool resetStreamPlacements();
    // The placement as signed seconds ("+1.000 s"); empty without a sample rate.
    QString trackOffsetText(int32_t streamId);
    // Every placement for the log.
    QString placementsText();

    // CommandDocument.
    FileManager& firstStore() override { return *m_primary; }
    std::vector<DataManager*> otherTrackEditLists() override;
    DataManager* videoEditList() override;
    double frameDuration() const override;
    const FrameNumberFormatter& frameNumberFormatter() const override { return m_formatter; }
    SliderDataAccess* sliderData() override;
    void addStreamOffsetChange(DataManager& editList, int32_t change) override;
    void onFramesInserted(const FrameRange& range) override;
    void onFramesDeleted(const FrameRange& range) override;
    void requestSelection(const FrameRange* range, int flag) override;
    std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener* progress) override;
    // A progress window of the main window, when one is registered.
    WaveViewLoadListener* progressReporter() override;
    FrameRange activeViewFrameRange() const override;
    void setActiveViewFrameRange(const FrameRange& range) override;
    void setPlaybackCursor(int32_t frame) override;

    // EditDocument.
    void onFramesReplaced(const FrameRange& range, int32_t newLength) override;
    bool hasVideoTrack() const override;
    void goToStart() override;
    void showWholeDocument() override;
    // Every window of the document commits its pending changes and updates its views.
    void commitChangesAndUpdateViews() override;
    void onCropped(const FrameRange& keepRange) override;
    void moveViewsToStart() override;
    void reloadAfterExternalChange() override;
    std::unique_ptr<SliderDataAccess> copySliderData() override;
    std::unique_ptr<SliderDataAccess> makeEmptySliderData() override;
    void appendLines(const SliderDataAccess& from) override;
    std::vector<std::pair<int32_t, DataManager*>> streamPlacements() override;
    int32_t streamOffset(int32_t stream) const override;
    std::vector<int32_t> leadInsForTargets(const std::vector<int32_t>& targets) override;
    void applyStreamPlacements(
        const FileManagerCommands::AudioFileMoveStreamsCommand& command, bool undo) override;
    void swapTracks(std::unique_ptr<FileManager>& held, std::unique_ptr<FileManager>& heldSecond,
        TrackLayout& layout) override;
    void removeAddedTrack(
        std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset) override;
    void restoreAddedTrack(
        std::unique_ptr<FileManager>& held, std::array<std::string, 2>& names, int32_t& offset) override;
    std::string sliderProfileText(const SliderDataAccess& sliders) override;

    // FilePairListener: files of the primary store are registered with the session row.
    void fileOpened(FileManagerEntry& entry) override;
    void fileClosing(FileManagerEntry& entry) override;
    // Tells the user, in a box that does not wait, that the file changed under the document.
    void fileChanged(FileManagerEntry& entry) override;

private:
    std::vector<SessionHandle*> windowsById() const;
    void refreshTitles();
    void notifyModifiedState();
    void takeNextDocumentId(FileSessionViewData& window);
    void writeSessionRow(bool modified);
    void dropSecondTrack();
    void applyPlacements();
    // The part of the range that the first track's own audio covers.
    FrameRange firstTrackPart(const FrameRange& range) const;
    // The filtered part of the document follows the window's selection.
    void followFilterRange(SessionHandle& window);
    // The audible mix over the range rendered into memory: frames returned, 0 when nothing was
    // rendered or the listener cancelled.
    int32_t renderAudibleMix(const FrameRange& range, std::vector<float>& samples, int& channels, int& rate,
        MediaProgressListener* listener);
    // Whether a target path names the document's own file: both exist and are one file (the same
    // device and inode, so that a link or another spelling of the path counts, and a name that
    // differs only in letter case from the own file's names another file).
    static bool isSameExistingFile(const std::string& path, const std::string& other);
    // A file of the file system (not a folder) at a path that is not empty.
    static bool isExistingFile(const std::string& path);
    // A project needs the slider record; false (logged) when none can be made.
    bool ensureSliders();
    // The layout-file part of the sliders (made when the document has none yet); throws
    // NMException without the slider layer's file support.
    std::unique_ptr<LoadableFromXML> makeSliderLayoutPart();
    // The tracks a project stores masks for.
    uint32_t projectTrackMask() const;
    // The video store goes with the commands and the copy that refer to its edit list.
    void releaseVideoStore();
    // The markers of the file at path, read from the marker database in place of the document's.
    void loadFileMarkers(const std::string& path);
    // Stores the document's markers under its file, or as temporary ones without a file on disk.
    void storeMarkers();
    // Empties the document's markers and lets the database forget them for this instance.
    void releaseMarkers();
    // After a load: the video store stays or goes, and the window's player shows the video.
    void applyLoadedVideo(FileSessionViewData& window, bool keepVideo);
    // Project video: the files go into the folder or are referred to (false, logged, when one
    // cannot be embedded); an open reads the edit list into a fresh store and registers the files.
    // Outside files copied in (copySources) are given back in copied, for the store to read once the
    // save succeeded.
    bool saveProjectVideo(ProjectFolderBackup& backup, const std::string& folder, bool copySources,
        ProjectFile& project, std::vector<std::pair<int32_t, QString>>& copied);
    void prepareProjectVideo(ProjectFile& project);
    void openProjectVideo(const std::string& folder, const ProjectFile& project);
    // Cache upkeep as invalidateCachesInRange, after the frames of range were replaced by
    // newLength frames (an insertion replaces an empty range), and after a crop to range; the
    // other windows' selections and cursors follow.
    void refreshCachesAfterRangeChange(const FrameRange& range, int32_t newLength);
    void refreshCachesAfterCrop(const FrameRange& range);
    // The window's wave views and analysis compute again from the changed audio, and its view
    // container draws them.
    void showChangedData(SessionHandle& window);
    // The primary store changed: the sources read the new one (the wave summary is empty until
    // it is loaded again).
    void rebindPrimarySources();
    // The second track's wave summary follows its store and edit list; forced, it is built anew.
    void followSecondTrack(bool force);
    // Empties the wave summary and builds it for the primary store: from the opened file's peak
    // cache file when allowed (the file is written when it had to be computed), else from the
    // audio, with the listener's progress. False (the summary left empty) when it cancelled.
    bool loadWaveSummary(bool useCacheFiles, WaveViewLoadListener* listener);
    // The pitch track reads the current primary store, through the frequency filter while one is on.
    void rebindPitchSource();
    // The pitch track computes the frames again (all of the document when empty), in the background.
    void recomputePitchOver(const FrameRange& frames);
    // The sliders' filter list; null without sliders that have one.
    FrequencyFilterData* sliderFilters();
    // No filter, or one of the option's size at the document's rate.
    bool filterFitsOptions() const;
    // Every window stops analysing before a source goes, and analyses again once it is in place.
    void stopWindowAnalysis();
    void recomputeWindowAnalysis();
    bool executeMove(FileManagerCommands::AudioFileMoveStreamsCommand* command);
    // The slider part of the file the store just opened; a fresh one when the file carries no
    // readable settings, none without a slider maker.
    // The view the file carries goes to view when given.
    std::unique_ptr<NoteSliderPart> readEmbeddedSettings(FileManager& store, FileViewState* view = nullptr);
    // The sliders a new document starts with; none without a slider maker.
    std::unique_ptr<NoteSliderPart> newDocumentSliders() const;
    void applyFileFormat();
    void refreshVideoViews();
    FileManager* trackStore(int track) const;
    int lanesPerTrack(const FileManager& store) const;
    // True when the selection changed the track's channel format.
    bool applyChannelSelection(int track, uint32_t selection);
    // After the primary store's channel format changed: its cached audio, its wave summary, the
    // windows' waves and analysis and the pitch track are made again from the channels it reads.
    void rereadPrimaryChannels();
    void applyNoteSequenceEnd(const FileSessionViewData& window);
    // An empty document about to take pasted audio of that format.
    void preparePasteTarget(FileSessionViewData* window, const WaveFormat& format);
    // The slider settings of a paste's embedded text reach the document's sliders.
    void applyPastedSliderText(const std::string& text, const char* failureFormat);

    AppEngine& m_engine;
    SessionEnvironment m_environment;
    CommandProcessor m_history;
    std::unique_ptr<DocumentTransformTarget> m_transformTarget;
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> m_copyBuffer;
    std::unique_ptr<FileManager> m_primary;
    std::unique_ptr<FileManager> m_second;
    // After the primary store, which its workers read.
    std::unique_ptr<PitchAudioSource> m_pitchSource;
    std::unique_ptr<PitchCache> m_pitch;
    std::vector<FileMarkerRecord> m_markers;
    // The marker database's id under which m_markers are stored: the file's (1 or more), a
    // temporary one (below 0) or none (0).
    int64_t m_markerFileId = 0;
    // The workers were stopped while computing and not yet resumed.
    bool m_pitchPaused = false;
    StoreDestination m_primarySource { nullptr };
    RecordingDestCache m_recordingCache { &m_primarySource };
    std::unique_ptr<StoreDestination> m_secondSource;
    std::unique_ptr<RecordingDestCache> m_secondCache;
    // The filter, the filtered track 0 over it and that audio in the stream's layout; before the
    // mix, which reads the filtered source.
    std::unique_ptr<SpectralFilter> m_spectralFilter;
    std::unique_ptr<StreamFilterCache> m_filtered;
    // The bands and kind of filter the filtered source was given last (-1: none).
    int m_heardFilterShape = -1;
    std::unique_ptr<FilteredStreamSource> m_filteredStream;
    std::unique_ptr<MixedPlaybackDataSource> m_mixed;
    // Made on first request, after the stores so that it goes first.
    std::unique_ptr<DocumentVideoStore> m_videoStore;
    std::vector<float> m_monoScratch;
    std::vector<float> m_channelScratch;
    std::string m_primarySourcePath;
    std::string m_secondSourcePath;
    std::string m_documentPath;
    QString m_sessionName;
    std::unique_ptr<CacheFileEntry> m_cache;
    std::unique_ptr<NoteSliderPart> m_sliders;
    int64_t m_documentId = 0;
    int64_t m_markerSessionId = 0;
    std::map<int32_t, int64_t> m_fileRows;
    FrameNumberFormatter m_formatter { true, true, 0.0 };
    std::vector<SessionHandle*> m_windows;
    SessionHandle* m_activeWindow = nullptr;
    // The id of the window whose selection the note sliders took last; -1 before the first.
    int64_t m_sliderFollowWindow = -1;

    int m_modificationDepth = 0;
    bool m_dataModified = false;
    bool m_selectRange = false;
    bool m_resetView = false;
    FrameRange m_pendingRange;

    bool m_viewsLaidOut = false;
    bool m_touched = false;
    bool m_clean = true;
    bool m_neverModified = false;
    int32_t m_takeCounter = 0;
    int32_t m_videoFileCounter = 0;
    StreamPlacements m_placements;
    FileFormatData m_fileFormat;
    uint32_t m_activeTracks = 1;
    uint32_t m_visibleTracks = 0xFFFFFFFFu;
    bool m_pastedVideo = false;
    VideoFraming m_videoFraming;
    FileViewState m_documentView;
    FileViewState m_restoredView;
    int m_restoredViewWindow = -1;
    FileViewState m_pendingView;
    FileViewState m_closingView;
    // Made over the primary store and rebound to each store that replaces it.
    std::unique_ptr<DocumentWaveSummary> m_waveSummary;
    // What the second track's summary was built from.
    struct SummarisedTrack {
        const FileManager* store = nullptr;
        std::vector<Block> blocks;
        int32_t end = 0;
        int32_t leadIn = 0;
        int channels = 0;
        friend bool operator==(const SummarisedTrack&, const SummarisedTrack&) = default;
    };
    std::unique_ptr<DocumentWaveSummary> m_secondWaveSummary;
    SummarisedTrack m_summarisedSecond;
    CacheGeneratorBase* m_waveSummaryCache = nullptr;
    CacheGeneratorBase* m_pitchCache = nullptr;
    double m_videoRotation = 1000.0;
    int m_videoMirror = -1;
    bool m_isProject = false;
    ProjectFolderBackup::StepObserver m_projectSaveObserver;
    // The file a project's document came from; empty for WAV and FLAC files and recordings.
    MediaFileInfo m_sourceFile { std::string() };
    // Last, so that it stops listening first.
    std::unique_ptr<DocumentFilterListener> m_filterListener;
};
