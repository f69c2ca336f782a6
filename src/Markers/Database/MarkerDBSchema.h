/*
 * Holds the SQL text that creates, converts and repairs the marker database, plus two probes of
 * the existing schema. The files table is the root: markers and cache_files refer to it with
 * cascading deletes, while app_instances owns the sessions and these own the app_files. The
 * full-text tables have no foreign keys and are tied to their owners by rowid alone, equal to
 * marker_id or file_id, so a cascade doesn't reach them. Cascades work only on a connection with
 * foreign key enforcement switched on. Several strings hold more than one statement and must be
 * run to their end, since preparing one compiles just its first statement.
 */
#pragma once

namespace sqlite3x {
class Connection;
}

// The statements that create and upgrade the marker database's schema.
namespace MarkerDBSchema {

// A macro, so that it can be pasted into the neighbouring string literals; it is undefined again
// below to stay inside this header. Trigram indexing finds text in the middle of words, but a
// MATCH term of fewer than three characters finds nothing. Case and diacritics are ignored.
#define TSV_TRIGRAM_OPTION "tokenize='trigram case_sensitive 0 remove_diacritics 1'"

// The primary key holds one value per key text.
inline constexpr const char* CreateMeta = "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER);";

// file_id is an alias of SQLite's rowid, the number by which file_desc rows are matched. The
// unique fullpath gives a path one row.
inline constexpr const char* CreateFiles
    = "CREATE TABLE IF NOT EXISTS files (file_id INTEGER PRIMARY KEY, fullpath TEXT UNIQUE, filename TEXT, "
      "size INTEGER, lastchange INTEGER, lastaccess DATETIME, samplingrate INTEGER, numframes INTEGER, xml TEXT);"
      "CREATE UNIQUE INDEX IF NOT EXISTS full_path_index ON files (fullpath);"
      "CREATE INDEX IF NOT EXISTS lastaccess_index ON files (lastaccess);";

// The color -2 marks the marker that spans the whole file. The index serves both reading a file's
// markers and the cascade from files, which would otherwise scan the table.
inline constexpr const char* CreateMarkers
    = "CREATE TABLE IF NOT EXISTS markers (marker_id INTEGER PRIMARY KEY, file_id INTEGER, startFrame INTEGER, "
      "endFrame INTEGER, color INTEGER, rtfContent BLOB, xml TEXT, "
      "FOREIGN KEY(file_id) REFERENCES files(file_id) ON DELETE CASCADE);"
      "CREATE INDEX IF NOT EXISTS fileID_index ON markers (file_id);";

// Has no IF NOT EXISTS, so running it where the table already exists is an error. The rowid of a
// row is its marker_id.
inline constexpr const char* CreateMarkerDesc
    = "CREATE VIRTUAL TABLE marker_desc USING fts5(description, " TSV_TRIGRAM_OPTION ");";

// As above, creating it twice is an error; here the rowid is the file_id.
inline constexpr const char* CreateFileDesc
    = "CREATE VIRTUAL TABLE file_desc USING fts5(fullpath, " TSV_TRIGRAM_OPTION ");";

// Version 3 to 4: the full-text tables become FTS4, keeping their rows.
inline constexpr const char* ConvertToFts4
    = "CREATE TEMP TABLE tmp_marker_desc_copy (marker_id INTEGER PRIMARY KEY, description TEXT);"
      "CREATE TEMP TABLE tmp_file_desc_copy (file_id INTEGER PRIMARY KEY, fullpath TEXT);"
      "INSERT INTO temp.tmp_marker_desc_copy (marker_id, description) SELECT rowid, description FROM marker_desc;"
      "DROP TABLE marker_desc;"
      "CREATE VIRTUAL TABLE marker_desc USING fts4(description TEXT);"
      "INSERT INTO marker_desc (rowid, description) SELECT marker_id, description FROM temp.tmp_marker_desc_copy;"
      "DROP TABLE temp.tmp_marker_desc_copy;"
      "INSERT INTO temp.tmp_file_desc_copy (file_id, fullpath) SELECT rowid, fullpath FROM file_desc;"
      "DROP TABLE file_desc;"
      "CREATE VIRTUAL TABLE file_desc USING fts4(fullpath TEXT);"
      "INSERT INTO file_desc (rowid, fullpath) SELECT file_id, fullpath FROM temp.tmp_file_desc_copy;"
      "DROP TABLE temp.tmp_file_desc_copy;";

// Children go before their parents: with foreign keys enforced, dropping a table first deletes its
// rows, which would set off cascades into tables that are still there.
inline constexpr const char* DropInstanceTables
    = "DROP TABLE IF EXISTS app_files; DROP TABLE IF EXISTS app_sessions; DROP TABLE IF EXISTS app_instances;";

// Temporary tables belong to one connection and vanish when it closes. The index takes its schema
// prefix on its own name, because SQLite accepts none on the table after ON. Deleting a
// tmp_active_files row removes its tmp_markers rows, but their full-text rows must be deleted
// separately.
inline constexpr const char* CreateTemporaryTables
    = "CREATE TEMP TABLE IF NOT EXISTS tmp_active_files (file_id INTEGER PRIMARY KEY, lastaccess DATETIME);"
      "CREATE TEMP TABLE IF NOT EXISTS tmp_markers (marker_id INTEGER PRIMARY KEY, file_id INTEGER, "
      "startFrame INTEGER, endFrame INTEGER, "
      "FOREIGN KEY(file_id) REFERENCES tmp_active_files(file_id) ON DELETE CASCADE);"
      "CREATE INDEX IF NOT EXISTS temp.tmp_fileID_index ON tmp_markers (file_id);"
      "CREATE VIRTUAL TABLE IF NOT EXISTS temp.tmp_marker_desc USING fts5(description, " TSV_TRIGRAM_OPTION ");"
      "CREATE VIRTUAL TABLE IF NOT EXISTS temp.tmp_file_desc USING fts5(fullpath, " TSV_TRIGRAM_OPTION ");";

// AUTOINCREMENT keeps a process_id from being given out again after its row is deleted, so an old
// number can't come to mean a new instance. Deleting instance 7 removes its sessions, through
// these their app_files, and its active_files rows. The double key of active_files lets two
// processes have the same file open, with one row for each pair.
inline constexpr const char* CreateInstanceTables
    = "CREATE TABLE IF NOT EXISTS app_instances (process_id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "createtime DATETIME NOT NULL DEFAULT (julianday('now')));"
      "CREATE TABLE IF NOT EXISTS app_sessions (session_id INTEGER PRIMARY KEY, process_id INTEGER NOT NULL, "
      "loadedfilenum INTEGER, recordedfilenum INTEGER, recordedfilesize INTEGER, is_modified INTEGER, "
      "fullpath TEXT, xml TEXT, restore_attempts INTEGER NOT NULL DEFAULT 0, "
      "FOREIGN KEY(process_id) REFERENCES app_instances(process_id) ON DELETE CASCADE);"
      "CREATE TABLE IF NOT EXISTS app_files (file_id INTEGER PRIMARY KEY, session_id INTEGER NOT NULL, "
      "filenumber INTEGER NOT NULL, writeable INTEGER NOT NULL, is_temp INTEGER NOT NULL, fullpath TEXT NOT NULL, "
      "FOREIGN KEY(session_id) REFERENCES app_sessions(session_id) ON DELETE CASCADE);"
      "CREATE INDEX IF NOT EXISTS app_sessions_index ON app_sessions (process_id);"
      "CREATE INDEX IF NOT EXISTS app_files_index ON app_files (session_id);"
      "CREATE TABLE IF NOT EXISTS active_files (file_id INTEGER NOT NULL, process_id INTEGER NOT NULL, "
      "PRIMARY KEY (file_id, process_id), "
      "FOREIGN KEY(file_id) REFERENCES files(file_id) ON DELETE CASCADE, "
      "FOREIGN KEY(process_id) REFERENCES app_instances(process_id) ON DELETE CASCADE);";

