#pragma once

#include "Engine/Documents/FileMarkerRecord.h"

#include <cstdint>
#include <string>
#include <vector>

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

    // The session data of a row: the XML text and the numbers of its loaded and recorded files.
    struct SessionData {
        std::string fullPath;
        std::string xml;
        bool modified = false;
        int32_t loadedFileNumber = -1;
        int32_t recordedFileNumber = -1;
        int64_t recordedFileSize = 0;
    };
    virtual void updateFileSessionData(int64_t id, const SessionData& data) = 0;
    struct SessionFile {
        int32_t number = 0;
        std::string path;
        bool temporary = false;
    };
    // The row and its files; false when it cannot be read.
    virtual bool getFileSessionData(int64_t id, SessionData& data, std::vector<SessionFile>& files) = 0;

    // Files known by path and the view remembered for each. fileIdForPath registers a new path;
    // getFileId does not. Both give 0 or less when there is no id.
    virtual int64_t fileIdForPath(const std::string& path) = 0;
    virtual int64_t getFileId(const std::string& path) = 0;
    // Empty when none is stored.
    virtual std::string readFileView(int64_t fileId) = 0;
    virtual void writeFileView(int64_t fileId, const std::string& xml) = 0;

    // The markers of a document: those of its file, stored with the file's row, or those of a
    // document without a file, kept for this instance only under a temporary file id below 0.
    // Registers the file and reads its markers, the file's description first; the file's id, 0 or
    // less when it has none (the list is then empty).
    virtual int64_t readFileMarkers(
        const std::string& path, int32_t samplingRate, int64_t frames, std::vector<FileMarkerRecord>& markers)
        = 0;
    // Stores the markers as the file's list, in place of those stored under previousId as well: the
    // list then starts with the file's description and the markers new to the file carry their
    // stored ids. The file's id, 0 or less when nothing was stored.
    virtual int64_t storeFileMarkers(int64_t previousId, const std::string& path, int32_t samplingRate,
        int64_t frames, std::vector<FileMarkerRecord>& markers)
        = 0;
    virtual int64_t newTemporaryFileId() = 0;
    // Stores the markers of a document without a file; each marker gets a new temporary id.
    virtual void storeTemporaryMarkers(int64_t temporaryFileId, std::vector<FileMarkerRecord>& markers) = 0;
    // The document no longer holds the markers stored under the id.
    virtual void releaseFileMarkers(int64_t fileId) = 0;
};
