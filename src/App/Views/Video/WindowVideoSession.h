#pragma once

#include "App/Views/Video/WindowVideoFiles.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Video/Player/VideoPlayerDocument.h"
#include "Video/View/VideoViewDocument.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class AppEngine;
class PlaybackCursorListener;
class SessionHandle;
class VideoDecoderManager;
class VideoFileManager;
class VideoPlayerRhi;
class VideoViewRhi;

// The video side of one document window: what its video view and its video player need of the
// window's SessionHandle and of the engine, and the player itself. The video files are the
// window's WindowVideoFiles. Activation of the window goes to the player
// (bind or still frame); the playback driver polls the playback cursor and tells the cursor
// listeners when it moved, and starts, stops and re-anchors the player with the engine's playback;
// the window's frequency views tell it of their analysis cursor, which the listeners hear too.
// A stored view applied to the window while another is active resynchronises the player.
// Threads: main thread; playbackCursor, secondsPerFrame and videoFiles are also read in the video
// view's render synchronisation while the main thread waits. Made for a handle by the window video
// views and shared by the views made for it; the handle and the engine must outlive it. Owns the
// player and the fallback store; the view and the decoder manager are not owned.
class WindowVideoSession : public VideoViewDocument, public VideoPlayerDocument, private AppEngineListener {
public:
    WindowVideoSession(SessionHandle& handle, AppEngine& engine, VideoDecoderManager* decoders);
    ~WindowVideoSession() override;
    WindowVideoSession(const WindowVideoSession&) = delete;
    WindowVideoSession& operator=(const WindowVideoSession&) = delete;

    SessionHandle& handle() const { return m_handle; }
    VideoPlayerRhi& player() { return *m_player; }
    VideoViewRhi* view() const { return m_view; }
    // The view made for the window; its video is opened in the player. Null forgets it.
    void attachView(VideoViewRhi* view);
    void detachView(VideoViewRhi* view);
    // Opens the window's current video file in the player when it changed.
    void refreshVideo();
    const QString& videoPath() const { return m_videoPath; }
    // Tells the cursor listeners when the playback cursor or its scrubbing flag changed since the
    // last poll.
    void pollCursor();
    // The frequency views' analysis cursor (-1 when there is none): the cursor listeners hear of
    // each change.
    void analysisCursorMoved(int32_t frame);

    // VideoViewDocument and VideoPlayerDocument.
    int windowId() const override;
    double secondsPerFrame() const override;
    int32_t playbackCursor() const override;
    bool isEmpty() const override;
    bool isActiveSession() const override;
    VideoFileManager* videoFiles() override;
    double videoRotation() const override;
    bool isVideoMirrored() const override;
    VideoViewState videoViewState() const override;
    void setVideoViewState(const VideoViewState& state) override;
    void seekPlaybackCursor(double seconds) override;
    void showContextMenu(QPoint position, VideoViewRhi* view) override;
    void restoreCursor() override;
    VideoDecoderManager* engineDecoderManager() override { return m_decoders; }
    bool isCursorScrubbing() const override;
    bool hasActiveSession() const override;
    VideoViewBase* videoView() override;
    VideoDecoderManager* decoderManager() override { return m_decoders; }
    DeviceOptionsManagerBase* deviceOptions() override;
    void setVideoRotationIfUnset(double degrees) override;
    void addPlaybackCursorListener(PlaybackCursorListener* listener) override;
    void removePlaybackCursorListener(PlaybackCursorListener* listener) override;

private:
    // AppEngineListener
    void onActiveSessionChanged(FileSession* session) override;
    void onFileOpened(FileSession* session) override;
    void onDataModified(FileSession* session) override;

    SessionHandle& m_handle;
    AppEngine& m_engine;
    VideoDecoderManager* m_decoders;
    VideoViewRhi* m_view = nullptr;
    WindowVideoFiles m_videoFiles;
    VideoFileManager* m_files = nullptr;
    QString m_videoPath;
    std::vector<PlaybackCursorListener*> m_cursorListeners;
    int32_t m_lastCursor = -2;
    int32_t m_lastAnalysisCursor = -1;
    bool m_lastScrubbing = false;
    bool m_wasActive = false;
    // Destroyed first: its destructor still asks the members above.
    std::unique_ptr<VideoPlayerRhi> m_player;
};
