#pragma once

#include "App/Views/Session/WindowViewSession.h"

#include <memory>
#include <utility>

// A view's share of its window's session. A view class lists it as its first base, so that the
// session outlives the view's own destructors, which still call it.
class WindowSessionRef {
public:
    explicit WindowSessionRef(std::shared_ptr<WindowViewSession> session)
        : m_windowSession(std::move(session))
    {
    }
    WindowViewSession* windowSession() const { return m_windowSession.get(); }

private:
    std::shared_ptr<WindowViewSession> m_windowSession;
};