// At most one row per file. The sizes start at 0, which is also what ResetCacheSizes writes back
// while it leaves the names in place. A cascade deletes the row, not the cache files it names.
inline constexpr const char* CreateCacheFiles
    = "CREATE TABLE IF NOT EXISTS cache_files (cache_id INTEGER PRIMARY KEY, file_id INTEGER NOT NULL UNIQUE, "
      "uncompressed_file TEXT, uncompressed_size INTEGER NOT NULL DEFAULT 0, "
      "peak_file TEXT, peak_size INTEGER NOT NULL DEFAULT 0, "
      "pitch_file TEXT, pitch_size INTEGER NOT NULL DEFAULT 0, "
      "resampled_file TEXT, resampled_size INTEGER NOT NULL DEFAULT 0, "
      "FOREIGN KEY(file_id) REFERENCES files(file_id) ON DELETE CASCADE);";

// Versions up to 10: the full-text tables become FTS5 with the trigram tokenizer.
inline constexpr const char* RebuildFts5
    = "CREATE TEMP TABLE tmp_marker_desc_copy (marker_id INTEGER PRIMARY KEY, description TEXT);"
      "INSERT INTO temp.tmp_marker_desc_copy (marker_id, description) SELECT rowid, description FROM marker_desc;"
      "DROP TABLE marker_desc;"
      "CREATE VIRTUAL TABLE marker_desc USING fts5(description, " TSV_TRIGRAM_OPTION ");"
      "INSERT INTO marker_desc (rowid, description) SELECT marker_id, description FROM temp.tmp_marker_desc_copy;"
      "DROP TABLE temp.tmp_marker_desc_copy;"
      "DROP TABLE file_desc;"
      "CREATE VIRTUAL TABLE file_desc USING fts5(fullpath, " TSV_TRIGRAM_OPTION ");"
      "INSERT INTO file_desc (rowid, fullpath) SELECT file_id, fullpath FROM files;";

