/*
 * Checks how the marker database keeps its files: recognising them by path, refreshing their
 * stored state, holding view and cache records, and cascading a delete. Each test opens the
 * database, creates small files, calls the methods and then mostly reads the tables with plain
 * SQL, so the stored rows are checked as well as the return values. The id that openFile or
 * getCacheFiles yields is the key for the later calls.
 */
#include "MarkerDbFixture.h"

#include <QDir>

#include <chrono>
#include <thread>

namespace {

TEST_F(MarkerDbFixture, OpeningANewFileAddsItsRowPathAndDescriptionMarker)
{
    ASSERT_TRUE(open());
    const std::string path = makeFile("take.wav");
    std::string xml = "untouched";
    // The numbers are the sampling rate and the frame count; the last argument asks for a refresh
    // of a known file. The string is an output that a new file leaves untouched.
    const int64_t id = db.openFile(path.c_str(), 48000, 480, &xml, false);
    ASSERT_GT(id, 0);
    EXPECT_EQ(queryInt("SELECT count(*) FROM files"), 1);
    EXPECT_EQ(queryText("SELECT filename FROM files"), "take.wav");
    EXPECT_EQ(queryInt("SELECT size FROM files"), 8);
    EXPECT_EQ(queryInt("SELECT samplingrate FROM files"), 48000);
    EXPECT_EQ(queryText("SELECT fullpath FROM file_desc WHERE rowid=" + std::to_string(id)), path);
    // The marker added with a new file spans all of it, from 0 to the 480 frames passed above, and
    // has an empty description.
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers WHERE file_id=" + std::to_string(id)
                  + " AND startFrame=0 AND endFrame=480 AND color=-2"),
        1);
    EXPECT_EQ(queryText("SELECT md.description FROM markers m JOIN marker_desc md ON md.rowid=m.marker_id"), "");
    EXPECT_EQ(xml, "untouched");
    EXPECT_EQ(db.getFileID(path.c_str()), id);
}

TEST_F(MarkerDbFixture, OtherSpellingsOfAPathNameTheSameFile)
{
    ASSERT_TRUE(open());
    const std::string path = makeFile("same.wav");
    const int64_t id = db.openFile(path.c_str(), 0, 0, nullptr, false);
    ASSERT_GT(id, 0);
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(temp.path().string()));
    EXPECT_EQ(db.openFile("same.wav", 0, 0, nullptr, false), id);
    // No folder x is created here, so the path matches only if "x/.." is reduced before the
    // lookup.
    EXPECT_EQ(db.openFile("./x/../same.wav", 0, 0, nullptr, false), id);
    QDir::setCurrent(previous);
    // A backslash has to count as a separator too, or this would name another file.
    std::string backslashed = temp.path().string() + "\\same.wav";
    EXPECT_EQ(db.openFile(backslashed.c_str(), 0, 0, nullptr, false), id);
    EXPECT_EQ(queryInt("SELECT count(*) FROM files"), 1);
}

TEST_F(MarkerDbFixture, AMissingFileIsNeitherOpenedNorKnown)
{
    ASSERT_TRUE(open());
    const std::string missing = temp.file("missing.wav").string();
    // The failure leaves no row behind, as the count below confirms.
    EXPECT_EQ(db.openFile(missing.c_str(), 0, 0, nullptr, false), -1);
    EXPECT_EQ(db.getFileID(missing.c_str()), -1);
    EXPECT_EQ(queryInt("SELECT count(*) FROM files"), 0);
}

TEST_F(MarkerDbFixture, RefreshStoresTheNewStateAndResetsCachesOnlyWhenChanged)
{
    ASSERT_TRUE(open());
    const std::string path = makeFile("r.wav", "1234");
    const int64_t id = db.openFile(path.c_str(), 0, 10, nullptr, false);
    ASSERT_TRUE(db.setCacheFileName(id, "peaks", CacheFileRecord::Peak));
    ASSERT_TRUE(db.updateCacheFileSize(id, CacheFileRecord::Peak, 77));

    // The content is the same, so a refresh stores the new frame count but keeps the cached size
    // of 77.
    EXPECT_EQ(db.openFile(path.c_str(), 0, 20, nullptr, true), id);
    EXPECT_EQ(queryInt("SELECT numframes FROM files"), 20);
    EXPECT_EQ(queryInt("SELECT peak_size FROM cache_files"), 77);

    // Going from four to six bytes changes the file, and the refresh then sets the cached size to
    // 0, since the cache was made from the old content.
    TestSupport::writeFile(path, "123456");
    EXPECT_EQ(db.openFile(path.c_str(), 0, 30, nullptr, true), id);
    EXPECT_EQ(queryInt("SELECT size FROM files"), 6);
    EXPECT_EQ(queryInt("SELECT numframes FROM files"), 30);
    EXPECT_EQ(queryInt("SELECT peak_size FROM cache_files"), 0);
}

