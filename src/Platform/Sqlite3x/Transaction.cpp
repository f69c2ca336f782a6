#include "Platform/Sqlite3x/Transaction.h"

#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/SqliteError.h"

namespace sqlite3x {

Transaction::Transaction(Connection& connection, const char* beginSql)
    : m_connection(connection)
{
    m_connection.execute(beginSql);
    m_active = true;
}

Transaction::~Transaction()
{
    if (m_active) {
        try {
            m_connection.execute("ROLLBACK;");
        } catch (const SqliteError&) {
        }
    }
}

void Transaction::commit()
{
    m_connection.execute("COMMIT;");
    m_active = false;
}

void Transaction::rollback()
{
    m_active = false;
    m_connection.execute("ROLLBACK;");
}

} // namespace sqlite3x
