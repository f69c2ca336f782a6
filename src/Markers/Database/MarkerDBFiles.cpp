// File records of the marker database.
#include "Markers/Database/MarkerDB.h"

#include "Core/Log/Logger.h"
#include "Engine/Documents/FileMarker.h"
#include "Markers/Database/FileStatus.h"
#include "Markers/Database/MarkerDBSchema.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"

// Finds the files row for a path, or creates it, and returns its file_id, or -1 if there is none
// to give. Errors from SQLite are not caught here: openFile turns them into a log line and -1,
// while updateFileInfo abandons its transaction. The connection is used untested, so callers check
// it first.
int64_t MarkerDB::openFileChecked(const FileStatus& file, int32_t samplingRate, int64_t numFrames, std::string* xml,
    bool refresh, bool requireExisting)
{
    sqlite3x::Connection& db = *m_connection;
    const char* const selectSql = "SELECT file_id, xml, size, lastchange FROM files WHERE fullpath = ?";
    int64_t fileId = -1;
    int64_t storedSize = 0;
    int64_t storedTime = 0;
    {
        // The inner scope ends the select before the writes below touch the same table.
        sqlite3x::Statement select(db, selectSql);
        select.bind(1, file.path);
        if (select.step()) {
            fileId = select.columnInt64(0);
            if (xml)
                *xml = select.columnText(1);
            storedSize = select.columnInt64(2);
            storedTime = select.columnInt64(3);
        }
    }
    // With requireExisting, a file that is gone gives -1 even if it has a row; xml may already be
    // filled by then.
    if (requireExisting && !file.exists)
        return -1;
    if (file.fileName.empty())
        return -1;
    if (fileId < 0) {
        sqlite3x::Statement(db,
            "INSERT INTO files (fullpath, filename, size, lastchange, lastaccess, samplingrate, numframes) "
            "VALUES(?,?,?,?, julianday('now'), ?, ?)")
            .bindAll(file.path, file.fileName, file.size, file.lastChange, samplingRate, numFrames)
            .run();
        // No insert came between, so last_insert_rowid() is still that of the files row. The path
        // text thus gets the rowid that searchMarkers compares with f.file_id.
        sqlite3x::Statement(db, "INSERT INTO file_desc (rowid, fullpath) VALUES ( last_insert_rowid(), ? );")
            .bind(1, file.path)
            .run();
        fileId = sqlite3x::Statement(db, selectSql).bind(1, file.path).queryInt64().value_or(-1);
        // A new file starts with one marker over its whole length: 48000 frames give the range 0
        // to 48000. updateFileInfo later recognises it by this colour.
        sqlite3x::Statement(db,
            "INSERT INTO markers (file_id, startFrame, endFrame, color) SELECT f.file_id, 0, f.numframes, ? "
            "FROM files f  WHERE f.file_id = ? ")
            .bindAll(static_cast<int>(FileMarker::DescriptionColor), fileId)
            .run();
        // Marker reads use an inner join with marker_desc, so without this empty text the new
        // marker would not be listed.
        db.execute("INSERT INTO marker_desc (rowid, description) VALUES ( last_insert_rowid(), '' );");
        return fileId;
    }
    if (refresh) {
        sqlite3x::Statement(db,
            "UPDATE files SET size=?, lastchange=?, lastaccess=julianday('now'), numframes=? WHERE file_id=?")
            .bindAll(file.size, file.lastChange, numFrames, fileId)
            .run();
        sqlite3x::Statement(db, MarkerDBSchema::FitDescriptionMarkers).bindAll(numFrames, fileId).run();
        // The comparison needs the values read at the start, because the row already holds the new
        // ones.
        if (file.size != storedSize || file.lastChange != storedTime) {
            sqlite3x::Statement(db, MarkerDBSchema::ResetCacheSizes).bind(1, fileId).run();
        }
        return fileId;
    }
    // Size and time stay as stored, so a later refresh can still notice that the file changed.
    sqlite3x::Statement(db, "UPDATE files SET lastaccess=julianday('now') WHERE file_id=?").bind(1, fileId).run();
    return fileId;
}

int64_t MarkerDB::openFile(const char* path, int32_t samplingRate, int64_t numFrames, std::string* xml, bool refresh)
{
    if (!m_connection)
        return -1;
    const FileStatus file = FileStatus::of(path ? path : "");
    try {
        return openFileChecked(file, samplingRate, numFrames, xml, refresh, true);
    } catch (const std::exception& error) {
        Logger::logf(1, "Error opening file %s: %s", file.path.c_str(), error.what());
        return -1;
    }
}

// Only looks up: an unknown path gives -1 and no row is created, unlike openFile.
int64_t MarkerDB::getFileID(const char* path)
{
    if (!m_connection)
        return -1;
    try {
        return sqlite3x::Statement(*m_connection, "SELECT file_id FROM files WHERE fullpath = ?")
            .bind(1, FileStatus::normalizedPath(path ? path : ""))
            .queryInt64()
            .value_or(-1);
    } catch (const std::exception& error) {
        Logger::logf(1, "Error getting fileID %s: %s", path ? path : "", error.what());
        return -1;
    }
}

std::string MarkerDB::readFileView(int64_t fileId)
{
    // Also turns away the -1 that a failed openFile returns.
    if (!m_connection || fileId < 1)
        return {};
    try {
        sqlite3x::Statement select(*m_connection, "SELECT view FROM files WHERE file_id = ?");
        select.bind(1, fileId);
        // A missing row, a NULL view and an error all end in the same empty string.
        if (select.step() && !select.isNull(0))
            return select.columnText(0);
    } catch (const std::exception& error) {
        Logger::logf(1, "Error reading the view of file %lli: %s", static_cast<long long>(fileId), error.what());
    }
    return {};
}

bool MarkerDB::writeFileView(int64_t fileId, const std::string& view)
{
    if (!m_connection || fileId < 1)
        return false;
    try {
        sqlite3x::Statement(*m_connection, "UPDATE files SET view=? WHERE file_id=?").bindAll(view, fileId).run();
        // True means that the statement ran; an id without a row updates nothing and still gets
        // here.
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error writing the view of file %lli: %s", static_cast<long long>(fileId), error.what());
        return false;
    }
}
