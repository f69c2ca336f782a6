// Running instances and the documents to restore.
#include "Markers/Database/MarkerDB.h"

#include "Core/Log/Logger.h"
#include "Markers/Database/ImmediateTransaction.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"

namespace {

// Runs one statement with the given values; logs and swallows its errors.
template <typename... Values>
void runLogged(sqlite3x::Connection* db, const char* errorFormat, const char* sql, const Values&... values)
{
    // Lets callers pass m_connection.get() without testing it.
    if (!db)
        return;
    try {
        // Values are bound in argument order, so they must follow the order of the question marks
        // in the SQL.
        sqlite3x::Statement(*db, sql).bindAll(values...).run();
    } catch (const std::exception& error) {
        // The format must hold exactly one %s, which takes the error text.
        Logger::logf(1, errorFormat, error.what());
    }
}

// Appends to the list, so callers clear it first. The result tells whether the list holds an id,
// not whether the query worked.
bool listIds(sqlite3x::Statement& statement, std::vector<int64_t>& ids)
{
    while (statement.step())
        ids.push_back(statement.columnInt64(0));
    return !ids.empty();
}

} // namespace

// Inserts the instance row and asks the callback about its id inside one transaction, so a refusal
// leaves no row behind. Returns -1 on refusal, on an error or without a connection.
int64_t MarkerDB::openNewAppInstance(const std::function<bool(int64_t)>& accept)
{
    if (!m_connection)
        return -1;
    try {
        ImmediateTransaction transaction(*m_connection);
        m_connection->execute("INSERT INTO app_instances (createtime) VALUES (julianday('now'));");
        // Read before the callback runs, since another insert on this connection would change the
        // value.
        const int64_t id = m_connection->lastInsertRowId();
        // An empty callback counts as consent.
        if (accept && !accept(id)) {
            transaction.rollback();
            return -1;
        }
        transaction.commit();
        // Set after the commit, so a refused or failed attempt keeps the former id. From here on
        // activateFileIn records opened files under this instance.
        m_processId = id;
        return id;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in openNewAppInstance: %s", error.what());
        return -1;
    }
}

// Answers with the creation time of the instance in local time, down to milliseconds, instead of a
// bool. An empty string means that there is no such row or that the query failed.
std::string MarkerDB::hasOpenAppInstance(int64_t instanceId)
{
    if (!m_connection)
        return {};
    try {
        return sqlite3x::Statement(*m_connection,
            "select strftime('%Y-%m-%d %H:%M:%f', createtime, 'localtime') from app_instances WHERE process_id=?;")
            .bind(1, instanceId)
            .queryText()
            .value_or(std::string());
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in hasOpenAppInstance: %s", error.what());
        return {};
    }
}

void MarkerDB::closeAppInstance(int64_t instanceId)
{
    if (!m_connection)
        return;
    try {
        sqlite3x::Statement(*m_connection, "DELETE FROM app_instances WHERE process_id=?; ").bind(1, instanceId).run();
        // Closing another instance leaves our own id alone. With 0, activateFileIn and
        // deactivateFileIn no longer touch active_files.
        if (instanceId == m_processId)
            m_processId = 0;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in closeAppInstance: %s", error.what());
    }
}

// False covers an empty table as well as a missing connection or an error; only the error is
// logged.
bool MarkerDB::getOpenAppInstanceIDs(std::vector<int64_t>& ids)
{
    ids.clear();
    if (!m_connection)
        return false;
    try {
        sqlite3x::Statement select(*m_connection, "SELECT process_id FROM app_instances ORDER BY process_id;");
        return listIds(select, ids);
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getOpenAppInstanceIDs: %s", error.what());
        return false;
    }
}

// Like getOpenAppInstanceIDs, returns true only if at least one id was found, so an instance
// without sessions gives false.
bool MarkerDB::getSessionsForInstance(int64_t instanceId, std::vector<int64_t>& sessionIds)
{
    sessionIds.clear();
    if (!m_connection)
        return false;
    try {
        sqlite3x::Statement select(*m_connection,
            "SELECT session_id FROM app_sessions WHERE process_id=? ORDER BY session_id;");
        select.bind(1, instanceId);
        return listIds(select, sessionIds);
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getSessionsForInstance: %s", error.what());
        return false;
    }
}

// Failure is 0 here, not the -1 of openNewAppInstance.
int64_t MarkerDB::openFileSession(int64_t instanceId)
{
    if (!m_connection)
        return 0;
    try {
        sqlite3x::Statement(*m_connection, "INSERT INTO app_sessions (process_id) VALUES(?); ")
            .bind(1, instanceId)
            .run();
        return m_connection->lastInsertRowId();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in openFileSession: %s", error.what());
        return 0;
    }
}

