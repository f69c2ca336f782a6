#pragma once

#include "App/Views/Session/WindowSessionRef.h"

#include <memory>
#include <utility>

// A view of a document window that holds a share of the window's session for its whole life: the
// share is the first base, so the view's own destructors still reach the session.
// Threads: as View. No Q_OBJECT: moc wants the QObject base first.
template <class View> class SessionBoundView : private WindowSessionRef, public View {
public:
    template <class... Args>
    explicit SessionBoundView(std::shared_ptr<WindowViewSession> session, Args&&... args)
        : WindowSessionRef(std::move(session))
        , View(std::forward<Args>(args)...)
    {
    }
};

// A session-bound view that the window session also repaints when its data or axes change.
template <class View> class AttachedSessionView : private WindowSessionRef, public View {
public:
    template <class... Args>
    explicit AttachedSessionView(std::shared_ptr<WindowViewSession> session, Args&&... args)
        : WindowSessionRef(std::move(session))
        , View(std::forward<Args>(args)...)
    {
        windowSession()->attachView(this);
    }
    ~AttachedSessionView() override { windowSession()->detachView(this); }
};