// Every file has a path row and at least one marker; every marker has a text row. The full-text
// tables are read through their content tables: a lookup by rowid through the FTS5 module costs
// several times a plain B-tree lookup, and this runs on every open over every file.
inline constexpr const char* RepairInvariants
    = "INSERT INTO file_desc (rowid, fullpath) SELECT file_id, fullpath FROM files "
      "WHERE file_id IN (SELECT file_id FROM files EXCEPT SELECT id FROM file_desc_content);"
      "INSERT INTO markers (file_id, startFrame, endFrame, color) SELECT file_id, 0, numframes, -2 FROM files "
      "WHERE file_id IN (SELECT file_id FROM files EXCEPT SELECT file_id FROM markers);"
      "INSERT INTO marker_desc (rowid, description) SELECT marker_id, '' FROM "
      "(SELECT marker_id FROM markers EXCEPT SELECT id FROM marker_desc_content);";

#undef TSV_TRIGRAM_OPTION

// Sees the main database only, as SQLite lists temporary tables elsewhere. The name must match in
// case.
bool hasObject(sqlite3x::Connection& db, const char* name);
bool hasColumn(sqlite3x::Connection& db, const char* table, const char* column);

// The whole-file markers of a file span its new length.
inline constexpr const char* FitDescriptionMarkers
    = "UPDATE markers SET startFrame=0, endFrame=? WHERE file_id=? AND color=-2";

// A source whose size or change time moved: its cache files are made anew.
inline constexpr const char* ResetCacheSizes
    = "UPDATE cache_files SET uncompressed_size=0, peak_size=0, pitch_size=0, resampled_size=0  WHERE file_id=?";

} // namespace MarkerDBSchema
