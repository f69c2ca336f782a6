/*
 * Checks what a cleanup of the marker database builds on: the statistics, the file lists by age
 * and annotation, and a deletion that spares files in use. addFile gives a row a chosen access
 * time, and setDescription fills the marker that openFile created, so age and annotation can be
 * set separately.
 */
#include "MarkerDbFixture.h"

namespace {

class MarkerDbCleanupTest : public MarkerDbFixture {
protected:
    // The UPDATE has to follow openFile, which adds the row and gives it an access time of its
    // own.
    int64_t addFile(const std::string& name, double lastAccess)
    {
        const int64_t id = db.openFile(makeFile(name).c_str(), 0, 100, nullptr, false);
        sqlite3x::Statement(*db.connection(), "UPDATE files SET lastaccess=? WHERE file_id=?")
            .bindAll(lastAccess, id)
            .run();
        return id;
    }
    // The subquery yields a single marker, so this is meant for a file that still has only the one
    // openFile made. With more, SQLite picks which one is changed.
    void setDescription(int64_t fileId, const std::string& text)
    {
        sqlite3x::Statement(*db.connection(),
            "UPDATE marker_desc SET description=? WHERE rowid=(SELECT marker_id FROM markers WHERE file_id=?)")
            .bindAll(text, fileId)
            .run();
    }
};

TEST_F(MarkerDbCleanupTest, StatisticsCountAnnotatedFiles)
{
    ASSERT_TRUE(open());
    DatabaseStats stats;
    ASSERT_TRUE(db.getDatabaseStats(stats));
    EXPECT_EQ(stats.fileCount, 0);
    EXPECT_EQ(stats.annotatedFileCount, 0);
    EXPECT_EQ(stats.markerCount, 0);
    EXPECT_GT(stats.databaseBytes, 0);
    // SQLite files consist of whole pages, and a page is at least 512 bytes and a power of two.
    EXPECT_EQ(stats.databaseBytes % 512, 0);

    const int64_t empty = addFile("empty.wav", 2400000);
    const int64_t blank = addFile("blank.wav", 2400001);
    const int64_t noted = addFile("noted.wav", 2400002);
    const int64_t twoMarkers = addFile("two.wav", 2400003);
    (void)empty;
    setDescription(blank, "   ");
    setDescription(noted, " a note ");
    db.connection()->execute(
        ("INSERT INTO markers (file_id, startFrame, endFrame, color) VALUES (" + std::to_string(twoMarkers) + ", 1, 2, 0)")
            .c_str());
    ASSERT_TRUE(db.getDatabaseStats(stats));
    EXPECT_EQ(stats.fileCount, 4);
    // Counted are the file with a real text and the one with a second marker; a text of spaces
    // does not count. The five markers are one for each of the four files and the added one.
    EXPECT_EQ(stats.annotatedFileCount, 2);
    EXPECT_EQ(stats.markerCount, 5);

    std::vector<FilePathEntry> entries;
    ASSERT_TRUE(db.getAllFilePaths(entries));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].fileId, twoMarkers); // most recent first
    EXPECT_TRUE(entries[0].annotated);
    EXPECT_TRUE(entries[1].annotated);
    EXPECT_FALSE(entries[2].annotated);
    EXPECT_FALSE(entries[3].annotated);
}

TEST_F(MarkerDbCleanupTest, OldFilesAreListedAndDeletedUnlessInUse)
{
    ASSERT_TRUE(open());
    const int64_t old = addFile("old.wav", 2400000);
    const int64_t annotated = addFile("annotated.wav", 2400001);
    const int64_t openHere = addFile("here.wav", 2400002);
    const int64_t openElsewhere = addFile("elsewhere.wav", 2400003);
    // Keeps the access time openFile gave it, so it is too new for a limit of one day.
    const int64_t recent = db.openFile(makeFile("recent.wav").c_str(), 0, 0, nullptr, false);
    setDescription(annotated, "keep me");
    db.setCacheFileName(old, "peaks", CacheFileRecord::Peak);
    // A file can be in use in two ways: listed in this connection's temporary table, or in
    // active_files under another running instance, as set up below.
    sqlite3x::Statement(*db.connection(), "INSERT INTO temp.tmp_active_files VALUES (?, 1)").bind(1, openHere).run();
    MarkerDB other;
    ASSERT_TRUE(other.openOrCreateFileMarkerDB(dbPath().c_str(), false));
    const int64_t otherInstance = other.openNewAppInstance(nullptr);
    sqlite3x::Statement(*other.connection(), "INSERT INTO active_files VALUES (?, ?)")
        .bindAll(openElsewhere, otherInstance)
        .run();

    std::vector<int64_t> ids;
    ASSERT_TRUE(db.getFilesNotAccessedInDays(1, false, ids));
    // Newest first, so annotated comes before old. Both open files are left out despite their age.
    EXPECT_EQ(ids, (std::vector<int64_t> { annotated, old }));
    ASSERT_TRUE(db.getFilesNotAccessedInDays(1, true, ids));
    // With true, annotated files are spared as well.
    EXPECT_EQ(ids, std::vector<int64_t> { old });
    ASSERT_TRUE(db.getFilesNotAccessedInDays(0, false, ids));
    // Zero days takes in the recent file too: old, annotated and recent.
    EXPECT_EQ(ids.size(), 3u);
    (void)recent;

    EXPECT_EQ(db.deleteFiles({}), 0);
    // Four ids go in but only old and annotated are deleted. The three files left keep one marker,
    // one description and one path each, and the only cache record goes with old.
    EXPECT_EQ(db.deleteFiles({ old, openHere, openElsewhere, annotated }), 2);
    EXPECT_EQ(queryInt("SELECT count(*) FROM files"), 3);
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers"), 3);
    EXPECT_EQ(queryInt("SELECT count(*) FROM marker_desc"), 3);
    EXPECT_EQ(queryInt("SELECT count(*) FROM file_desc"), 3);
    EXPECT_EQ(queryInt("SELECT count(*) FROM cache_files"), 0);
    db.vacuum();
    DatabaseStats stats;
    ASSERT_TRUE(db.getDatabaseStats(stats));
    EXPECT_EQ(stats.fileCount, 3);
}

} // namespace
