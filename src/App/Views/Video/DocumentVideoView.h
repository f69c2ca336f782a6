#pragma once

#include "Video/View/VideoViewRhi.h"

#include <memory>

class WindowVideoSession;

// A share of a window's video session, listed first so that the session outlives the view's own
// destructors, which still call it.
class WindowVideoRef {
public:
    explicit WindowVideoRef(std::shared_ptr<WindowVideoSession> session);
    WindowVideoSession& videoSession() const { return *m_videoSession; }

private:
    std::shared_ptr<WindowVideoSession> m_videoSession;
};

// The video view of a document window over the window's video session: made, it opens the
// window's video in the session's player, which binds it or primes a still frame.
// Threads: as VideoViewRhi. No Q_OBJECT: moc wants the QObject base first.
class DocumentVideoView : private WindowVideoRef, public VideoViewRhi {
public:
    DocumentVideoView(std::shared_ptr<WindowVideoSession> session, MultiRhiWindow* pane, int id);
    ~DocumentVideoView() override;
};
