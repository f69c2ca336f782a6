/*
 * Answers whether a table, index or column already exists, by stepping a query on SQLite's own
 * catalog and reporting whether it yields a row.
 */
#include "Markers/Database/MarkerDBSchema.h"

#include "Platform/Sqlite3x/Statement.h"

namespace MarkerDBSchema {

bool hasObject(sqlite3x::Connection& db, const char* name)
{
    return sqlite3x::Statement(db, "SELECT 1 FROM sqlite_master WHERE name=?;").bind(1, name).step();
}

bool hasColumn(sqlite3x::Connection& db, const char* table, const char* column)
{
    return sqlite3x::Statement(db, "SELECT 1 FROM pragma_table_info(?) WHERE name=?;")
        .bindAll(table, column)
        .step();
}

} // namespace MarkerDBSchema
