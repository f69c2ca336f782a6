#pragma once

#include "Session/Document/SessionDatabase.h"

class MarkerDB;

// The documents' session and file rows over the marker database: session rows belong to this
// process's instance row, and file ids are those of the database's file records.
// Threads: main thread only. The database is not owned and outlives this object.
class MarkerSessionDatabase : public SessionDatabase {
public:
    explicit MarkerSessionDatabase(MarkerDB& database);

    bool isOpen() const override;
    int64_t openFileSession() override;
    void updateFileSession(int64_t id, const std::string& fullPath, bool modified) override;
    void closeFileSession(int64_t id) override;
    int64_t openAppFile(int64_t sessionId, int32_t fileNumber, bool writeable, bool temporary,
        const std::string& path) override;
    void closeAppFile(int64_t id) override;
    void updateFileSessionData(int64_t id, const SessionData& data) override;
    bool getFileSessionData(int64_t id, SessionData& data, std::vector<SessionFile>& files) override;
    int64_t fileIdForPath(const std::string& path) override;
    int64_t getFileId(const std::string& path) override;
    std::string readFileView(int64_t fileId) override;
    void writeFileView(int64_t fileId, const std::string& xml) override;
    int64_t readFileMarkers(const std::string& path, int32_t samplingRate, int64_t frames,
        std::vector<FileMarkerRecord>& markers) override;
    int64_t storeFileMarkers(int64_t previousId, const std::string& path, int32_t samplingRate,
        int64_t frames, std::vector<FileMarkerRecord>& markers) override;
    int64_t newTemporaryFileId() override;
    void storeTemporaryMarkers(int64_t temporaryFileId, std::vector<FileMarkerRecord>& markers) override;
    void releaseFileMarkers(int64_t fileId) override;

private:
    MarkerDB& m_database;
};
