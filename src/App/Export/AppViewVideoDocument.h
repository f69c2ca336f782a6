#pragma once

#include "Dialogs/Export/ViewVideo/ViewVideoDocument.h"

#include <memory>

class AppExportHost;
class SynchronousWindowAnalysis;
class SessionHandle;
class VideoViewBase;
class WindowViewSession;

// The active document window as the view video export walks it: its time line and export
// view, its video view and video frame rate, the engine's playback speed, the picture of the
// image export's selected area and the audible mix of the document. While the export runs the
// window's analysis is synchronous: each move of the cursor lets the spectrogram follow it as the
// window's reticule mode asks and computes the views' columns before the frame is captured.
// Threads: main thread only. Made on the exporting caller's stack; host and session outlive it.
class AppViewVideoDocument : public ViewVideoDocument {
public:
    AppViewVideoDocument(AppExportHost& host, SessionHandle& session);
    ~AppViewVideoDocument() override;

    bool hasView() const override;
    const ExportDocument* exportDocument() const override;
    int32_t length() const override;
    int32_t sampleRate() const override;
    double secondsPerFrame() const override;
    double playbackSpeed() const override;
    double videoFrameRate() const override;
    // The engine's count of running video exports: the display stays awake while one runs.
    void beginKeepAwake() override;
    void endKeepAwake() override;
    void stopRecordingAndPlayback() override;
    bool hasVideoView() const override { return videoView() != nullptr; }
    void setVideoExportMode(bool on) override;
    // Shows the playback cursor's frame in the video view, waiting for its decoder at most
    // timeoutMs; the next picture drawn holds it.
    bool waitForSeekFrame(int timeoutMs) override;
    // The window's frequency views follow the cursor (0) or keep their range (1).
    void setReticuleSyncMode(int mode) override;
    void setExportUpdates(bool on) override;
    int32_t playbackCursor() const override;
    void setPlaybackCursor(int32_t frame) override;
    void clearVowelChartHighlight() override;
    void hideExportOverlay() override;
    QImage captureExportImage(const Options::ImageExportOptions& options) override;
    bool renderWhatYouHearWav(
        const FrameRange& range, const std::string& path, MediaProgressListener* listener) override;

private:
    VideoViewBase* videoView() const;
    // The window's frequency views; null while it shows none.
    WindowViewSession* views() const;

    AppExportHost& m_host;
    SessionHandle& m_session;
    std::unique_ptr<SynchronousWindowAnalysis> m_synchronous;
};
