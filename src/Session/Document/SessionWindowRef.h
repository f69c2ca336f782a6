#pragma once

#include <cstdint>

class FileSessionImplementation;
class SessionHandle;

// A document and a window id that find their window again later, after it may have closed.
// A plain value; main thread only. The document must outlive it.
class SessionWindowRef {
public:
    explicit SessionWindowRef(SessionHandle& window);

    // The window with the id, else the document's active window, else its first; none without
    // windows.
    SessionHandle* session() const;
    FileSessionImplementation& document() const { return *m_document; }

private:
    FileSessionImplementation* m_document;
    uint32_t m_windowId;
};
