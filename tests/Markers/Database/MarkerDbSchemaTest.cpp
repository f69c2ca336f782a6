/*
 * Checks what opening a database file does to it: a new file gets the current schema, an old one
 * is upgraded and repaired in place, and one that cannot be used is refused or renamed. Test files
 * are written through a plain SQLite connection or as raw bytes, closed, and then opened through
 * MarkerDB. Which error occurs decides the outcome: corrupt, foreign or too old files may be set
 * aside, while a lock or an ordinary SQL error must leave the file where it is. Byte comparisons
 * before and after show that a refused file was not touched.
 */
#include "MarkerDbFixture.h"

#include "Core/Log/WarningPresenter.h"
#include "Platform/SqliteTrigram/TrigramTokenizer.h"

#include <sqlite3.h>

#include <QFile>

#include <vector>

namespace {

using sqlite3x::Connection;
using sqlite3x::Statement;

// The warnings shown while it lives.
struct ShownWarnings : WarningPresenter {
    ShownWarnings() { install(this); }
    // Takes itself out again, so that a warning shown later cannot reach a destroyed object.
    ~ShownWarnings() override { install(nullptr); }
    void presentWarning(const QString&, const QString& text) override { texts.push_back(text.toStdString()); }
    std::vector<std::string> texts;
};

int64_t scalar(Connection& db, const std::string& sql)
{
    // A query without a value gives -999, which no test expects, so a missing row cannot pass for
    // a count of 0.
    return Statement(db, sql).queryInt64().value_or(-999);
}

// The schema of a version-2 file, as that version left it: files without the view
// column, markers, the full-text tables of the time (FTS3), instance tables of an old form
// and no cache table.
void writeVersion2File(const std::string& path)
{
    // Closed at the end of the function, so MarkerDB later opens a file that nobody else holds.
    Connection db(path);
    // The rows are chosen so that single upgrade steps show. File 1 has marker 7 with an accented
    // text that must survive the change of full-text tables. File 2 has neither a marker nor a
    // path row, so both must be added. The path row of file 1 says 'stale', which a mere copy of
    // the old table would keep.
    db.execute("CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER);"
               "INSERT INTO meta VALUES ('version', 2);"
               "CREATE TABLE files (file_id INTEGER PRIMARY KEY, fullpath TEXT UNIQUE, filename TEXT, size INTEGER, "
               "lastchange INTEGER, lastaccess DATETIME, samplingrate INTEGER, numframes INTEGER, xml TEXT);"
               "CREATE TABLE markers (marker_id INTEGER PRIMARY KEY, file_id INTEGER, startFrame INTEGER, "
               "endFrame INTEGER, color INTEGER, rtfContent BLOB, xml TEXT);"
               "CREATE VIRTUAL TABLE marker_desc USING fts3(description TEXT);"
               "CREATE VIRTUAL TABLE file_desc USING fts3(fullpath TEXT);"
               "CREATE TABLE app_instances (process_id INTEGER PRIMARY KEY, stale TEXT);"
               "INSERT INTO app_instances VALUES (5, 'x');"
               "INSERT INTO files (file_id, fullpath, filename, numframes) VALUES (1, '/a/Crème.wav', 'Crème.wav', 100);"
               "INSERT INTO files (file_id, fullpath, filename, numframes) VALUES (2, '/a/b.wav', 'b.wav', 50);"
               "INSERT INTO markers (marker_id, file_id, startFrame, endFrame, color) VALUES (7, 1, 0, 100, -2);"
               "INSERT INTO marker_desc (rowid, description) VALUES (7, 'Élan vital');"
               "INSERT INTO file_desc (rowid, fullpath) VALUES (1, 'stale');");
}

TEST_F(MarkerDbFixture, CreatesANewFileAtTheCurrentVersion)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(queryInt("SELECT value FROM meta WHERE key='version'"), 15);
    for (const char* name : { "files", "markers", "marker_desc", "file_desc", "app_instances", "app_sessions",
             "app_files", "active_files", "cache_files", "full_path_index", "lastaccess_index", "fileID_index",
             "app_sessions_index", "app_files_index" }) {
        EXPECT_EQ(queryInt(std::string("SELECT count(*) FROM sqlite_master WHERE name='") + name + "'"), 1) << name;
    }
    for (const char* name : { "tmp_active_files", "tmp_markers", "tmp_marker_desc", "tmp_file_desc",
             "tmp_fileID_index" }) {
        // Temporary tables are listed in sqlite_temp_master and belong to one connection, so this
        // works only over db's own.
        EXPECT_EQ(queryInt(std::string("SELECT count(*) FROM sqlite_temp_master WHERE name='") + name + "'"), 1)
            << name;
    }
    EXPECT_EQ(queryInt("SELECT count(*) FROM pragma_table_info('files') WHERE name='view'"), 1);
    // SQLite keeps this setting per connection and not in the file, so every open has to switch it
    // on.
    EXPECT_EQ(queryInt("PRAGMA foreign_keys"), 1);
}

