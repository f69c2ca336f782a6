#pragma once

#include <stdexcept>
#include <string>

namespace sqlite3x {

// An SQLite failure: the primary result code (low 8 bits), the extended code and
// SQLite's message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int extendedCode, const std::string& message);

    int code() const { return m_extendedCode & 0xFF; }
    int extendedCode() const { return m_extendedCode; }

private:
    int m_extendedCode;
};

} // namespace sqlite3x
