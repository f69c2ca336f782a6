// Marker rows, unsaved documents and the full-text search of the marker database.
#include "Markers/Database/MarkerDB.h"

#include "Core/Files/IOException.h"
#include "Core/Log/Logger.h"
#include "Markers/Database/FileStatus.h"
#include "Markers/Database/ImmediateTransaction.h"
#include "Markers/Lists/FileMarkerData.h"
#include "Markers/Search/MarkerSearchQuery.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Platform/Sqlite3x/Transaction.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace {

// readMarkerRows reads these ten columns by position, 0 to 9, so a change in their order must be
// made there too. The joins are inner joins: a marker without a marker_desc row does not appear.
constexpr const char* MarkerRowColumns
    = "SELECT f.file_id, f.fullpath, f.filename, m.marker_id, m.startFrame, m.endFrame, md.description, m.color, "
      "f.samplingrate, f.numframes FROM files f JOIN markers m ON m.file_id = f.file_id "
      "JOIN marker_desc md ON md.rowid = m.marker_id ";
// At the same start the longer range comes first, so 0 to 1000 precedes 0 to 200; the marker id
// settles ties. The limit caps each query at 250 rows and must stay at the end, so further sort
// keys can only go in front.
constexpr const char* MarkerOrder = "m.startFrame, m.endFrame DESC, m.marker_id LIMIT 250";
// Leaves out the files activated on this connection; temp tables are private to the connection
// that made them.
constexpr const char* NotOpenHere = "f.file_id NOT IN (SELECT file_id FROM temp.tmp_active_files)";

// The text and path conditions of a search; "?" is the expression or the pattern.
struct SearchConditions {
    // Tests the marker's description and selects by marker id.
    std::string texts;
    // Tests the file's full path and selects by file id.
    std::string paths;
};

// Builds the same pair of conditions for the temporary and the stored tables. Each holds exactly
// one parameter, which the callers count on when they bind the search text. The table and column
// names become part of the SQL, so they must be fixed names and not user input.
SearchConditions conditions(bool like, const char* markerDesc, const char* fileDesc, const char* markerColumn,
    const char* fileColumn)
{
    // The SQL receives a single backslash as the escape character, so the pattern can hold a
    // literal percent sign or underscore.
    const std::string test = like ? " LIKE ? ESCAPE '\\'" : " MATCH ?";
    return { std::string(markerColumn) + " IN (SELECT rowid FROM " + markerDesc + " WHERE description" + test + ")",
        std::string(fileColumn) + " IN (SELECT rowid FROM " + fileDesc + " WHERE fullpath" + test + ")" };
}

std::string scoped(const SearchConditions& condition, uint32_t scope)
{
    if (scope == MarkerDB::SearchTexts)
        return condition.texts;
    if (scope == MarkerDB::SearchPaths)
        return condition.paths;
    // The parentheses matter: searchMarkers puts NotOpenHere and AND in front. AND binds tighter
    // than OR, so without them a path match would also bring in open files.
    return "(" + condition.texts + " OR " + condition.paths + ")";
}

} // namespace

