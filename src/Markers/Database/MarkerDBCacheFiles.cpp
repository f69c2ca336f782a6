// Cache-file records of the marker database.
#include "Markers/Database/MarkerDB.h"

#include "Core/Log/Logger.h"
#include "Markers/Database/FileStatus.h"
#include "Markers/Database/ImmediateTransaction.h"
#include "Markers/Database/MarkerDBSchema.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"

#include <string>

namespace {

// Fixed column names by cache kind; only these ever enter statement text.
constexpr const char* NameColumns[] = { "uncompressed_file", "peak_file", "pitch_file", "resampled_file" };
// Same order as NameColumns, because one kind indexes both: kind 1 is peak_file and peak_size.
constexpr const char* SizeColumns[] = { "uncompressed_size", "peak_size", "pitch_size", "resampled_size" };

// Guards the indexing of both column arrays, so KindCount must not exceed their length.
bool isKind(int kind)
{
    return kind >= 0 && kind < CacheFileRecord::KindCount;
}

} // namespace

// Replaces record.path by its normalised form and looks the file up by it. True means the path
// already had a row, even if no cache names are stored; false means that it was unknown or that
// the query failed.
bool MarkerDB::getCacheFiles(CacheFileRecord& record)
{
    if (!m_connection)
        return false;
    try {
        FileStatus file = FileStatus::of(record.path);
        record.path = file.path;
        // A missing file has size 0 and time 0, which could equal a stored row; -1 keeps it from
        // passing as unchanged.
        const int64_t diskSize = file.exists ? file.size : -1;
        sqlite3x::Statement select(*m_connection, "SELECT file_id, size, lastchange FROM files WHERE fullpath=?");
        select.bind(1, file.path);
        if (select.step()) {
            // The flag is true only when both size and time still agree with the disk.
            record.setFile(select.columnInt64(0),
                select.columnInt64(1) == diskSize && select.columnInt64(2) == file.lastChange);
            sqlite3x::Statement caches(*m_connection,
                "SELECT uncompressed_file, peak_file, pitch_file, resampled_file, uncompressed_size, peak_size, "
                "pitch_size, resampled_size FROM cache_files WHERE file_id=?");
            caches.bind(1, record.fileId);
            if (caches.step()) {
                for (int kind = 0; kind < CacheFileRecord::KindCount; ++kind) {
                    record.entries[kind].name = caches.columnText(kind);
                    // The select lists all names first and then all sizes: with four kinds, kind 1
                    // reads columns 1 and 5.
                    record.entries[kind].size = caches.columnInt64(CacheFileRecord::KindCount + kind);
                }
            }
            return true;
        }
        // An unknown path goes to openFileChecked with sampling rate and frame count 0, and the
        // record takes the id it returns.
        record.setFile(openFileChecked(file, 0, 0, nullptr, false, false), true);
        return false;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error getting cache files for %s: %s", record.path.c_str(), error.what());
        return false;
    }
}

// Creates the cache row on first use and later changes only the column of this kind, so setting a
// pitch file keeps the peak file's name. Negative ids belong to unsaved documents and are refused.
bool MarkerDB::setCacheFileName(int64_t fileId, const std::string& name, int kind)
{
    if (!m_connection || fileId < 0 || !isKind(kind))
        return false;
    try {
        const std::string column = NameColumns[kind];
        // Column names cannot be bound as values, so the name comes from the fixed array; id and
        // file name are bound.
        sqlite3x::Statement(*m_connection,
            "INSERT INTO cache_files (file_id, " + column + ") VALUES (?,?) ON CONFLICT(file_id) DO UPDATE SET "
                + column + "=excluded." + column)
            .bindAll(fileId, name)
            .run();
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in setCacheFileName: %s", error.what());
        return false;
    }
}

// Brings the stored size and time in line with the disk. False when the id has no row or the file
// is gone; true also when nothing had to change.
bool MarkerDB::updateFile(int64_t fileId)
{
    if (!m_connection)
        return false;
    try {
        sqlite3x::Statement select(*m_connection, "SELECT fullpath, size, lastchange FROM files WHERE file_id=?");
        select.bind(1, fileId);
        if (!select.step())
            return false;
        const FileStatus file = FileStatus::of(select.columnText(0));
        if (!file.exists)
            return false;
        // Leaving early avoids taking the write lock for an unchanged file.
        if (file.size == select.columnInt64(1) && file.lastChange == select.columnInt64(2))
            return true;
        sqlite3x::Statement(*m_connection, "UPDATE files SET size=?, lastchange=? WHERE file_id=?")
            .bindAll(file.size, file.lastChange, fileId)
            .run();
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error updating file %s", error.what());
        return false;
    }
}

