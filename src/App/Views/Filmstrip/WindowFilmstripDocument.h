#pragma once

#include "App/Views/Video/WindowVideoFiles.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Video/Filmstrip/FilmstripDocument.h"

#include <memory>

class AppEngine;
class SessionHandle;
class VideoDecoderManager;
class WindowVideoViews;
class WindowViewSession;

// A filmstrip's document window: the window's video files (WindowVideoFiles); the wave view's and
// time ruler's axes of the window's wave session; the engine's recording state, options and
// active session; and the shared playback decoder, whose cached frames the strip marks.
// Threads: main thread; the FilmstripDocument reads run in the strip's render synchronisation
// while the main thread waits. Shares the window session (the handle outlives it); the engine
// and the video views are not owned and outlive it.
class WindowFilmstripDocument : public FilmstripDocument, private AppEngineListener {
public:
    WindowFilmstripDocument(std::shared_ptr<WindowViewSession> session, AppEngine& engine, WindowVideoViews& videos);
    ~WindowFilmstripDocument() override;
    WindowFilmstripDocument(const WindowFilmstripDocument&) = delete;
    WindowFilmstripDocument& operator=(const WindowFilmstripDocument&) = delete;

    // Finds the window's video store again (a file opened, the document changed).
    void refreshVideo();

    // FilmstripDocument
    VideoFileManager* videoFiles() override { return m_files; }
    int32_t playbackCursor() const override;
    double secondsPerFrame() const override;
    bool waveViewAxis(TimeAxisMapping& mapping, double& low, double& high) override;
    bool timeRulerAxis(TimeAxisMapping& mapping, double& low, double& high) override;
    bool isRecording() const override;
    bool highlightsCachedFrames() const override;
    bool isActiveSession() const override;
    QString playbackDecoderPath() const override;
    std::vector<int> playbackCachedFrames() const override;
    uint32_t backgroundColour() const override;
    void showContextMenu(int windowKind, QPoint globalPosition, QObject* source) override;

private:
    // AppEngineListener
    void onFileOpened(FileSession* session) override;
    void onDataModified(FileSession* session) override;

    VideoDecoderManager* playbackDecoders() const;

    std::shared_ptr<WindowViewSession> m_session;
    SessionHandle& m_handle;
    AppEngine& m_engine;
    WindowVideoViews& m_videos;
    WindowVideoFiles m_videoFiles;
    VideoFileManager* m_files = nullptr;
};