// Marks a file as open in three places: the temporary list of active files, the shared
// active_files table and the temporary path index. It opens no transaction of its own;
// updateFileInfo calls it within one.
void MarkerDB::activateFileIn(int64_t fileId)
{
    sqlite3x::Connection& db = *m_connection;
    try {
        // Activating again renews the time, which puts the file first among the open results of
        // searchMarkers.
        sqlite3x::Statement(db, "REPLACE INTO temp.tmp_active_files VALUES (?,julianday('now'));")
            .bind(1, fileId)
            .run();
        // The shared table takes only ids from 1 up, and only while this process has a registered
        // instance.
        if (fileId >= 1 && m_processId > 0) {
            // Selecting from both tables inserts a row only if the file and the instance exist; OR
            // IGNORE accepts a repeated activation.
            sqlite3x::Statement(db,
                "INSERT OR IGNORE INTO active_files (file_id, process_id) SELECT f.file_id, i.process_id FROM files f, "
                "app_instances i WHERE f.file_id=? AND i.process_id=?;")
                .bindAll(fileId, m_processId)
                .run();
        }
        // An entry already there is kept, so a path set by updateTempFilePath survives a later
        // activation.
        if (!sqlite3x::Statement(db, "SELECT rowid FROM temp.tmp_file_desc fd WHERE fd.rowid=?").bind(1, fileId).step()) {
            sqlite3x::Statement(db,
                "INSERT INTO temp.tmp_file_desc (rowid, fullpath) SELECT fd.rowid, fd.fullpath FROM file_desc fd "
                "WHERE fd.rowid = ?")
                .bind(1, fileId)
                .run();
        }
    } catch (const std::exception& error) {
        Logger::logf(1, "Error activating file: %s", error.what());
        // Passed on so that the caller does not commit a half-done activation.
        throw;
    }
}

// Takes back what activateFileIn set up, along with the texts of the temporary markers. Errors go
// to the caller, which holds the transaction.
void MarkerDB::deactivateFileIn(int64_t fileId)
{
    sqlite3x::Connection& db = *m_connection;
    sqlite3x::Statement(db, "DELETE FROM temp.tmp_file_desc WHERE rowid=?").bind(1, fileId).run();
    // The texts are found through temp.tmp_markers, so they must go while the markers are still
    // there. The markers refer to the activation row, which is deleted next.
    sqlite3x::Statement(db,
        "DELETE FROM temp.tmp_marker_desc WHERE rowid IN (SELECT marker_id FROM temp.tmp_markers WHERE file_id=?)")
        .bind(1, fileId)
        .run();
    sqlite3x::Statement(db, "DELETE FROM temp.tmp_active_files WHERE rowid=?").bind(1, fileId).run();
    // Removes only this process's entry; other instances may still have the file open.
    if (m_processId > 0) {
        sqlite3x::Statement(db, "DELETE FROM active_files WHERE file_id=? AND process_id=?")
            .bindAll(fileId, m_processId)
            .run();
    }
}

