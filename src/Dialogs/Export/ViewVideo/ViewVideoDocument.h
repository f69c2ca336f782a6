#pragma once

#include "Core/Frames/FrameRange.h"

#include <QImage>

#include <cstdint>
#include <string>

class ExportDocument;
class MediaProgressListener;
namespace Options {
class ImageExportOptions;
}

// What the view video export needs of the main window and the active document: its time line,
// its views' state during the export (engine stopped, update threads suspended, video view in
// export mode, reticule, playback cursor), the picture of the selected area and the audible mix.
// The main window implements it over the document's session and graph view; tests use doubles.
// Main thread only; not owned.
class ViewVideoDocument {
public:
    virtual ~ViewVideoDocument() = default;

    // The document window has views to capture.
    virtual bool hasView() const = 0;
    // Null without a document.
    virtual const ExportDocument* exportDocument() const = 0;
    // The primary track's end frame and the sample rate.
    virtual int32_t length() const = 0;
    virtual int32_t sampleRate() const = 0;
    // The time line's seconds per frame.
    virtual double secondsPerFrame() const = 0;
    virtual double playbackSpeed() const = 0;
    // The source video's frame rate; 0 without video.
    virtual double videoFrameRate() const = 0;

    virtual void beginKeepAwake() = 0;
    virtual void endKeepAwake() = 0;
    virtual void stopRecordingAndPlayback() = 0;
    virtual bool hasVideoView() const = 0;
    virtual void setVideoExportMode(bool on) = 0;
    // False when the decoder did not deliver the cursor's frame in time.
    virtual bool waitForSeekFrame(int timeoutMs) = 0;
    // 0: the frequency views follow the playback cursor; 1: they keep their range.
    virtual void setReticuleSyncMode(int mode) = 0;
    // Suspends the analysis update threads and sets the export flag of the update managers.
    virtual void setExportUpdates(bool on) = 0;
    virtual int32_t playbackCursor() const = 0;
    // Moves the playback cursor and updates the views once.
    virtual void setPlaybackCursor(int32_t frame) = 0;
    virtual void clearVowelChartHighlight() = 0;
    virtual void hideExportOverlay() = 0;
    // The picture the image export would take of the selected area (captureExportImage); null
    // when there is nothing to capture.
    virtual QImage captureExportImage(const Options::ImageExportOptions& options) = 0;
    // What the user hears over the range as a WAV file.
    virtual bool renderWhatYouHearWav(
        const FrameRange& range, const std::string& path, MediaProgressListener* listener) = 0;
};
