/*
 * Turns three engine notifications into one refresh of the document's frequency filters, run for a
 * particular window. Sessions that belong to other documents resolve to null and are dropped, as
 * are notifications that arrive while a refresh is running.
 */
#include "Session/Filters/DocumentFilterListener.h"

#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

DocumentFilterListener::DocumentFilterListener(FileSessionImplementation& document)
    : m_document(document)
{
}

SessionHandle* DocumentFilterListener::windowOf(FileSession* session) const
{
    for (SessionHandle* window : m_document.windows())
        if (static_cast<FileSession*>(window) == session)
            return window;
    return nullptr;
}

void DocumentFilterListener::update(SessionHandle* window)
{
    if (!window || m_updating)
        return;
    m_updating = true;
    m_document.updateFrequencyFilters(*window);
    m_updating = false;
}

void DocumentFilterListener::onFiltersChanged()
{
    // Filters can change while no window is active; the first window then stands in, and without
    // windows nothing happens.
    SessionHandle* window = m_document.activeWindow();
    if (!window && !m_document.windows().empty())
        window = m_document.windows().front();
    update(window);
}

void DocumentFilterListener::onActiveSessionChanged(FileSession* session)
{
    update(windowOf(session));
}

void DocumentFilterListener::onFileOpened(FileSession* session)
{
    update(windowOf(session));
}