// Makes the stored markers of a file equal to the list: rows that the list no longer holds are
// deleted, then each marker is written. Temporary saving keeps the ids as they are, while
// permanent saving gives new markers a row id and writes it back into the list. Callers wrap it in
// a transaction, because a stop halfway would leave the two out of step.
void MarkerDB::saveMarkerList(int64_t fileId, FileMarkerData& list, bool temporary)
{
    sqlite3x::Connection& db = *m_connection;
    const std::string markers = temporary ? "temp.tmp_markers" : "markers";
    const std::string texts = temporary ? "temp.tmp_marker_desc" : "marker_desc";

    std::vector<int64_t> listed;
    for (const FileMarker& marker : list.markers)
        listed.push_back(marker.id);
    // binary_search below needs sorted ids; sorting this copy leaves the order of the markers
    // alone.
    std::sort(listed.begin(), listed.end());
    // Collected first and deleted after the select has ended. With 4, 7 and 9 stored and 4, 9 and
    // -2 listed, only 7 is stale.
    std::vector<int64_t> stale;
    {
        sqlite3x::Statement stored(db, "SELECT marker_id FROM " + markers + " m WHERE m.file_id=? ORDER BY marker_id");
        stored.bind(1, fileId);
        while (stored.step()) {
            const int64_t id = stored.columnInt64(0);
            if (!std::binary_search(listed.begin(), listed.end(), id))
                stale.push_back(id);
        }
    }
    sqlite3x::Statement deleteText(db, "DELETE FROM " + texts + " WHERE rowid=?");
    sqlite3x::Statement deleteMarker(db, "DELETE FROM " + markers + " WHERE rowid=?");
    for (const int64_t id : stale) {
        // SQLite refuses new values on a statement that has run until it is reset.
        deleteText.reset();
        deleteText.bind(1, id).run();
        deleteMarker.reset();
        deleteMarker.bind(1, id).run();
    }

    for (FileMarker& marker : list.markers) {
        if (temporary) {
            // The colour is not stored here, since searchMarkers takes open markers from the list
            // in memory and needs only their ids from these tables.
            sqlite3x::Statement(db,
                "REPLACE INTO temp.tmp_markers (file_id, marker_id, startFrame, endFrame) VALUES (?,?,?,?);")
                .bindAll(fileId, marker.id, marker.range.start, marker.range.end)
                .run();
            // Without this delete, the insert would meet the text row left by the previous save.
            sqlite3x::Statement(db, "DELETE FROM temp.tmp_marker_desc WHERE rowid=?; ").bind(1, marker.id).run();
            sqlite3x::Statement(db, "INSERT INTO temp.tmp_marker_desc (rowid, description) VALUES ( ?, ? );")
                .bindAll(marker.id, marker.text)
                .run();
            continue;
        }
        if (marker.id >= 0) {
            // A marker of another file is a copy; one that no row holds (removed meanwhile,
            // or never stored) would be lost by an update: both are stored as new markers.
            const auto owner
                = sqlite3x::Statement(db, "SELECT file_id FROM markers WHERE marker_id=?").bind(1, marker.id).queryInt64();
            // The temporary id sends the marker to the insert branch below. Marker 12 of file 3,
            // pasted into file 5, has owner 3, so it gets a row of its own and file 3 keeps marker
            // 12.
            if (!owner || *owner != fileId)
                list.setMarkerIds(marker, nextTempId(), fileId);
        }
        const int32_t color = static_cast<int32_t>(marker.color);
        // Tested again because the step above may have replaced the id.
        if (marker.id >= 0) {
            sqlite3x::Statement(db, "UPDATE markers SET startFrame=?, endFrame=?, color=? WHERE rowid=?")
                .bindAll(marker.range.start, marker.range.end, color, marker.id)
                .run();
            // The update would silently change nothing if the text row were missing, so that case
            // inserts one.
            if (sqlite3x::Statement(db, "SELECT rowid FROM marker_desc m WHERE m.rowid=?").bind(1, marker.id).step()) {
                sqlite3x::Statement(db, "UPDATE marker_desc SET description=? WHERE rowid=?")
                    .bindAll(marker.text, marker.id)
                    .run();
            } else {
                sqlite3x::Statement(db, "INSERT INTO marker_desc (description, rowid) VALUES (?,?)")
                    .bindAll(marker.text, marker.id)
                    .run();
            }
            continue;
        }
        sqlite3x::Statement(db, "INSERT INTO markers (file_id, startFrame, endFrame, color) VALUES (?,?,?,?);")
            .bindAll(fileId, marker.range.start, marker.range.end, color)
            .run();
        // Must directly follow the marker insert: last_insert_rowid() ties the text to its marker.
        sqlite3x::Statement(db, "INSERT INTO marker_desc (rowid, description) VALUES ( last_insert_rowid(), ? );")
            .bind(1, marker.text)
            .run();
        const int64_t realId = sqlite3x::Statement(db, "SELECT last_insert_rowid();").queryInt64().value_or(0);
        // Has to come before setMarkerIds, while marker.id still holds the temporary id that is
        // being replaced.
        list.setRealId(marker.id, realId);
        list.setMarkerIds(marker, realId, fileId);
    }
}

