/*
 * Opens the marker database and brings its tables to the current version, or moves an unusable
 * file aside and starts a new one. openOrCreateFileMarkerDB makes at most two attempts through
 * createOrUpgradeSchema, which connects, reads the stored version and hands over to upgradeSchema.
 * The transaction begun in createOrUpgradeSchema is committed in upgradeSchema or rolled back on
 * failure, so a schema change lands whole or not at all.
 */
#include "Markers/Database/MarkerDB.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Log/Logger.h"
#include "Core/Text/UiTextProvider.h"
#include "Markers/Database/MarkerDBSchema.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/SqliteError.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Platform/SqliteTrigram/TrigramTokenizer.h"

#include <QFile>
#include <QString>

#include <sqlite3.h>

namespace {

constexpr int TooOldTextId = 63;
constexpr int BusyTimeoutMs = 5000;

// Only these results say that the file itself is unusable; anything else (busy,
// locked, permissions, I/O, a missing feature of the library) leaves it in place.
bool isUnusableFile(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

void showTooOldWarning()
{
    QString text = UiTextProvider::text(TooOldTextId);
    if (text.isEmpty())
        text = QStringLiteral(
            "The file tsyMetaData.db is from an old version of this software and is incompatible with this version.");
    showWarning(text, true);
}

} // namespace

MarkerDB::MarkerDB() = default;

// Defined here because the header only declares Connection, and unique_ptr needs the complete type
// to delete it.
MarkerDB::~MarkerDB() = default;

bool MarkerDB::isOpen() const
{
    return m_connection != nullptr;
}

bool MarkerDB::openOrCreateFileMarkerDB(const char* path, bool allowRename)
{
    const int result = createOrUpgradeSchema(path);
    if (result == 0)
        return true;
    // Extended result codes keep the primary code in the low byte: 267 (a corrupt virtual table)
    // becomes 11, SQLITE_CORRUPT.
    const int code = result & 0xFF;
    if (!isUnusableFile(code) || !allowRename) {
        Logger::logf(1, "MarkerDB file '%s' could not be opened (SQLite error %d); continuing without it.", path,
            result);
        return false;
    }
    const std::string target = IO::nextFreeFileName(std::string(path));
    const bool moved = IO::renameFile(path, target, true);
    // While something still stands under the old name, a second attempt would meet the same file
    // again, so a reported move alone is not enough.
    if (!moved || QFile::exists(QString::fromUtf8(path))) {
        Logger::logf(1, "MarkerDB::openOrCreateFileMarkerDB could not rename db file from '%s' to '%s'", path,
            target.c_str());
        return false;
    }
    Logger::logf(1, "MarkerDB file '%s' could not be opened, renamed into '%s'.", path, target.c_str());
    if (createOrUpgradeSchema(path) == 0)
        return true;
    Logger::logf(1, "Second attempt to open MarkerDB file '%s' also failed. Please contact support.", path);
    return false;
}

int MarkerDB::createOrUpgradeSchema(const char* path)
{
    if (!IO::createParentFolder(path)) {
        Logger::logf(1, "Could not create directry for db file '%s'.", path);
        return SQLITE_CANTOPEN;
    }
    // The temporary tables vanish with the old connection, so the temporary ids start afresh
    // together with it.
    resetTempIds();
    m_connection.reset();
    try {
        m_connection = std::make_unique<sqlite3x::Connection>();
        m_connection->open(path);
        m_connection->setBusyTimeout(BusyTimeoutMs);
        // Tokenizers are registered per connection, and this has to precede every statement that
        // may touch a full-text table using it.
        m_connection->check(TrigramTokenizer::registerOn(m_connection->handle()));
        m_connection->execute("PRAGMA foreign_keys = ON;");
        // Of two instances starting together, the second waits here and then reads the version the
        // first has committed.
        m_connection->execute("BEGIN IMMEDIATE;");
        m_connection->execute(MarkerDBSchema::CreateMeta);
        // A new file gets SchemaVersion; an existing version row keeps its number, which the next
        // query reads back.
        sqlite3x::Statement(*m_connection, "INSERT OR IGNORE INTO meta (key, value) VALUES ('version', ?);")
            .bind(1, SchemaVersion)
            .run();
        const int version = static_cast<int>(
            sqlite3x::Statement(*m_connection, "SELECT value FROM meta WHERE key='version';").queryInt64().value_or(0));
        if (version <= 1) {
            // The rollback undoes what was just written to meta, and closing the connection frees
            // the file for renaming. SQLITE_NOTADB makes the caller treat the file as unusable.
            m_connection->execute("ROLLBACK;");
            m_connection.reset();
            showTooOldWarning();
            return SQLITE_NOTADB;
        }
        upgradeSchema(version);
        return 0;
    } catch (const std::exception& error) {
        int code = SQLITE_CANTOPEN;
        if (m_connection && m_connection->handle()) {
            code = m_connection->errorCode();
            if (const auto* sqliteError = dynamic_cast<const sqlite3x::SqliteError*>(&error))
                code = sqliteError->extendedCode();
            // The caller takes 0 for success, so an exception that left no SQLite error must not
            // return SQLITE_OK.
            if (code == SQLITE_OK || code == SQLITE_ERROR)
                code = SQLITE_ERROR;
            if (m_connection->inTransaction()) {
                // A failing rollback is swallowed so that the first error is the one logged and
                // returned.
                try {
                    m_connection->execute("ROLLBACK;");
                } catch (const std::exception&) {
                }
            }
        } else if (const auto* sqliteError = dynamic_cast<const sqlite3x::SqliteError*>(&error)) {
            code = sqliteError->extendedCode();
        }
        logErrorQString(QStringLiteral("Error opening database file %1 (SQLite error %2): %3")
                            .arg(QString::fromUtf8(path))
                            .arg(code)
                            .arg(QString::fromUtf8(error.what())));
        m_connection.reset();
        return code;
    }
}

// Runs inside the caller's transaction and ends it. Steps depend on the version or on what the
// schema really contains; a new file arrives with 15 and skips the version steps. Version 2
// becomes 3 here and then takes every later step, since v is not raised again.
void MarkerDB::upgradeSchema(int version)
{
    using namespace MarkerDBSchema;
    sqlite3x::Connection& db = *m_connection;
    const auto setVersion = [&](const char* sql) { db.execute(sql); };

    db.execute(CreateFiles);
    if (!hasColumn(db, "files", "view"))
        db.execute("ALTER TABLE files ADD COLUMN view TEXT;");
    db.execute(CreateMarkers);
    if (!hasObject(db, "marker_desc"))
        db.execute(CreateMarkerDesc);

    int v = version;
    if (v == 2) {
        setVersion("UPDATE meta SET value=3 WHERE key='version';");
        db.execute("DROP TABLE IF EXISTS file_desc;");
        v = 3;
    }
    if (!hasObject(db, "file_desc"))
        db.execute(CreateFileDesc);
    if (v == 3) {
        setVersion("UPDATE meta SET value=4 WHERE key='version';");
        db.execute(ConvertToFts4);
    }
    if (v <= 7)
        db.execute(DropInstanceTables);
    db.execute(CreateTemporaryTables);
    db.execute(CreateInstanceTables);
    if (!hasColumn(db, "app_sessions", "restore_attempts"))
        db.execute("ALTER TABLE app_sessions ADD COLUMN restore_attempts INTEGER NOT NULL DEFAULT 0;");
    if (v <= 9)
        db.execute("DROP TABLE IF EXISTS cache_files;");
    db.execute(CreateCacheFiles);
    if (!hasColumn(db, "cache_files", "resampled_file")) {
        db.execute("ALTER TABLE cache_files ADD COLUMN resampled_file TEXT;");
        db.execute("ALTER TABLE cache_files ADD COLUMN resampled_size INTEGER NOT NULL DEFAULT 0;");
    }
    if (v <= 10) {
        db.execute(RebuildFts5);
        setVersion("UPDATE meta SET value=11 WHERE key='version';");
    }
    // A number of 15 or more is left as stored.
    if (v <= 14) {
        sqlite3x::Statement(db, "UPDATE meta SET value=? WHERE key='version';").bind(1, SchemaVersion).run();
    }
    db.execute(RepairInvariants);
    db.execute("COMMIT;");
    // VACUUM cannot run inside a transaction, hence after COMMIT. v is still 3 here for files that
    // came with version 2 or 3.
    if (v == 3)
        db.execute("VACUUM;");
}
