#pragma once

#include "AudioFiles/Cache/CacheFileDB.h"
#include "Engine/Documents/TempIdProvider.h"
#include "Engine/Facade/FileMarkerChange.h"
#include "Markers/Database/DatabaseStats.h"
#include "Markers/Database/SessionFileEntry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sqlite3x {
class Connection;
}
struct FileStatus;
class FileMarkerData;

// The marker database "tsyMetaData.db", one SQLite file shared by every running
// instance: the audio files opened with their view records and description markers,
// their cache files, the running instances and the documents to restore after a crash.
//
// Every operation catches its own database errors, rolls back what it began, logs one
// error line naming the operation and returns its failure value; without an open
// database every operation returns its failure value. Values are always bound.
//
// Threads: one thread at a time (the main thread in the program). Other processes share the
// file; writes take the write lock at once and wait up to 5000 ms for it. The change notifier is
// called on the thread that made the change, after its transaction committed.
class MarkerDB : public CacheFileDB, public TempIdProvider {
public:
    static constexpr int SchemaVersion = 15;

    MarkerDB();
    ~MarkerDB() override;
    MarkerDB(const MarkerDB&) = delete;
    MarkerDB& operator=(const MarkerDB&) = delete;

    // Opens or creates the file and brings its schema up to date. With allowRename a
    // corrupt file, a file that is not a database or one too old to upgrade is moved to
    // the first free "_N" name and a new one made; every other failure leaves the file
    // where it is. True when the database is open.
    bool openOrCreateFileMarkerDB(const char* path, bool allowRename);
    // 0, or the SQLite result code of the failed step (14: no folder; 26: too old).
    int createOrUpgradeSchema(const char* path);

    // File records.
    int64_t openFile(const char* path, int32_t samplingRate, int64_t numFrames, std::string* xml, bool refresh);
    int64_t getFileID(const char* path);
    std::string readFileView(int64_t fileId);
    bool writeFileView(int64_t fileId, const std::string& view);

    // Running instances and documents to restore.
    // accept is called inside the transaction with the new id; false keeps no row.
    int64_t openNewAppInstance(const std::function<bool(int64_t)>& accept);
    // The row's creation time as local time text, empty when there is no such row.
    std::string hasOpenAppInstance(int64_t instanceId);
    void closeAppInstance(int64_t instanceId);
    bool getOpenAppInstanceIDs(std::vector<int64_t>& ids);
    bool getSessionsForInstance(int64_t instanceId, std::vector<int64_t>& sessionIds);
    int64_t openFileSession(int64_t instanceId);
    void updateFileSession(int64_t sessionId, bool isModified, const std::string* fullpath, const std::string* xml,
        int32_t loadedFileNum, int32_t recordedFileNum, int32_t recordedFileSize);
    bool getFileSessionData(int64_t sessionId, bool& isModified, std::string& fullpath, std::string& xml,
        std::vector<SessionFileEntry>& files, int32_t& loadedFileNum, int32_t& recordedFileNum,
        int32_t& recordedFileSize);
    void closeFileSession(int64_t sessionId);
    int getSessionRestoreAttempts(int64_t sessionId);
    void incrementSessionRestoreAttempts(int64_t sessionId);
    void resetSessionRestoreAttempts(int64_t sessionId);
    int64_t openAppFile(int64_t sessionId, int32_t filenumber, bool writeable, bool isTemp,
        const std::string& fullpath);
    void closeAppFile(int64_t appFileId);
    int64_t processId() const { return m_processId; }
    // Takes over an instance row that an earlier run of this program left open.
    void setProcessId(int64_t instanceId) { m_processId = instanceId; }

    // Statistics and clean-up. Files that a running instance has open are never listed
    // nor deleted.
    bool getDatabaseStats(DatabaseStats& stats);
    bool getAllFilePaths(std::vector<FilePathEntry>& entries);
    bool getFilesNotAccessedInDays(int32_t days, bool skipAnnotated, std::vector<int64_t>& fileIds);
    // All or nothing; the number of files deleted.
    int64_t deleteFiles(const std::vector<int64_t>& fileIds);
    void vacuum();

    // Marker rows of saved files, the temporary rows of this instance's open documents
    // (negative ids for unsaved ones) and the full-text search over both.
    // Search scope flags: texts, paths, only the given open file, only open files.
    enum SearchFlags : uint32_t { SearchTexts = 1, SearchPaths = 2, SearchOneOpenFile = 4, SearchOpenFiles = 8 };
    void updateFileInfo(int64_t& fileId, const char* path, int32_t samplingRate, int64_t numFrames,
        const std::string& xml, FileMarkerData& markers);
    void saveTempMarkers(int64_t fileId, FileMarkerData& markers);
    int getMarkersOfFile(int64_t fileId, FileMarkerData& markers);
    int getRecentMarkers(FileMarkerData& markers, bool clearFirst);
    int searchMarkers(const FileMarkerData& openMarkers, FileMarkerData& result, const std::string& text,
        uint32_t flags, int64_t fileId);
    void deleteMarker(int64_t markerId);
    void changeFilePath(int64_t fileId, const char* newPath);
    void deleteFileEntries(int64_t fileId);
    void updateTempFilePath(int64_t fileId, const std::string& path);
    void deactivateFile(int64_t fileId);
    bool getFileXml(int64_t fileId, std::string& xml);
    void printActiveFiles();
    void printRecentFiles();
    // Told of every committed change of the stored markers: saved lists, deleted markers and
    // deleted files. Set it before the database is shared with other threads; empty: no one.
    void setMarkerChangeNotifier(std::function<void(const FileMarkerChange&)> notifier);

    // CacheFileDB
    bool isOpen() const override;
    bool getCacheFiles(CacheFileRecord& record) override;
    bool setCacheFileName(int64_t fileId, const std::string& name, int kind) override;
    bool updateFile(int64_t fileId) override;
    bool restampRewrittenFile(const std::string& path) override;
    bool getMostRecentFiles(uint32_t count, std::set<int64_t>& fileIds) override;
    bool updateCacheFileSize(int64_t fileId, int kind, int64_t size) override;
    bool clearCacheFilesTable() override;
    bool markFileAccessed(int64_t fileId) override;

    // The connection, for the statistics and tools of this subsystem; nullptr when closed.
    sqlite3x::Connection* connection() const { return m_connection.get(); }

private:
    int64_t openFileChecked(const FileStatus& file, int32_t samplingRate, int64_t numFrames, std::string* xml,
        bool refresh, bool requireExisting);
    void upgradeSchema(int version);
    void activateFileIn(int64_t fileId);
    void deactivateFileIn(int64_t fileId);
    void saveMarkerList(int64_t fileId, FileMarkerData& markers, bool temporary);
    int readMarkerRows(const std::string& where, const std::string& order, const std::string* argument,
        int64_t fileId, FileMarkerData& markers);
    void deleteFileRecords(int64_t fileId);
    void notifyMarkerChange(FileMarkerChange::Kind kind, int64_t fileId, int64_t markerId);

    std::unique_ptr<sqlite3x::Connection> m_connection;
    int64_t m_processId = 0;
    std::function<void(const FileMarkerChange&)> m_markerChangeNotifier;
};