// Saves a document's record and markers in one transaction. The row is found by path, so fileId
// may come back changed, for instance after saving under another name. If anything fails, fileId
// keeps its value and no notification is sent.
void MarkerDB::updateFileInfo(int64_t& fileId, const char* path, int32_t samplingRate, int64_t numFrames,
    const std::string& xml, FileMarkerData& markers)
{
    if (!m_connection)
        return;
    try {
        ImmediateTransaction transaction(*m_connection);
        // The stored xml is not asked for, as it is overwritten below. Since the file must exist,
        // this has to run after it was written to disk.
        const int64_t id = openFileChecked(FileStatus::of(path ? path : ""), samplingRate, numFrames, nullptr, true,
            true);
        // Throwing skips the commit and reaches the same log line as a database error.
        if (id <= 0)
            throw IOException("Error updating file info");
        // If the document was held under id 5 and the path belongs to row 12, 5 is released before
        // 12 is activated.
        if (fileId != id)
            deactivateFileIn(fileId);
        activateFileIn(id);
        sqlite3x::Statement(*m_connection, "UPDATE files SET numframes=?, xml=?  WHERE file_id=?")
            .bindAll(numFrames, xml, id)
            .run();
        // The whole-file marker spans the file: a list read before an edit holds the former length.
        const FrameRange wholeFile(0, static_cast<int32_t>(std::clamp<int64_t>(numFrames, 0, INT32_MAX)));
        // Must come before saveMarkerList, so that the corrected ranges are the ones stored. The
        // clamp keeps the length within 32 bits: 3,000,000,000 frames become 2,147,483,647.
        for (FileMarker& marker : markers.markers) {
            if (marker.color == FileMarker::DescriptionColor)
                marker.setRange(wholeFile);
        }
        saveMarkerList(id, markers, false);
        transaction.commit();
        // Handed to the caller only after the commit, so a failed save does not leave it with a
        // new id.
        fileId = id;
        markers.unchanged = true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error updating fileinfo: %s", error.what());
        return;
    }
    // Sent after the commit, so a listener that queries the database finds the saved rows.
    notifyMarkerChange(FileMarkerChange::Kind::ListSaved, fileId, 0);
}

// Puts the markers of an unsaved document into the temporary tables, where searchMarkers finds
// them; the stored rows stay as they were. Unlike updateFileInfo it does not set the unchanged
// flag, because nothing has been saved for good.
void MarkerDB::saveTempMarkers(int64_t fileId, FileMarkerData& markers)
{
    if (!m_connection)
        return;
    try {
        // A plain begin is deferred in SQLite. As the writes here go only to temporary tables, the
        // main database needs no write lock.
        sqlite3x::Transaction transaction(*m_connection, "begin");
        // The temporary markers refer to their file's activation row.
        sqlite3x::Statement(*m_connection, "INSERT OR IGNORE INTO temp.tmp_active_files VALUES (?,julianday('now'));")
            .bind(1, fileId)
            .run();
        saveMarkerList(fileId, markers, true);
        transaction.commit();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error saving temp markers: %s", error.what());
        return;
    }
    notifyMarkerChange(FileMarkerChange::Kind::ListSaved, fileId, 0);
}

// Shared reader for the file, recent and search lists. It appends to the given data without
// clearing it and lets errors through to its callers. A fileId of 0 means that the condition has
// no file parameter; otherwise that parameter must be the first one.
int MarkerDB::readMarkerRows(const std::string& where, const std::string& order, const std::string* argument,
    int64_t fileId, FileMarkerData& markers)
{
    sqlite3x::Statement select(*m_connection, std::string(MarkerRowColumns) + "WHERE " + where + " ORDER BY " + order);
    // SQLite counts parameters from 1, hence the increment before each use. A search in texts and
    // paths has two parameters, and both get the same text.
    int index = 0;
    if (fileId != 0)
        select.bind(++index, fileId);
    // The search text fills every parameter after the file id.
    while (argument && index < select.parameterCount())
        select.bind(++index, *argument);
    int rows = 0;
    while (select.step()) {
        const int64_t rowFile = select.columnInt64(0);
        // Made once per file. Entries that searchMarkers copied from the open documents are kept,
        // not replaced by stored values.
        if (!markers.fileInfos.count(rowFile)) {
            markers.fileInfos[rowFile] = MarkerFileInfo::make(select.columnText(1), select.columnText(2),
                select.columnInt(8), select.columnInt(9));
        }
        markers.addFromDatabase(rowFile, select.columnInt64(3), FrameRange(select.columnInt(4), select.columnInt(5)),
            select.columnText(6), static_cast<uint32_t>(select.columnInt(7)));
        ++rows;
    }
    return rows;
}

