#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class AppEngine;
class FileSession;
class MultiRhiWindow;
class RhiChildWindow;
class RhiMdiParentWindow;
class SessionHandle;
class VideoDecoderManager;
class VideoViewRhi;
class WindowVideoSession;

// The video views of the document windows and what drives their players: one WindowVideoSession
// per handle, shared by the views made for it and kept while any of them lives, and the playback
// driver. Every 15 ms while sessions live, and right after each engine tick of a graph window that
// shows one of the views, the driver starts the player (beforeStart, then start, and the view's
// playing state) of the document the engine plays, stops the others, re-anchors the playing
// player's clock at the playback cursor's time whenever the engine moved the cursor (between moves the clock runs on), and tells each session's cursor listeners when its cursor moved.
// It also switches the decoder's browse cache on while the engine waits and off otherwise.
// The decoder manager is the installed one (the program's), else one of its own made on first use.
// Threads: main thread only. Not owned: the engine, the installed decoder manager, the handles.
class WindowVideoViews {
public:
    explicit WindowVideoViews(AppEngine* engine = nullptr);
    ~WindowVideoViews();
    WindowVideoViews(const WindowVideoViews&) = delete;
    WindowVideoViews& operator=(const WindowVideoViews&) = delete;

    // The shared decoder of the active document's video; null uninstalls (a private one is made).
    static void installDecoderManager(VideoDecoderManager* manager);

    // The video view of a window on a handle; null for a session that is no handle or without an engine.
    // A view made while the window's live preview or camera take runs shows the camera.
    RhiChildWindow* createVideoView(FileSession& session, MultiRhiWindow* pane, int item);
    // The window session of a handle while one of its views lives; null otherwise.
    WindowVideoSession* existingSession(FileSession& session);
    // The document found its video (opened, recorded or pasted): the window's player opens it.
    // A window without a video view finds it when the view is made. Fits the documents'
    // showVideoStream.
    void showVideoStream(SessionHandle& window);
    // The same through the installed program view factory: the documents' showVideoStream.
    static void showInProgramViews(SessionHandle& window, const QString& path, const QSize& frameSize);
    // One step of the driver (the timer's, or right after an engine tick).
    void drive();
    VideoDecoderManager* decoderManager();
    // The decoder manager the players share, without making one; null while none exists.
    VideoDecoderManager* sharedDecoderManager() const;

private:
    std::shared_ptr<WindowVideoSession> sessionFor(SessionHandle& handle);
    void watchGraphWindow(RhiMdiParentWindow* window);
    std::vector<std::shared_ptr<WindowVideoSession>> liveSessions();

    AppEngine* m_engine;
    std::map<SessionHandle*, std::weak_ptr<WindowVideoSession>> m_sessions;
    std::unique_ptr<VideoDecoderManager> m_ownDecoders;
    std::vector<QPointer<RhiMdiParentWindow>> m_watched;
    // The playing session's cursor when its clock was last anchored, the time since, and whether
    // the clock holds.
    int32_t m_anchoredCursor = -1;
    QElapsedTimer m_sinceAnchor;
    bool m_clockHeld = false;
    QTimer m_timer;
};
