#pragma once

#include <cstdint>
#include <string>

// The rows of an open document in the marker database: its session row and the rows of the
// files it opened. The marker layer implements it; without one nothing is registered.
// Main thread only.
class SessionDatabase {
public:
    virtual ~SessionDatabase() = default;

    virtual bool isOpen() const = 0;
    // A new session row for this process; 0 or less when it fails.
    virtual int64_t openFileSession() = 0;
    virtual void updateFileSession(int64_t id, const std::string& fullPath, bool modified) = 0;
    virtual void closeFileSession(int64_t id) = 0;
    // A row for a file of the session; its id, 0 or less when it fails.
    virtual int64_t openAppFile(
        int64_t sessionId, int32_t fileNumber, bool writeable, bool temporary, const std::string& path)
        = 0;
    virtual void closeAppFile(int64_t id) = 0;
};
