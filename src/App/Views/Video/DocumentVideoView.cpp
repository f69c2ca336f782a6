/*
 * Binds a video view's lifetime to its registration with the window's video session.
 */
#include "App/Views/Video/DocumentVideoView.h"

#include "App/Views/Video/WindowVideoSession.h"

#include <utility>

WindowVideoRef::WindowVideoRef(std::shared_ptr<WindowVideoSession> session)
    : m_videoSession(std::move(session))
{
}

DocumentVideoView::DocumentVideoView(std::shared_ptr<WindowVideoSession> session, MultiRhiWindow* pane, int id)
    : WindowVideoRef(std::move(session))
    , VideoViewRhi(videoSession(), pane, id)
{
    // Attached only once the VideoViewRhi base is built, because the session starts opening the
    // video for this view within the call.
    videoSession().attachView(this);
}

DocumentVideoView::~DocumentVideoView()
{
    videoSession().detachView(this);
}
