#pragma once

#include "Core/Frames/FrameRange.h"

#include <QString>

#include <cstdint>
#include <string>

class Animation;
class FileManager;
class LinLogConverter;
class LiveVideoView;
class PlaybackDataSource;
class RulerData;
class ToneSelectionOwner;
namespace FileManagerCommands {
class AudioFileCopyCommand;
}
namespace Options {
class VideoOptions;
}

// A window's handle on an open document, as the engine drives it. The document layer implements
// it over its audio store, undo history, time line and views; the engine owns the sessions it
// lists. The engine records into and plays the document's first audio store directly; the
// document opens that store's recording file and commits a take as an undoable command.
// Operations that only refresh views do nothing by default.
// Threads: main thread only. The store is read on the audio output thread through the file
// playback state under the engine's file-player mutex; the store locks itself.
class FileSession {
public:
    virtual ~FileSession() = default;

    virtual int windowId() const = 0;
    virtual int64_t documentId() const = 0;
    // Windows open on this session's document, this one included.
    virtual int windowCount() const { return 1; }

    // The audio store of the document's first track.
    virtual FileManager& fileManager() = 0;
    virtual const FileManager& constFileManager() const = 0;
    // The store's end frame and rate.
    int32_t endFrame() const;
    int sampleRate() const;
    double frameDuration() const { return sampleRate() > 0 ? 1.0 / sampleRate() : 0.0; }
    bool isEmpty() const { return endFrame() < 1; }
    virtual bool isReadOnly() const = 0;
    virtual bool hasVideo() const { return false; }
    virtual bool hasUnsavedContent() const = 0;
    virtual void markUnsavedContent() = 0;

    virtual void activate() { }
    virtual void handOverActivation(FileSession* /*next*/) { }
    virtual void raiseWindow() { }
    virtual void createNewFile() = 0;
    virtual void setSessionName(const QString& name) = 0;
    virtual void commitChangesAndUpdateViews() { }
    // The window's analyzers take the committed analysis options.
    virtual void initializeAnalyzer() { }
    // The window's views take a changed frequency scale.
    virtual void commitScaleChange() { }
    // The window's frequency views take the shared frequency axis.
    virtual void commitFrequencyRange(const LinLogConverter& /*scale*/) { }
    // Closing: the document notes how its windows stand, the window's view listener answers
    // whether it may close (a window without one agrees), then the record returns to its default.
    virtual void prepareClosingRecord() { }
    virtual bool mayClose() { return true; }
    virtual void resetClosingRecord() { }
    virtual void setUseHoverCursor(bool /*use*/) { }
    // Lets the window's analysis hand out pending requests; true when it found work.
    virtual bool updateAnalysis() { return false; }
    // The window's time-range animation, which moves its visible range over 0.65 s; null for a
    // window that has none.
    virtual Animation* timeAnimation() { return nullptr; }
    // Advances a running time-range animation; false when none runs or it has ended.
    bool tickTimeAnimation();
    // A running time-range animation ends at once, at its target.
    void finishTimeAnimation();

    // Time line.
    virtual int32_t playbackCursor() const = 0;
    virtual void setPlaybackCursor(int32_t frame, bool follow) = 0;
    virtual FrameRange selection() const = 0;
    virtual void setSelection(const FrameRange& range) = 0;
    virtual FrameRange viewRange() const = 0;
    virtual void setViewRange(const FrameRange& range) = 0;
    // The recording grew to end; the cursor follows at cursor, and the document's windows show
    // what was recorded.
    virtual void setDocumentEnd(int32_t /*end*/, int32_t cursor) { setPlaybackCursor(cursor, false); }
    virtual void updateTimeRuler(bool /*playing*/) { }
    // After a stored marker change: the window's frequency view input asks for an update at level
    // 6, its wave view input and its time ruler's at level 2.
    virtual void refreshMarkerViews() { }

    // Recording: opens the store's recording file (the store takes the device's format while it
    // has none); false when it cannot be opened.
    virtual bool prepareRecording() = 0;
    // The bytes of frames just appended at firstFrame, for the live analysis and wave summary.
    virtual void appendRecordedData(
        const char* /*bytes*/, int /*byteCount*/, int32_t /*frames*/, int32_t /*firstFrame*/)
    {
    }
    // A take starts (the window's frequency views follow it) or ends.
    virtual void setIsRecording(bool /*recording*/) { }
    // While a take records into this window: its frequency views follow the playback cursor when
    // it lies within their range, else they keep the range the user moved them to.
    virtual void followRecordingCursor() { }
    // The window's frequency views follow the playback cursor again.
    virtual void synchronizeReticule() { }
    // Drops the undo history's redoable commands: a take grows the edit list they were made for.
    virtual void dropRedoTail() = 0;
    // Makes the take's undoable record command for the frames from startFrame to the store's end;
    // gap: the frames of nothing the store's appends put before startFrame, from where the first
    // track ended (FileManager::AppendInfo::gap), which the command's undo removes with the take.
    // False when the take could not be committed.
    virtual bool registerRecordedTake(int32_t startFrame, int32_t gap) = 0;
    // Commits the take as registerRecordedTake does (with the silence asked for after a take) and,
    // given a camera file, adds it as the take's video; false only when that video could not be
    // opened for playback. The audio take is kept in every case.
    virtual bool registerRecordedVideoTake(int32_t startFrame, int32_t gap, const std::string& videoPath)
    {
        return registerRecordedTake(startFrame, gap) && videoPath.empty();
    }
    // The file of the document's next camera take; empty when the document keeps no video.
    virtual std::string newVideoTakePath() { return {}; }
    // Deletes the selection as one undoable command.
    virtual void deleteSelectedRange() = 0;

