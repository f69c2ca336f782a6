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
};
