/*
 * Stores the extended code whole; code() reduces it, for example 2067 to 19.
 */
#include "Platform/Sqlite3x/SqliteError.h"

namespace sqlite3x {

SqliteError::SqliteError(int extendedCode, const std::string& message)
    : std::runtime_error(message)
    , m_extendedCode(extendedCode)
{
}

} // namespace sqlite3x