// The list is cleared before anything can fail, so a missing connection leaves it empty instead of
// showing the previous file.
int MarkerDB::getMarkersOfFile(int64_t fileId, FileMarkerData& markers)
{
    markers.clear();
    if (!m_connection)
        return 0;
    try {
        const int rows = readMarkerRows("f.file_id = ?", MarkerOrder, nullptr, fileId, markers);
        // The list now mirrors the stored rows, so there is nothing to save yet.
        markers.unchanged = true;
        return rows;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error getting markers: %s", error.what());
        return 0;
    }
}

// Lists stored markers of files that are not open, latest access first. With clearFirst false the
// rows are added to the list and the result counts both: 10 held and 5 added give 15.
int MarkerDB::getRecentMarkers(FileMarkerData& markers, bool clearFirst)
{
    if (clearFirst)
        markers.clear();
    if (!m_connection)
        return 0;
    try {
        readMarkerRows(NotOpenHere, std::string("f.lastaccess DESC, ") + MarkerOrder, nullptr, 0, markers);
        return static_cast<int>(markers.markers.size());
    } catch (const std::exception& error) {
        Logger::logf(1, "Error getting markers: %s", error.what());
        return 0;
    }
}

// Searches in two passes: open documents through the temporary tables, then stored files through
// the main ones. Open markers therefore come first and show their unsaved state. An error returns
// 0, though result may already hold the matches found before it.
int MarkerDB::searchMarkers(const FileMarkerData& openMarkers, FileMarkerData& result, const std::string& text,
    uint32_t flags, int64_t fileId)
{
    result.clear();
    result.fileInfos = openMarkers.fileInfos;
    if (!m_connection)
        return 0;
    // The low two bits choose texts, paths or both. With neither there is nothing to compare, and
    // the result holds only the file infos.
    const uint32_t scope = flags & 3u;
    if (scope == 0)
        return 0;
    try {
        // Points into openMarkers, which is const and outlives the search, so matches are copied
        // only when found.
        std::unordered_map<int64_t, const FileMarker*> openById;
        for (const FileMarker& marker : openMarkers.markers)
            openById.emplace(marker.id, &marker);

        // Words of three or more characters search the full-text index; shorter texts,
        // and texts of operator words only, are looked for as they stand.
        const std::optional<std::string> expression = MarkerSearchQuery::matchExpression(text);
        // No expression means that the text does not suit the index, so both passes switch to LIKE
        // together.
        const bool like = !expression;
        const std::string argument = like ? MarkerSearchQuery::likePattern(text) : *expression;

        const SearchConditions open
            = conditions(like, "temp.tmp_marker_desc", "temp.tmp_file_desc", "tm.marker_id", "tm.file_id");
        sqlite3x::Statement openSearch(*m_connection,
            "SELECT tm.marker_id FROM temp.tmp_markers tm JOIN temp.tmp_active_files af ON af.file_id = tm.file_id "
            "WHERE "
                + scoped(open, scope)
                + " ORDER BY af.lastaccess DESC, tm.startFrame, tm.endFrame DESC, tm.marker_id LIMIT 250");
        // One parameter for a single scope, two for both; each takes the same text.
        for (int i = 1; i <= openSearch.parameterCount(); ++i)
            openSearch.bind(i, argument);
        while (openSearch.step()) {
            // The temporary tables date from the last saveTempMarkers, so they may name a marker
            // that the list no longer holds. Such a match is dropped.
            const auto found = openById.find(openSearch.columnInt64(0));
            if (found == openById.end())
                continue;
            if ((flags & SearchOneOpenFile) && found->second->fileId != fileId)
                continue;
            result.markers.push_back(*found->second);
        }

        // Either flag for open files ends the search here. NotOpenHere keeps a file that is both
        // open and stored from being listed twice. Each pass has its own limit, so up to 500
        // markers can come back.
        if (!(flags & (SearchOneOpenFile | SearchOpenFiles))) {
            const SearchConditions stored = conditions(like, "marker_desc", "file_desc", "m.marker_id", "f.file_id");
            readMarkerRows(std::string(NotOpenHere) + " AND " + scoped(stored, scope),
                std::string("f.lastaccess DESC, ") + MarkerOrder, &argument, 0, result);
        }
        return static_cast<int>(result.markers.size());
    } catch (const std::exception& error) {
        Logger::logf(1, "Error searching markers: %s", error.what());
        return 0;
    }
}

