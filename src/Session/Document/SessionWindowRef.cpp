/*
 * Finds a window again by comparing ids in the document's current window list on each call. No
 * window pointer is kept, so a closed window is never dereferenced.
 */
#include "Session/Document/SessionWindowRef.h"

#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>

SessionWindowRef::SessionWindowRef(SessionHandle& window)
    : m_document(&window.document())
    , m_windowId(window.viewData().windowId())
{
}

SessionHandle* SessionWindowRef::session() const
{
    const std::vector<SessionHandle*>& windows = m_document->windows();
    for (SessionHandle* window : windows) {
        if (window->viewData().windowId() == m_windowId)
            return window;
    }
    // The active window counts only while it is still listed.
    SessionHandle* active = m_document->activeWindow();
    if (active && std::find(windows.begin(), windows.end(), active) != windows.end())
        return active;
    return windows.empty() ? nullptr : windows.front();
}
