#pragma once

#include "Core/Listeners/AppEngineListener.h"

class FileSessionImplementation;
class SessionHandle;

// Keeps a document's frequency filtering in step with its sliders' filters: after a change of the
// filters, when one of its windows becomes active and when a file was opened into it.
// Threads: main thread only. Owned by the document, which it must not outlive.
class DocumentFilterListener : public AppEngineListener {
public:
    explicit DocumentFilterListener(FileSessionImplementation& document);

    void onFiltersChanged() override;
    void onActiveSessionChanged(FileSession* session) override;
    void onFileOpened(FileSession* session) override;

private:
    // The document's window behind the session; null for another document's.
    SessionHandle* windowOf(FileSession* session) const;
    void update(SessionHandle* window);

    FileSessionImplementation& m_document;
    // The update may stop and restart playback, which notifies again.
    bool m_updating = false;
};