    // Playback.
    virtual bool canPlayFormat() const { return true; }
    virtual void syncPlaybackCursor() { }
    virtual void endPlayback() { }
    // What the player streams, in the store's stream format (as the store would give it), when
    // the document sounds other than its store (through its frequency filter); null: the store.
    // Asked on the main thread when playback starts; the source stays while playback runs.
    virtual PlaybackDataSource* playbackSource() { return nullptr; }
    // Adds a band to the document's frequency filter list at frequency (Hz); 0 places it at the
    // pitch of the selection, else of the playback cursor, else at 200 Hz. False when the
    // document keeps no filter list.
    virtual bool addFrequencyFilter(double /*frequency*/) { return false; }
    // Video: the window's video view (null without one), and the document's orientation of its
    // picture: a rotation outside +-360 degrees and a negative mirroring are not set.
    virtual LiveVideoView* videoView() { return nullptr; }
    virtual double videoRotation() const { return 1000.0; }
    virtual int videoMirroring() const { return -1; }
    // A camera take starts: the document takes the given orientation where it sets none of its own.
    virtual void applyDefaultVideoOrientation(double /*rotation*/, bool /*mirrored*/) { }
    // The orientation to show: for the live camera the options' defaults stand in for what the
    // document does not set; for recorded video the document's own, else none.
    void videoOrientation(
        const Options::VideoOptions& options, bool live, double& rotation, bool& mirrored) const;

    // Zooms the window's time axis around frame by delta wheel notches (positive: in).
    virtual void zoomTimeAround(int32_t /*frame*/, int /*delta*/) { }

    // Whether the window sounds the frequencies selected in its views.
    virtual void setPlaySelectedFrequencies(bool /*play*/) { }
    // The window's document gives the tone selection the tones of its note sliders that sound on
    // channel 1; whether there are any.
    virtual bool attachToneSelection(ToneSelectionOwner& /*owner*/) { return false; }
    // The frequency rulers of the window's document; null when it has none.
    virtual RulerData* frequencyRulers() { return nullptr; }
    // The frequency (Hz) of the focused note slider of the window's document, else of its first
    // slider in use; 0 when it has none.
    virtual float activeSliderFrequency() const { return 0.0f; }
    // Every note slider of the window's document becomes selected.
    virtual void selectAllSliders() { }

    // Copy and paste of audio, as the engine's copy, cut and paste drive them; a window without a
    // document of audio copies and pastes nothing. The document keeps one copy, outside its undo
    // history, shared by its windows.
    // The selection (with whole and none: the document) becomes the copy; toClipboard 1 puts its
    // audio on the system clipboard too; options name the copy's further parts (2 the note
    // sliders, 4 the video). False when there is nothing to copy.
    virtual bool copyFromFile(bool /*whole*/, uint32_t /*toClipboard*/, uint32_t /*options*/) { return false; }
    // The document's copy; null without one.
    virtual const FileManagerCommands::AudioFileCopyCommand* copyCommand() const { return nullptr; }
    virtual void resetCopyCommand() { }
    // Stops the window's analysis threads and the document's background computations and returns
    // when they have ended.
    virtual void stopAllThreads() { }
    // After stopAllThreads: the window analyses again, and a document whose pitch track was being
    // computed computes it again.
    virtual void resumeAllThreads() { }
    // Deletes the selection as one undoable command; nothing without a selection.
    virtual void deleteSelection() { }
    // The same under the name of a cut, as Edit > Cut records it after the copy.
    virtual void cutSelection() { }
    // The source's copy becomes this document's copy (mode 7: every channel), with the copy's
    // settings and format when this document was empty; false when the source holds no copy or
    // the formats differ.
    virtual bool pasteEmbeddedSettings(FileSession& /*source*/, int /*mode*/) { return false; }
    // The document's copy as an undoable paste: inserted at the cursor without a selection, over
    // the selection otherwise.
    virtual void pasteCopiedAudio() { }
    // The system clipboard's audio becomes the copy and is pasted; false when the clipboard holds
    // no readable audio or the formats differ.
    virtual bool pasteFromClipboardFile() { return false; }
    // Makes the document's video object when it has none.
    virtual void ensureVideoObject() { }
};