void MarkerDB::deleteMarker(int64_t markerId)
{
    if (!m_connection)
        return;
    try {
        ImmediateTransaction transaction(*m_connection);
        sqlite3x::Statement(*m_connection, "DELETE FROM marker_desc WHERE rowid=?").bind(1, markerId).run();
        sqlite3x::Statement(*m_connection, "DELETE FROM markers WHERE rowid=?").bind(1, markerId).run();
        // changes() reports only the latest statement, so it has to be read right after the
        // markers delete. With the two deletes swapped it would count text rows instead.
        const bool deleted = m_connection->changes() > 0;
        transaction.commit();
        // An id that no row holds changes nothing, so listeners are not told.
        if (!deleted)
            return;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error deleting marker: %s", error.what());
        return;
    }
    // The file id is 0 because the marker's file is not looked up; listeners go by the marker id.
    notifyMarkerChange(FileMarkerChange::Kind::Removed, 0, markerId);
}

// Moves a file's record to a new path while its id, and with it its markers, stays the same.
void MarkerDB::changeFilePath(int64_t fileId, const char* newPath)
{
    if (!m_connection)
        return;
    const FileStatus file = FileStatus::of(newPath ? newPath : "");
    try {
        sqlite3x::Connection& db = *m_connection;
        ImmediateTransaction transaction(db);
        // A path that already has a row is left alone, without a log entry; this includes the
        // file's own current path.
        if (sqlite3x::Statement(db, "SELECT file_id FROM files WHERE fullpath = ?").bind(1, file.path).step()) {
            transaction.rollback();
            return;
        }
        sqlite3x::Statement(db, "UPDATE files SET fullpath=?, filename=? WHERE file_id=?")
            .bindAll(file.path, file.fileName, fileId)
            .run();
        // Keeps the path index in step with the files row, otherwise a path search would still
        // find the old name. A missing index row is added.
        if (sqlite3x::Statement(db, "SELECT rowid FROM file_desc m WHERE m.rowid=?").bind(1, fileId).step()) {
            sqlite3x::Statement(db, "UPDATE file_desc SET fullpath=? WHERE rowid=?").bindAll(file.path, fileId).run();
        } else {
            sqlite3x::Statement(db, "INSERT INTO file_desc (fullpath, rowid) VALUES (?,?)")
                .bindAll(file.path, fileId)
                .run();
        }
        transaction.commit();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in changeFilePath file %s: %s", file.path.c_str(), error.what());
    }
}

void MarkerDB::deleteFileEntries(int64_t fileId)
{
    if (!m_connection)
        return;
    try {
        ImmediateTransaction transaction(*m_connection);
        deleteFileRecords(fileId);
        transaction.commit();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error deleting entries for file: %s", error.what());
        return;
    }
    // Not reached after an error, so listeners hear of a removal only once it is committed.
    notifyMarkerChange(FileMarkerChange::Kind::FileRemoved, fileId, 0);
}

