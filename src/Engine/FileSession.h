#pragma once

#include "AudioFiles/StreamFormat.h"
#include "AudioFiles/WaveFormat.h"
#include "Core/FrameRange.h"

#include <QString>

#include <cstdint>

class PlaybackDataSource;

// A window's handle on an open document, as the engine drives it. The document layer implements
// it over its audio store, time line and views; the engine owns the sessions it lists.
// Operations that only refresh views do nothing by default.
// Threads: main thread only, except playbackSource, whose reads run on the audio output thread
// under the engine's file-player mutex.
class FileSession {
public:
    // What an append of recorded input did.
    struct AppendInfo {
        int32_t endFrame = 0;
        int32_t framesWritten = 0;
    };

    virtual ~FileSession() = default;

    virtual int windowId() const = 0;
    virtual int64_t documentId() const = 0;
    // Windows open on this session's document, this one included.
    virtual int windowCount() const { return 1; }

    // The audio store's end frame and rate.
    virtual int32_t endFrame() const = 0;
    virtual int sampleRate() const = 0;
    double frameDuration() const { return sampleRate() > 0 ? 1.0 / sampleRate() : 0.0; }
    bool isEmpty() const { return endFrame() < 1; }
    virtual bool isReadOnly() const = 0;
    // The store's recording format; false while it has none (nothing recorded or opened yet).
    virtual bool recordingFormat(WaveFormat& format) const = 0;
    virtual bool hasVideo() const { return false; }
    virtual bool hasUnsavedContent() const = 0;
    virtual void markUnsavedContent() = 0;

    virtual void activate() { }
    virtual void handOverActivation(FileSession* /*next*/) { }
    virtual void raiseWindow() { }
    virtual void createNewFile() = 0;
    virtual void setSessionName(const QString& name) = 0;
    virtual void commitChangesAndUpdateViews() { }
    virtual void setUseHoverCursor(bool /*use*/) { }
    // Lets the window's analysis hand out pending requests; true when it found work.
    virtual bool updateAnalysis() { return false; }
    // Advances a running time-range animation; false when none runs or it has ended.
    virtual bool tickTimeAnimation(int64_t /*timeNs*/) { return false; }

    // Time line.
    virtual int32_t playbackCursor() const = 0;
    virtual void setPlaybackCursor(int32_t frame, bool follow) = 0;
    virtual FrameRange selection() const = 0;
    virtual void setSelection(const FrameRange& range) = 0;
    virtual FrameRange viewRange() const = 0;
    virtual void setViewRange(const FrameRange& range) = 0;
    // The recording grew to end; the cursor follows at cursor.
    virtual void setDocumentEnd(int32_t /*end*/, int32_t cursor) { setPlaybackCursor(cursor, false); }
    virtual void updateTimeRuler(bool /*playing*/) { }

    // Recording: open the temp file for input of this format, append its bytes, commit the take.
    virtual bool prepareRecording(const WaveFormat& input) = 0;
    virtual void syncFiles() { }
    virtual AppendInfo appendInput(const char* bytes, int byteCount, bool flush) = 0;
    virtual void appendRecordedData(
        const char* /*bytes*/, int /*byteCount*/, int32_t /*frames*/, int32_t /*firstFrame*/)
    {
    }
    virtual void setIsRecording(bool /*recording*/) { }
    // Makes the take's undoable record command; false when the take could not be committed.
    virtual bool registerRecordedTake(int32_t startFrame) = 0;
    // Deletes the selection as one undoable command.
    virtual void deleteSelectedRange() = 0;

    // Playback.
    virtual PlaybackDataSource* playbackSource() = 0;
    virtual StreamFormat streamFormat() const = 0;
    virtual bool canPlayFormat() const { return true; }
    virtual void syncPlaybackCursor() { }
    virtual void endPlayback() { }
};
