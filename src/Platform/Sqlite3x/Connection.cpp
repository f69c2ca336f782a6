/*
 * Owns one SQLite handle, null while closed, and turns failing results into exceptions. open()
 * drops the former handle first and stores the new one only on success, so a failed open leaves
 * the connection closed.
 */
#include "Platform/Sqlite3x/Connection.h"

#include "Platform/Sqlite3x/SqliteError.h"

#include <sqlite3.h>

namespace sqlite3x {

Connection::Connection(const std::string& path)
{
    open(path);
}

Connection::~Connection()
{
    close();
}

void Connection::open(const std::string& path)
{
    close();
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        const int code = db ? sqlite3_extended_errcode(db) : result;
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        // SQLite usually hands out a handle even when opening fails, and it must be closed. Its
        // message belongs to it and is copied beforehand.
        sqlite3_close_v2(db);
        throw SqliteError(code, message);
    }
    sqlite3_extended_result_codes(db, 1);
    m_db = db;
}

void Connection::close()
{
    if (m_db) {
        // The v2 form lets statements outlive this call: SQLite frees the connection when the last
        // one is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Connection::check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    throw SqliteError(result, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(result));
}

void Connection::execute(const char* sql)
{
    if (!m_db)
        throw SqliteError(SQLITE_MISUSE, "no open database");
    char* error = nullptr;
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        // Copied before sqlite3_free() releases the buffer.
        const std::string message = error ? error : sqlite3_errstr(result);
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(m_db), message);
    }
}

void Connection::setBusyTimeout(int milliseconds)
{
    check(sqlite3_busy_timeout(m_db, milliseconds));
}

int64_t Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Connection::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Connection::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

int Connection::errorCode() const
{
    return m_db ? sqlite3_extended_errcode(m_db) : 0;
}

} // namespace sqlite3x