// Writes one of two sets of columns. With xml it stores the text and the three file numbers and
// ignores fullpath; with only fullpath it stores the path and ignores the numbers. If both
// pointers are null nothing is written, not even the modified state.
void MarkerDB::updateFileSession(int64_t sessionId, bool isModified, const std::string* fullpath,
    const std::string* xml, int32_t loadedFileNum, int32_t recordedFileNum, int32_t recordedFileSize)
{
    const char* const errorFormat = "Error in updateFileSession: %s";
    const int modified = isModified ? 1 : 0;
    if (xml) {
        runLogged(m_connection.get(), errorFormat,
            "UPDATE app_sessions SET xml=?, loadedfilenum=?, recordedfilenum=?, recordedfilesize=?, is_modified=? "
            "WHERE session_id=?; ",
            *xml, loadedFileNum, recordedFileNum, recordedFileSize, modified, sessionId);
    } else if (fullpath) {
        runLogged(m_connection.get(), errorFormat,
            "UPDATE app_sessions SET fullpath=?, is_modified=? WHERE session_id=?; ", *fullpath, modified, sessionId);
    }
}

// Gathers a session row and its files for restoring. True means that both queries ran, not that
// the session exists: an unknown id gives empty texts, -1 for the two file numbers and true. The
// values of isModified and recordedFileSize are set only when a row is found.
bool MarkerDB::getFileSessionData(int64_t sessionId, bool& isModified, std::string& fullpath, std::string& xml,
    std::vector<SessionFileEntry>& files, int32_t& loadedFileNum, int32_t& recordedFileNum, int32_t& recordedFileSize)
{
    fullpath.clear();
    xml.clear();
    files.clear();
    loadedFileNum = -1;
    recordedFileNum = -1;
    if (!m_connection)
        return false;
    try {
        sqlite3x::Statement session(*m_connection,
            "SELECT fullpath, xml, is_modified, loadedfilenum, recordedfilenum, recordedfilesize FROM app_sessions "
            "WHERE session_id = ?");
        session.bind(1, sessionId);
        if (session.step()) {
            fullpath = session.columnText(0);
            xml = session.columnText(1);
            isModified = session.columnInt(2) != 0;
            loadedFileNum = session.columnInt(3);
            recordedFileNum = session.columnInt(4);
            recordedFileSize = session.columnInt(5);
        }
        // Read whether or not the session row was found. The query gives no order, so entries are
        // told apart by their file number, not by their position.
        sqlite3x::Statement fileRows(*m_connection,
            "SELECT filenumber, fullpath, is_temp FROM app_files WHERE session_id = ?");
        fileRows.bind(1, sessionId);
        while (fileRows.step())
            files.push_back({ fileRows.columnInt(0), fileRows.columnText(1), fileRows.columnInt(2) != 0 });
        return true;
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getFileSessionData %lli: %s", static_cast<long long>(sessionId), error.what());
        return false;
    }
}

// A session id without a row deletes nothing and logs nothing.
void MarkerDB::closeFileSession(int64_t sessionId)
{
    runLogged(m_connection.get(), "Error in closeFileSession: %s", "DELETE FROM app_sessions WHERE session_id=?; ",
        sessionId);
}

// An unknown session, a missing connection and an error all count as 0 attempts.
int MarkerDB::getSessionRestoreAttempts(int64_t sessionId)
{
    if (!m_connection)
        return 0;
    try {
        return static_cast<int>(
            sqlite3x::Statement(*m_connection, "SELECT restore_attempts FROM app_sessions WHERE session_id=?;")
                .bind(1, sessionId)
                .queryInt64()
                .value_or(0));
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in getSessionRestoreAttempts: %s", error.what());
        return 0;
    }
}

// The addition happens inside the UPDATE, so two connections counting at once cannot overwrite
// each other's result, as a read followed by a write could.
void MarkerDB::incrementSessionRestoreAttempts(int64_t sessionId)
{
    runLogged(m_connection.get(), "Error in incrementSessionRestoreAttempts: %s",
        "UPDATE app_sessions SET restore_attempts = restore_attempts + 1 WHERE session_id=?;", sessionId);
}

void MarkerDB::resetSessionRestoreAttempts(int64_t sessionId)
{
    runLogged(m_connection.get(), "Error in resetSessionRestoreAttempts: %s",
        "UPDATE app_sessions SET restore_attempts = 0 WHERE session_id=?;", sessionId);
}

// Returns the id of the new app_files row, which closeAppFile takes, or 0 on failure. The flags
// are stored as 1 or 0, and getFileSessionData turns is_temp back into a bool.
int64_t MarkerDB::openAppFile(int64_t sessionId, int32_t filenumber, bool writeable, bool isTemp,
    const std::string& fullpath)
{
    if (!m_connection)
        return 0;
    try {
        sqlite3x::Statement(*m_connection,
            "INSERT INTO app_files (session_id, filenumber, writeable, is_temp, fullpath) VALUES(?,?,?,?,?); ")
            .bindAll(sessionId, filenumber, writeable ? 1 : 0, isTemp ? 1 : 0, fullpath)
            .run();
        return m_connection->lastInsertRowId();
    } catch (const std::exception& error) {
        Logger::logf(1, "Error in openAppFile: %s", error.what());
        return 0;
    }
}

// Expects the id from openAppFile. The column is also called file_id, but it is not the id of a
// row in files.
void MarkerDB::closeAppFile(int64_t appFileId)
{
    runLogged(m_connection.get(), "Error in closeAppFile: %s", "DELETE FROM app_files WHERE file_id=?; ", appFileId);
}
