#pragma once

#include "Engine/Documents/FileSessionOperation.h"

#include <cstdint>
#include <string>

// The changes the engine and the main window apply to every open window (AppEngine::
// applyToAllSessions). A window of a document open in several windows is visited once per window;
// each operation does nothing to a window without what it needs. Main thread only.
namespace FileSessionOperations {

// The document releases its content (the engine's shutdown); a second visit finds nothing.
class CloseAllFiles : public FileSessionOperation {
public:
    void apply(FileSession& window) override;
};

// Asks the window's view container to offer saving; true stops closing.
class SaveModifiedOrAbortClosing : public FileSessionQueryOperation {
public:
    bool apply(FileSession& window) override;
};

// Finds the window whose document's file is the path (trailing separators ignored).
class MatchesFileName : public FileSessionQueryOperation {
public:
    explicit MatchesFileName(const std::string& path);
    bool apply(FileSession& window) override;

    std::string path;
    uint32_t foundWindowId = 0;
};

// Drops the document's copy buffer, so that only the newest copy exists.
class ResetCopyCommand : public FileSessionOperation {
public:
    void apply(FileSession& window) override;
};

// Stops the window's analysis update threads and the document's pitch computation, and returns
// when they have ended (before the engine shuts down, and before long file operations).
class StopAllThreads : public FileSessionOperation {
public:
    void apply(FileSession& window) override;
};

// Saves the peak and pitch cache files of the window's document (written only while it is clean
// and holds the file they were made for).
class SaveCacheFiles : public FileSessionOperation {
public:
    void apply(FileSession& window) override;
};

} // namespace FileSessionOperations