TEST_F(MarkerDbFixture, UpgradesAVersion2FileThroughEveryStep)
{
    writeVersion2File(dbPath());
    // Without renaming, success means that the old file itself was upgraded and not replaced by a
    // new one.
    ASSERT_TRUE(open(false));
    EXPECT_EQ(queryInt("SELECT value FROM meta WHERE key='version'"), 15);
    // The full-text tables are FTS5 with the trigram tokenizer again, the texts kept.
    EXPECT_NE(queryText("SELECT sql FROM sqlite_master WHERE name='marker_desc'")->find("fts5"), std::string::npos);
    EXPECT_NE(queryText("SELECT sql FROM sqlite_master WHERE name='file_desc'")->find("trigram"), std::string::npos);
    EXPECT_EQ(queryText("SELECT description FROM marker_desc WHERE rowid=7"), "Élan vital");
    // The index folds case and accents, so "elan" finds "Élan vital". A row copied without being
    // indexed anew would be readable by rowid and still be missed here.
    EXPECT_EQ(queryInt("SELECT rowid FROM marker_desc WHERE description MATCH '\"elan\"'"), 7);
    // file_desc rebuilt from files, not from its stale rows.
    EXPECT_EQ(queryInt("SELECT count(*) FROM file_desc"), 2);
    EXPECT_EQ(queryInt("SELECT rowid FROM file_desc WHERE fullpath MATCH '\"creme\"'"), 1);
    // The instance tables of the old form are gone and made anew; the view column added.
    EXPECT_EQ(queryInt("SELECT count(*) FROM app_instances"), 0);
    // The old form of the table had a stale column and no createtime, so this column tells the two
    // apart.
    EXPECT_EQ(queryInt("SELECT count(*) FROM pragma_table_info('app_instances') WHERE name='createtime'"), 1);
    EXPECT_EQ(queryInt("SELECT count(*) FROM pragma_table_info('cache_files') WHERE name='resampled_size'"), 1);
    EXPECT_EQ(queryInt("SELECT count(*) FROM pragma_table_info('files') WHERE name='view'"), 1);
    // File 2 had no marker: it gets its whole-file marker with an empty text.
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers WHERE file_id=2 AND startFrame=0 AND endFrame=50 AND color=-2"), 1);
    // Joined by marker id, so it also proves that the text row exists: a missing one would give no
    // value, which differs from an empty text.
    EXPECT_EQ(queryText("SELECT md.description FROM markers m, marker_desc md WHERE m.file_id=2 AND "
                        "md.rowid=m.marker_id"),
        "");
}

