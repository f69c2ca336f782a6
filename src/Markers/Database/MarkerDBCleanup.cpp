// Statistics and clean-up of the marker database.
#include "Markers/Database/MarkerDB.h"

#include "Core/Log/Logger.h"
#include "Markers/Database/ImmediateTransaction.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"

#include <string>

namespace {

// A file f is annotated when it has more than its description marker or a text that is
// not blank.
constexpr const char* Annotated
    = "( (SELECT COUNT(*) FROM markers mk WHERE mk.file_id = f.file_id) > 1   OR EXISTS (SELECT 1 FROM markers mk, "
      "marker_desc mdsc              WHERE mk.file_id = f.file_id AND mk.marker_id = mdsc.rowid AND "
      "TRIM(mdsc.description) <> '') )";

// Needs the files table under the alias f. It looks at the temporary table of this connection and
// at active_files, which lies in the shared file.
constexpr const char* NotInUse = "f.file_id NOT IN (SELECT file_id FROM temp.tmp_active_files) AND f.file_id NOT IN "
                                 "(SELECT file_id FROM active_files)";

int64_t count(sqlite3x::Connection& db, const std::string& sql)
{
    return sqlite3x::Statement(db, sql).queryInt64().value_or(0);
}

} // namespace

bool MarkerDB::getDatabaseStats(DatabaseStats& stats)
{
    stats = DatabaseStats();
    if (!m_connection)
        return false;
    try {
        sqlite3x::Connection& db = *m_connection;
        stats.fileCount = count(db, "SELECT COUNT(*) FROM files;");
        stats.markerCount = count(db, "SELECT COUNT(*) FROM markers;");
        stats.annotatedFileCount = count(db, std::string("SELECT COUNT(*) FROM files f WHERE ") + Annotated + ";");
        // 2000 pages of 4096 bytes give 8192000. Free pages are included, so space emptied by
        // deletions counts until it is given back, as vacuum() does.
        stats.databaseBytes = count(db, "PRAGMA page_count;") * count(db, "PRAGMA page_size;");
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getDatabaseStats: %s", error.what());
        return false;
    }
}

bool MarkerDB::getAllFilePaths(std::vector<FilePathEntry>& entries)
{
    entries.clear();
    if (!m_connection)
        return false;
    try {
        sqlite3x::Statement select(*m_connection,
            std::string("SELECT f.file_id, f.fullpath, ") + Annotated + " AS annotated FROM files f WHERE " + NotInUse
                + " ORDER BY f.lastaccess DESC");
        while (select.step())
            entries.push_back({ select.columnInt64(0), select.columnText(1), select.columnInt(2) != 0 });
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getAllFilePaths: %s", error.what());
        return false;
    }
}

// Lists files whose last access lies more than the given number of days back, latest first.
// fileIds is cleared before anything can fail, so no ids of an earlier call survive.
bool MarkerDB::getFilesNotAccessedInDays(int32_t days, bool skipAnnotated, std::vector<int64_t>& fileIds)
{
    fileIds.clear();
    if (!m_connection)
        return false;
    try {
        std::string sql = std::string("SELECT f.file_id FROM files f WHERE ") + NotInUse
            + " AND f.lastaccess < julianday('now', ?)";
        // The outer parentheses in Annotated make NOT cover both sides of its OR.
        if (skipAnnotated)
            sql += std::string(" AND NOT ") + Annotated;
        sql += " ORDER BY f.lastaccess DESC";
        sqlite3x::Statement select(*m_connection, sql);
        // 30 becomes the modifier "-30 days". A negative number gives "--5 days", which SQLite
        // turns into NULL, so no file matches.
        select.bind(1, "-" + std::to_string(days) + " days");
        while (select.step())
            fileIds.push_back(select.columnInt64(0));
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getFilesNotAccessedInDays: %s", error.what());
        return false;
    }
}

// Checks each id again, since a file may have been opened after it was listed, and skips those in
// use without failing. An error rolls back all deletions and returns 0.
int64_t MarkerDB::deleteFiles(const std::vector<int64_t>& fileIds)
{
    if (!m_connection)
        return 0;
    try {
        sqlite3x::Connection& db = *m_connection;
        // With the write lock held from the start, no other process can enter a file in
        // active_files between the check and the deletion.
        ImmediateTransaction transaction(db);
        sqlite3x::Statement inUse(db,
            "SELECT 1 FROM temp.tmp_active_files WHERE file_id=? UNION ALL SELECT 1 FROM active_files WHERE file_id=?");
        std::vector<int64_t> deleted;
        for (const int64_t id : fileIds) {
            inUse.reset();
            const bool used = inUse.bindAll(id, id).step();
            // The statement is reused for every id: it must be reset before new values are bound,
            // and must not stay on a row while records are deleted.
            inUse.reset();
            if (used)
                continue;
            deleteFileRecords(id);
            deleted.push_back(id);
        }
        transaction.commit();
        // Sent only after the commit, so listeners do not hear of deletions that were rolled back.
        for (const int64_t id : deleted)
            notifyMarkerChange(FileMarkerChange::Kind::FileRemoved, id, 0);
        return int64_t(deleted.size());
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in deleteFiles: %s", error.what());
        return 0;
    }
}

// Opens no transaction of its own; the caller must hold one, or a failure would leave part of the
// records deleted. Errors pass through to the caller.
void MarkerDB::deleteFileRecords(int64_t fileId)
{
    sqlite3x::Connection& db = *m_connection;
    sqlite3x::Statement(db, "DELETE FROM file_desc WHERE rowid=?").bind(1, fileId).run();
    // The markers rows are the only link from the file to these descriptions, so this has to run
    // before the files row is deleted.
    sqlite3x::Statement(db, "DELETE FROM marker_desc WHERE rowid IN (SELECT marker_id FROM markers WHERE file_id=?)")
        .bind(1, fileId)
        .run();
    sqlite3x::Statement(db, "DELETE FROM files WHERE file_id=?").bind(1, fileId).run();
}

void MarkerDB::vacuum()
{
    if (!m_connection)
        return;
    try {
        // SQLite refuses VACUUM inside an open transaction, so this must not be called from within
        // one.
        m_connection->execute("VACUUM;");
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in vacuum: %s", error.what());
    }
}
