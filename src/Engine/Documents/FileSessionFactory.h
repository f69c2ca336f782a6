#pragma once

#include <memory>

class FileSession;

// Makes the engine's sessions. The document layer installs one; tests install doubles.
// Threads: main thread only.
class FileSessionFactory {
public:
    virtual ~FileSessionFactory() = default;
    // A new window on a new document, or a further window on other's document.
    virtual std::unique_ptr<FileSession> createSession(FileSession* other) = 0;
    // The engine's shutdown, once playback has stopped: every session stops its background
    // threads, then every session saves its cache files (the active session first each time).
    virtual void stopSessions() { }
};