TEST_F(MarkerDbFixture, ViewRecordsRoundTrip)
{
    ASSERT_TRUE(open());
    const std::string path = makeFile("v.wav");
    const int64_t id = db.openFile(path.c_str(), 0, 0, nullptr, false);
    // A file without a view record reads as empty text, which is not an error.
    EXPECT_EQ(db.readFileView(id), "");
    // Contains both kinds of quotes. The doubled single quote has to come back doubled, so the
    // text must not pass through SQL quoting.
    const std::string view = "<View zoom=\"2\" note='it''s'/>";
    EXPECT_TRUE(db.writeFileView(id, view));
    EXPECT_EQ(db.readFileView(id), view);
    // No file has the id 0: reading gives empty text, while writing reports failure.
    EXPECT_EQ(db.readFileView(0), "");
    EXPECT_FALSE(db.writeFileView(0, view));
}

TEST_F(MarkerDbFixture, CacheRecordsOfANewAndAKnownFile)
{
    ASSERT_TRUE(open());
    const std::string path = makeFile("c.wav", "abc");
    CacheFileRecord record;
    // Deliberately untidy input: a backslash in the path and a leftover name. The call has to put
    // the path into its stored form and clear the names.
    record.path = temp.path().string() + "\\c.wav";
    record.entries[0].name = "stale";
    // False means that there was no cache record yet. The file is still added, with sampling rate
    // 0 and its description marker, and fileId is filled in.
    EXPECT_FALSE(db.getCacheFiles(record));
    EXPECT_EQ(record.path, path);
    EXPECT_GT(record.fileId, 0);
    EXPECT_TRUE(record.unchanged);
    EXPECT_EQ(record.entries[0].name, "");
    EXPECT_EQ(queryInt("SELECT samplingrate FROM files"), 0);
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers"), 1);

    ASSERT_TRUE(db.setCacheFileName(record.fileId, "u.raw", CacheFileRecord::Uncompressed));
    ASSERT_TRUE(db.setCacheFileName(record.fileId, "p.pitch", CacheFileRecord::Pitch));
    ASSERT_TRUE(db.updateCacheFileSize(record.fileId, CacheFileRecord::Pitch, 1234));
    // The names of different kinds share one row for the file.
    EXPECT_EQ(queryInt("SELECT count(*) FROM cache_files"), 1);

    CacheFileRecord known;
    known.path = path;
    EXPECT_TRUE(db.getCacheFiles(known));
    EXPECT_EQ(known.fileId, record.fileId);
    EXPECT_TRUE(known.unchanged);
    EXPECT_EQ(known.entries[CacheFileRecord::Uncompressed].name, "u.raw");
    EXPECT_EQ(known.entries[CacheFileRecord::Pitch].name, "p.pitch");
    EXPECT_EQ(known.entries[CacheFileRecord::Pitch].size, 1234);
    EXPECT_EQ(known.entries[CacheFileRecord::Peak].name, "");

    TestSupport::writeFile(path, "abcdef");
    CacheFileRecord changed;
    changed.path = path;
    // The return value and the flag tell different things: the record exists, so the call
    // succeeds, but the file has grown from three to six bytes, so unchanged is false.
    EXPECT_TRUE(db.getCacheFiles(changed));
    EXPECT_FALSE(changed.unchanged);
    EXPECT_EQ(queryInt("SELECT size FROM files"), 3); // not updated here

    // This call stores the new state. Until then the old size stays, so the change remains
    // detectable.
    EXPECT_TRUE(db.updateFile(record.fileId));
    EXPECT_EQ(queryInt("SELECT size FROM files"), 6);
    // There is no row with this id to update.
    EXPECT_FALSE(db.updateFile(9999));
}

