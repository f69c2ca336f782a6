#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace sqlite3x {

class Connection;

// A prepared statement with "?" parameters, finalised on destruction. Parameters
// are numbered from 1, columns from 0. Every failure throws SqliteError.
//
// Threads: as its connection.
class Statement {
public:
    Statement(Connection& connection, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, int value);
    Statement& bind(int index, int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text);
    Statement& bind(int index, const std::string& text);
    Statement& bindNull(int index);
    // Binds each value to the parameters 1, 2, ... in order.
    template <typename... Values>
    Statement& bindAll(const Values&... values)
    {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Steps once; true while a row is there.
    bool step();
    // Steps to the end, for statements that return no rows.
    void run();
    // Ready to run again with the same or new bindings.
    void reset();

    int parameterCount() const;
    int columnCount() const;
    bool isNull(int column) const;
    int columnInt(int column) const;
    int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

    // The first column of the first row, or nothing when there is no row.
    std::optional<int64_t> queryInt64();
    std::optional<std::string> queryText();

private:
    Connection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace sqlite3x
