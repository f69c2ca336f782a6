#pragma once

#include "Platform/Sqlite3x/Transaction.h"

// The marker database's write guard: "BEGIN IMMEDIATE;" takes the write lock at once,
// so that instances sharing the file queue for it (up to the busy timeout) instead of
// failing half-way; rolled back on destruction unless committed.
class ImmediateTransaction : public sqlite3x::Transaction {
public:
    explicit ImmediateTransaction(sqlite3x::Connection& connection)
        : sqlite3x::Transaction(connection, "BEGIN IMMEDIATE;")
    {
    }
};