// Like updateFile, but found by path and also running ResetCacheSizes for the file when its stamp
// differs. A path without a row changes nothing and still gives true.
bool MarkerDB::restampRewrittenFile(const std::string& path)
{
    if (!m_connection)
        return false;
    try {
        const FileStatus file = FileStatus::of(path);
        if (!file.exists)
            return false;
        // Stamp and cache sizes change under one write lock, so another instance sees both changes
        // or neither.
        ImmediateTransaction transaction(*m_connection);
        sqlite3x::Statement select(*m_connection, "SELECT file_id, size, lastchange FROM files WHERE fullpath=?");
        select.bind(1, file.path);
        if (select.step() && (select.columnInt64(1) != file.size || select.columnInt64(2) != file.lastChange)) {
            const int64_t fileId = select.columnInt64(0);
            sqlite3x::Statement(*m_connection, "UPDATE files SET size=?, lastchange=? WHERE file_id=?")
                .bindAll(file.size, file.lastChange, fileId)
                .run();
            sqlite3x::Statement(*m_connection, MarkerDBSchema::ResetCacheSizes).bind(1, fileId).run();
        }
        // A select still standing on its row would hold its read lock beyond the commit.
        select.reset();
        transaction.commit();
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in restampRewrittenFile: %s", error.what());
        return false;
    }
}

// Collects the count most recently used files that have a cache row, plus every active file. The
// set can therefore exceed count: with count 2 and three other files open it holds five ids.
bool MarkerDB::getMostRecentFiles(uint32_t count, std::set<int64_t>& fileIds)
{
    fileIds.clear();
    if (!m_connection)
        return false;
    try {
        sqlite3x::Statement recent(*m_connection,
            "SELECT f.file_id FROM files f, cache_files cf WHERE f.file_id = cf.file_id "
            "ORDER BY f.lastaccess DESC LIMIT ?;");
        // SQLite takes a negative LIMIT as no limit; widening to 64 bits keeps even the largest
        // uint32_t positive.
        recent.bind(1, static_cast<int64_t>(count));
        while (recent.step())
            fileIds.insert(recent.columnInt64(0));
        // A count of 0 leaves out the active files too, so the set stays empty.
        if (count != 0) {
            sqlite3x::Statement active(*m_connection,
                "SELECT file_id FROM active_files UNION SELECT file_id FROM temp.tmp_active_files;");
            while (active.step())
                fileIds.insert(active.columnInt64(0));
        }
        // False stands for an empty set as well as for an error.
        return !fileIds.empty();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getMostRecentFiles: %s", error.what());
        return false;
    }
}

// Updates only an existing cache row; an id without one changes nothing and still returns true.
// The name has to be stored first through setCacheFileName.
bool MarkerDB::updateCacheFileSize(int64_t fileId, int kind, int64_t size)
{
    if (!m_connection || !isKind(kind))
        return false;
    try {
        sqlite3x::Statement(*m_connection,
            std::string("UPDATE cache_files SET ") + SizeColumns[kind] + "=? WHERE file_id=?")
            .bindAll(size, fileId)
            .run();
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in updateCacheFileSize: %s", error.what());
        return false;
    }
}

// Removes the records only; the cache files on disk are not touched here.
bool MarkerDB::clearCacheFilesTable()
{
    if (!m_connection)
        return false;
    try {
        m_connection->execute("DELETE FROM cache_files;");
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in clearCacheFilesTable: %s", error.what());
        return false;
    }
}

// Stamps the access time as a Julian day, the scale that getFilesNotAccessedInDays compares with
// and getMostRecentFiles sorts by.
bool MarkerDB::markFileAccessed(int64_t fileId)
{
    if (!m_connection || fileId < 0)
        return false;
    try {
        sqlite3x::Statement(*m_connection, "UPDATE files SET lastaccess=julianday('now') WHERE file_id=?")
            .bind(1, fileId)
            .run();
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in markFileAccessed: %s", error.what());
        return false;
    }
}
