#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace sqlite3x {

// One SQLite connection, closed on destruction. Every failure throws SqliteError.
//
// Threads: a connection and its statements are used by one thread at a time.
class Connection {
public:
    Connection() = default;
    // Opens (and creates when missing) the database file.
    explicit Connection(const std::string& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const std::string& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // Runs one or more statements without parameters.
    void execute(const char* sql);
    void setBusyTimeout(int milliseconds);
    int64_t lastInsertRowId() const;
    int changes() const;
    // Whether a transaction is open (autocommit is off).
    bool inTransaction() const;
    // The connection's last extended result code, 0 without a handle.
    int errorCode() const;

    // Throws SqliteError for a result other than OK, ROW and DONE.
    void check(int result) const;

private:
    sqlite3* m_db = nullptr;
};

} // namespace sqlite3x
