/*
 * Compiles one SQL statement and carries it through binding, stepping and reading. Parameters
 * count from 1, columns from 0. Columns are read after step() has returned true; before new values
 * are bound for another run, reset() is needed. The connection is held by reference and must
 * outlive the statement's use, as it turns errors into exceptions.
 */
#include "Platform/Sqlite3x/Statement.h"

#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/SqliteError.h"

#include <sqlite3.h>

namespace sqlite3x {

Statement::Statement(Connection& connection, std::string_view sql)
    : m_connection(connection)
{
    if (!connection.isOpen())
        throw SqliteError(SQLITE_MISUSE, "no open database");
    // The length is passed, so the text needs no closing zero.
    connection.check(sqlite3_prepare_v2(connection.handle(), sql.data(), static_cast<int>(sql.size()), &m_statement,
        nullptr));
    // Blank or comment-only SQL compiles without an error but yields no statement.
    if (!m_statement)
        throw SqliteError(SQLITE_MISUSE, "empty statement");
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement& Statement::bind(int index, int value)
{
    m_connection.check(sqlite3_bind_int(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, int64_t value)
{
    m_connection.check(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    m_connection.check(sqlite3_bind_double(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away after the
    // call.
    m_connection.check(
        sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bind(int index, const char* text)
{
    // A null pointer becomes empty text, not SQL NULL; bindNull() stores that.
    return bind(index, std::string_view(text ? text : ""));
}

Statement& Statement::bind(int index, const std::string& text)
{
    return bind(index, std::string_view(text));
}

Statement& Statement::bindNull(int index)
{
    m_connection.check(sqlite3_bind_null(m_statement, index));
    return *this;
}

bool Statement::step()
{
    const int result = sqlite3_step(m_statement);
    m_connection.check(result);
    return result == SQLITE_ROW;
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    // Bound values survive. The result is ignored because it repeats the last step's error, which
    // step() has already thrown.
    sqlite3_reset(m_statement);
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int Statement::columnInt(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

int64_t Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::string Statement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return {};
    // The byte count is asked after the text, when any conversion to UTF-8 is done; it also keeps
    // embedded zero bytes.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement, column)));
}

std::optional<int64_t> Statement::queryInt64()
{
    if (!step())
        return std::nullopt;
    // A NULL here gives 0; only a missing row gives nullopt.
    return columnInt64(0);
}

std::optional<std::string> Statement::queryText()
{
    if (!step())
        return std::nullopt;
    return columnText(0);
}

} // namespace sqlite3x