TEST_F(MarkerDbFixture, ARewrittenFileIsRestampedAndItsCachesReset)
{
    ASSERT_TRUE(open());
    const std::string path = makeFile("w.wav", "ab");
    const int64_t id = db.openFile(path.c_str(), 0, 0, nullptr, false);
    db.setCacheFileName(id, "peak", CacheFileRecord::Peak);
    // Gives the four kinds the sizes 10, 11, 12 and 13, which add up to the 46 expected below.
    for (int kind = 0; kind < CacheFileRecord::KindCount; ++kind)
        db.updateCacheFileSize(id, kind, 10 + kind);

    // Nothing has been rewritten yet, so the call succeeds and leaves the cached sizes alone.
    EXPECT_TRUE(db.restampRewrittenFile(path));
    EXPECT_EQ(queryInt("SELECT uncompressed_size + peak_size + pitch_size + resampled_size FROM cache_files"), 46);

    TestSupport::writeFile(path, "abcd");
    EXPECT_TRUE(db.restampRewrittenFile(path));
    EXPECT_EQ(queryInt("SELECT size FROM files"), 4);
    EXPECT_EQ(queryInt("SELECT uncompressed_size + peak_size + pitch_size + resampled_size FROM cache_files"), 0);
    // A missing file fails, but an existing file that the database does not know counts as
    // success.
    EXPECT_FALSE(db.restampRewrittenFile(temp.file("gone.wav").string()));
    EXPECT_TRUE(db.restampRewrittenFile(makeFile("unknown.wav")));
}

TEST_F(MarkerDbFixture, MostRecentFilesCountCachedAndActiveFiles)
{
    ASSERT_TRUE(open());
    std::vector<int64_t> ids;
    for (int i = 0; i < 4; ++i) {
        const std::string path = makeFile("m" + std::to_string(i) + ".wav");
        ids.push_back(db.openFile(path.c_str(), 0, 0, nullptr, false));
        // Sets access times of 100 to 103 in place of those from openFile, so that the order is
        // certain.
        db.connection()->execute(("UPDATE files SET lastaccess=" + std::to_string(100 + i) + " WHERE file_id="
            + std::to_string(ids.back()))
                                     .c_str());
    }
    // The first three files get a cache record; the fourth is only marked active.
    for (int i = 0; i < 3; ++i)
        db.setCacheFileName(ids[i], "c", CacheFileRecord::Peak);
    db.connection()->execute(("INSERT INTO temp.tmp_active_files VALUES (" + std::to_string(ids[3]) + ", 1)").c_str());

    std::set<int64_t> recent;
    EXPECT_TRUE(db.getMostRecentFiles(2, recent));
    // The limit of 2 applies to cached files and takes the newest, 1 and 2. File 3 comes on top
    // because it is active, and file 0 drops out.
    EXPECT_EQ(recent, (std::set<int64_t> { ids[1], ids[2], ids[3] }));
    // A limit of 0 is refused, and the set is emptied even though file 3 is still active.
    EXPECT_FALSE(db.getMostRecentFiles(0, recent));
    EXPECT_TRUE(recent.empty());

    EXPECT_TRUE(db.markFileAccessed(ids[0]));
    // The comparison yields 1 or 0. The stored time was 100, so 1 shows that it was replaced.
    EXPECT_GT(queryInt("SELECT lastaccess > 2000000 FROM files WHERE file_id=" + std::to_string(ids[0])), 0);
    EXPECT_FALSE(db.markFileAccessed(-1));
    EXPECT_TRUE(db.clearCacheFilesTable());
    EXPECT_EQ(queryInt("SELECT count(*) FROM cache_files"), 0);
}

TEST_F(MarkerDbFixture, DeletingAFileRowCascades)
{
    ASSERT_TRUE(open());
    const int64_t id = db.openFile(makeFile("d.wav").c_str(), 0, 0, nullptr, false);
    db.setCacheFileName(id, "c", CacheFileRecord::Peak);
    // Deletes the row with plain SQL, so no method of the database class can tidy up: the marker
    // and the cache record have to go by the schema's own rules.
    db.connection()->execute(("DELETE FROM files WHERE file_id=" + std::to_string(id)).c_str());
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers"), 0);
    EXPECT_EQ(queryInt("SELECT count(*) FROM cache_files"), 0);
}

} // namespace
