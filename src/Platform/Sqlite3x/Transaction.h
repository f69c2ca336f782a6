#pragma once

namespace sqlite3x {

class Connection;

// A transaction begun by the given statement ("BEGIN;", "BEGIN IMMEDIATE;");
// rolled back on destruction unless committed. Errors of that rollback are
// ignored.
class Transaction {
public:
    Transaction(Connection& connection, const char* beginSql);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    Connection& m_connection;
    bool m_active = false;
};

} // namespace sqlite3x