void MarkerDB::setMarkerChangeNotifier(std::function<void(const FileMarkerChange&)> notifier)
{
    // Replaces the former notifier; an empty function turns notifications off.
    m_markerChangeNotifier = std::move(notifier);
}

void MarkerDB::notifyMarkerChange(FileMarkerChange::Kind kind, int64_t fileId, int64_t markerId)
{
    if (!m_markerChangeNotifier)
        return;
    FileMarkerChange change;
    change.kind = kind;
    change.marker.fileId = fileId;
    change.marker.id = markerId;
    // Every committed change may alter what the active window shows.
    change.refresh = true;
    // Runs in the caller's thread, before the method that made the change returns.
    m_markerChangeNotifier(change);
}

// Sets the path under which a search finds an open document. Deleting first makes it work whether
// or not the document has an entry.
void MarkerDB::updateTempFilePath(int64_t fileId, const std::string& path)
{
    if (!m_connection)
        return;
    try {
        sqlite3x::Statement(*m_connection, "DELETE FROM temp.tmp_file_desc WHERE rowid=?; ").bind(1, fileId).run();
        sqlite3x::Statement(*m_connection, "INSERT INTO temp.tmp_file_desc (rowid, fullpath) VALUES ( ?, ? );")
            .bindAll(fileId, path)
            .run();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error updating path for temp file: %s", error.what());
    }
}

// Adds the connection check and the transaction that deactivateFileIn leaves to its callers, so
// its deletes take effect together or not at all.
void MarkerDB::deactivateFile(int64_t fileId)
{
    if (!m_connection)
        return;
    try {
        ImmediateTransaction transaction(*m_connection);
        deactivateFileIn(fileId);
        transaction.commit();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error deactivating file: %s", error.what());
    }
}

// An id without a row gives an empty xml and still true; false means no connection or an error.
bool MarkerDB::getFileXml(int64_t fileId, std::string& xml)
{
    if (!m_connection)
        return false;
    try {
        xml = sqlite3x::Statement(*m_connection, "SELECT xml FROM files WHERE file_id = ?")
                  .bind(1, fileId)
                  .queryText()
                  .value_or(std::string());
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error getting xml for file %lli: %s", static_cast<long long>(fileId), error.what());
        return false;
    }
}

// Writes the ids of the active files to standard output, latest first.
void MarkerDB::printActiveFiles()
{
    if (!m_connection)
        return;
    try {
        sqlite3x::Statement select(*m_connection, "SELECT file_id FROM temp.tmp_active_files ORDER BY lastaccess DESC");
        std::string line = "Active Files: ";
        while (select.step())
            line += std::to_string(select.columnInt64(0)) + " ";
        std::printf("%s\n", line.c_str());
    } catch (const std::exception& error) {
        Logger::logf(1, "Error listing active files: %s", error.what());
    }
}

void MarkerDB::printRecentFiles()
{
    if (!m_connection)
        return;
    try {
        std::string line;
        // Both queries return the id and then the access time, so one loop can read either.
        const std::pair<const char*, const char*> lists[] = {
            { "Recent Files: ", "SELECT file_id, lastaccess FROM files ORDER BY lastaccess DESC" },
            { "Temp Files: ", "SELECT file_id, lastaccess FROM temp.tmp_active_files ORDER BY lastaccess DESC" },
        };
        for (const auto& [label, sql] : lists) {
            line += label;
            sqlite3x::Statement select(*m_connection, sql);
            while (select.step())
                line += std::to_string(select.columnInt64(0)) + " " + select.columnText(1) + " |  ";
        }
        // Both lists have been gathered into one line by now, so an error in the second prints
        // neither.
        std::printf("%s\n", line.c_str());
    } catch (const std::exception& error) {
        Logger::logf(1, "Error listing active files: %s", error.what());
    }
}