TEST_F(MarkerDbFixture, Version12OnlyGetsItsVersionAndRepairs)
{
    ASSERT_TRUE(open());
    // Sets a current file back to version 12 by hand and adds a file without marker or path text.
    // The cache row is there to show that an upgrade from this version does not make the cache
    // table anew.
    db.connection()->execute("UPDATE meta SET value=12 WHERE key='version';"
                             "INSERT INTO files (file_id, fullpath, filename, numframes) VALUES (1, '/x.wav', 'x.wav', 9);"
                             "INSERT INTO cache_files (file_id, peak_file) VALUES (1, 'kept');");
    MarkerDB second;
    ASSERT_TRUE(second.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    Connection check(dbPath());
    // The full-text tables name the trigram tokenizer, which SQLite knows only on connections
    // where it was registered. Without this line the counts on file_desc and marker_desc below
    // would fail.
    check.check(TrigramTokenizer::registerOn(check.handle()));
    EXPECT_EQ(scalar(check, "SELECT value FROM meta WHERE key='version'"), 15);
    EXPECT_EQ(scalar(check, "SELECT count(*) FROM cache_files WHERE peak_file='kept'"), 1);
    // The repair takes the marker's end from numframes, here 9.
    EXPECT_EQ(scalar(check, "SELECT count(*) FROM markers WHERE file_id=1 AND endFrame=9"), 1);
    EXPECT_EQ(scalar(check, "SELECT count(*) FROM file_desc WHERE rowid=1"), 1);

    // Repaired rows are found again on the next open: nothing is added twice.
    MarkerDB third;
    ASSERT_TRUE(third.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    EXPECT_EQ(scalar(check, "SELECT count(*) FROM markers"), 1);
    EXPECT_EQ(scalar(check, "SELECT count(*) FROM marker_desc"), 1);
    EXPECT_EQ(scalar(check, "SELECT count(*) FROM file_desc"), 1);
}

TEST_F(MarkerDbFixture, ReopeningResetsTheTemporaryIds)
{
    ASSERT_TRUE(open());
    // Temporary ids count down from -1, so they cannot meet the positive ids of stored rows.
    EXPECT_EQ(db.nextTempId(), -1);
    EXPECT_EQ(db.nextTempId(), -2);
    // The same object is opened again, which starts the count anew at -1.
    ASSERT_TRUE(open());
    EXPECT_EQ(db.nextTempId(), -1);
}

// Files that cannot be used are set aside (with renaming allowed) and a new one made; the user is
// told of a file too old to upgrade.
TEST_F(MarkerDbFixture, SetsAsideOnlyCorruptForeignOrTooOldFiles)
{
    // One way to spoil a file. The writers capture nothing, so they convert to plain function
    // pointers; tooOld marks the case in which the user is told.
    struct Case {
        const char* name;
        void (*write)(const std::string& path);
        bool tooOld = false;
    };
    const Case cases[] = {
        { "not a database", [](const std::string& path) { TestSupport::writeFile(path, std::string(4096, 'x')); } },
        { "corrupt",
            [](const std::string& path) {
                {
                    // The inner block closes the connection before the bytes are read, so that the
                    // file is complete on disk.
                    Connection good(path);
                    good.execute("CREATE TABLE filler (v TEXT);");
                    // 200 rows of 500 letters, about 100,000 bytes, spread over many pages, so the
                    // scrambling below hits real content.
                    for (int i = 0; i < 200; ++i)
                        Statement(good, "INSERT INTO filler VALUES (?)").bind(1, std::string(500, 'a' + i % 26)).run();
                }
                std::string bytes = TestSupport::readFile(path);
                // Keep the header, scramble the pages.
                for (size_t i = 100; i < bytes.size(); i += 7)
                    bytes[i] = static_cast<char>(0xA5 ^ i);
                // SQLite's file header is the first 100 bytes. As it stays intact, the file still
                // looks like a database and fails as a corrupt one, unlike the case before, which
                // has no valid header at all.
                TestSupport::writeFile(path, bytes);
            } },
        { "too old",
            [](const std::string& path) {
                Connection old(path);
                old.execute("CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER);"
                            "INSERT INTO meta VALUES ('version', 1);");
            },
            true },
    };
    const std::string tooOld
        = "The file tsyMetaData.db is from an old version of this software and is incompatible with this version.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind. With tsyMetaData_1.db still there, the next
        // file would be set aside under another number and the check below would read the wrong
        // one.
        std::filesystem::remove(dbPath());
        std::filesystem::remove(temp.file("tsyMetaData_1.db"));
        c.write(dbPath());
        const std::string before = TestSupport::readFile(dbPath());
        ShownWarnings warnings;

        // First open, renaming not allowed: it must fail and leave the bytes as they were, so the
        // second open meets the same spoiled file.
        MarkerDB refused;
        EXPECT_FALSE(refused.openOrCreateFileMarkerDB(dbPath().c_str(), false));
        EXPECT_FALSE(refused.isOpen());
        EXPECT_EQ(TestSupport::readFile(dbPath()), before);

        MarkerDB renamed;
        ASSERT_TRUE(renamed.openOrCreateFileMarkerDB(dbPath().c_str(), true));
        // The old file lives on unchanged under the new name, so its contents are not lost to the
        // user.
        EXPECT_EQ(TestSupport::readFile(temp.file("tsyMetaData_1.db")), before);
        EXPECT_EQ(sqlite3x::Statement(*renamed.connection(), "SELECT value FROM meta WHERE key='version'")
                      .queryInt64(),
            15);
        // The refused open and the renaming one each warn about a file that is too old, which
        // makes two texts; the other cases stay silent both times.
        const std::vector<std::string> expected = c.tooOld ? std::vector<std::string> { tooOld, tooOld }
                                                           : std::vector<std::string> {};
        EXPECT_EQ(warnings.texts, expected) << "one for each open";
    }
}

TEST_F(MarkerDbFixture, TheNextFreeNameIsTakenWhenOneIsSetAsideAlready)
{
    TestSupport::writeFile(temp.file("tsyMetaData_1.db"), "older");
    // 2048 letters are no database, so the open must set the file aside. Number 1 is taken, and
    // overwriting it would lose an earlier file, so it gets number 2.
    TestSupport::writeFile(dbPath(), std::string(2048, 'z'));
    ASSERT_TRUE(open());
    EXPECT_EQ(TestSupport::readFile(temp.file("tsyMetaData_1.db")), "older");
    EXPECT_EQ(TestSupport::readFile(temp.file("tsyMetaData_2.db")), std::string(2048, 'z'));
}

// A plain SQL error (here: a table of an unexpected form) is not a broken file: the
// user's database stays where it is, even with renaming allowed.
TEST_F(MarkerDbFixture, OtherErrorsKeepTheDatabaseInPlace)
{
    {
        Connection odd(dbPath());
        // The version is one that can be upgraded, but the markers table lacks the expected
        // columns, so a statement of the upgrade or repair fails.
        odd.execute("CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER);"
                    "INSERT INTO meta VALUES ('version', 12);"
                    "CREATE TABLE markers (other INTEGER);");
    }
    const std::string before = TestSupport::readFile(dbPath());
    // SQLite may return extended codes; the low byte is the primary one.
    EXPECT_EQ(db.createOrUpgradeSchema(dbPath().c_str()) & 0xFF, SQLITE_ERROR);
    EXPECT_FALSE(open(true));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(std::filesystem::exists(temp.file("tsyMetaData_1.db")));
    // The failed attempt must leave no half-done upgrade behind.
    EXPECT_EQ(TestSupport::readFile(dbPath()), before);
}

TEST_F(MarkerDbFixture, AFileLockedByAnotherInstanceIsLeftAlone)
{
    ASSERT_TRUE(open());
    Connection other(dbPath());
    // Holds the lock until the rollback at the end. That it can be taken while db is open shows
    // that db keeps no transaction open.
    other.execute("BEGIN EXCLUSIVE;");
    MarkerDB second;
    EXPECT_EQ(second.createOrUpgradeSchema(dbPath().c_str()) & 0xFF, SQLITE_BUSY);
    // Busy means that another instance is using the file, so it must not be renamed even though
    // renaming is allowed.
    EXPECT_FALSE(second.openOrCreateFileMarkerDB(dbPath().c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(temp.file("tsyMetaData_1.db")));
    other.execute("ROLLBACK;");
}

TEST_F(MarkerDbFixture, AMissingFolderIsCreatedAndAnUnmakeableOneRefused)
{
    // Two levels of folders are missing, so creating just the last one would not be enough.
    const std::string nested = temp.file("a/b/tsyMetaData.db").string();
    EXPECT_TRUE(db.openOrCreateFileMarkerDB(nested.c_str(), true));
    TestSupport::writeFile(temp.file("plain"), "file");
    // "plain" is a file, so no folder of that name can be made for the database.
    const std::string blocked = temp.file("plain/tsyMetaData.db").string();
    EXPECT_EQ(db.createOrUpgradeSchema(blocked.c_str()), SQLITE_CANTOPEN);
}

TEST_F(MarkerDbFixture, WithoutADatabaseEveryOperationFails)
{
    std::set<int64_t> ids;
    CacheFileRecord record;
    record.path = "/x.wav";
    std::vector<int64_t> list;
    // db was not opened in this test. The failure values differ by method: -1 for file and
    // instance ids, false for reads and writes, but 0 for a session, so callers cannot use one
    // check for all of them.
    EXPECT_EQ(db.openFile("/x.wav", 0, 0, nullptr, false), -1);
    EXPECT_EQ(db.getFileID("/x.wav"), -1);
    EXPECT_FALSE(db.writeFileView(1, "v"));
    EXPECT_FALSE(db.getCacheFiles(record));
    EXPECT_EQ(record.fileId, -1);
    EXPECT_FALSE(db.getMostRecentFiles(5, ids));
    EXPECT_EQ(db.openNewAppInstance(nullptr), -1);
    EXPECT_FALSE(db.getOpenAppInstanceIDs(list));
    EXPECT_EQ(db.openFileSession(1), 0);
}

} // namespace
