// The cache folder over a real marker database: the records it keeps make a second opening of
// a compressed source reuse its WAV copy.
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "Database/MarkerDbFixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Reports the same 44100 Hz that makeMp3 uses, so a second of sound comes to about 44100 frames.
class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 44100; }
    uint32_t bitDepth() const override { return 16; }
    int32_t channelFormat() const override { return 1; }
    bool isSoundGeneratorInput() const override { return false; }
};

// Writes a sine tone with the ffmpeg program, which has to be installed. Succeeds only if ffmpeg
// ends normally with code 0 within a minute. The -y option lets it replace an existing file, which
// the test of a changed source needs.
bool makeMp3(const std::string& path, double seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds), "-ac", "1",
            QString::fromStdString(path) });
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit
        && ffmpeg.exitCode() == 0;
}

// Brings together an open database, a cache folder below the temporary directory and a one second
// MP3. The folder and the entries of most tests share one database, so what one entry records can
// be found by the next.
class MarkerDbCacheFolder : public MarkerDbFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open());
        folder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
        source = temp.file("take.mp3").string();
        ASSERT_TRUE(makeMp3(source, 1.0));
    }

    // Opens the source into a fresh document through the cache; the entry keeps its names.
    bool openDocument(CacheFileEntry& entry, int32_t& frames)
    {
        // The store lives only for this call, so a later opening can reuse nothing from its
        // memory, only what the folder and the database hold. On failure frames keeps its old
        // value.
        FileManager store(&device, nullptr);
        if (!store.openFile(source, true, &entry))
            return false;
        frames = store.getEndFrame();
        return true;
    }

    // The column name is pasted into the SQL text, so pass a plain column name. A missing value
    // becomes "none", which matches no size or cache file name.
    std::string recorded(const char* column, int64_t fileId)
    {
        return queryText(
            std::string("SELECT ") + column + " FROM cache_files WHERE file_id=" + std::to_string(fileId))
            .value_or("none");
    }

    MonoDevice device;
    AudioCacheFolder folder { nullptr, &db };
    std::string source;
};

TEST_F(MarkerDbCacheFolder, SecondOpeningReusesTheRecordedWav)
{
    CacheFileEntry first(QString::fromStdString(source), &folder, &db);
    int32_t frames = 0;
    ASSERT_TRUE(openDocument(first, frames));
    // MP3 coding pads the sound, so the length is near one second but not exact.
    EXPECT_NEAR(frames, 44100, 2000);
    ASSERT_GT(first.id, 0);
    ASSERT_TRUE(first.isUncompressedValid());
    const QString copy = first.uncompressedPath();
    EXPECT_EQ(recorded("uncompressed_file", first.id), first.names[CacheUncompressed].toStdString());
    EXPECT_EQ(recorded("uncompressed_size", first.id), std::to_string(QFileInfo(copy).size()));

    // A second decoding would rewrite the copy and so move its time.
    const QDateTime marked(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(copy);
        // setFileTime needs an open file. ReadWrite leaves the content alone, while WriteOnly
        // would empty the copy.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(marked, QFileDevice::FileModificationTime));
    }
    // A new entry that knows only the source path, so its id and copy name have to come from the
    // database.
    CacheFileEntry again(QString::fromStdString(source), &folder, &db);
    int32_t againFrames = 0;
    ASSERT_TRUE(openDocument(again, againFrames));
    EXPECT_EQ(againFrames, frames);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.uncompressedPath(), copy);
    EXPECT_EQ(QFileInfo(copy).lastModified().toUTC(), marked) << "the copy was decoded again";
    // Still one row: the second opening recognised the source and did not add it again.
    EXPECT_EQ(queryInt("SELECT count(*) FROM files"), 1);
}

TEST_F(MarkerDbCacheFolder, ChangedSourceIsDecodedAgainUnderItsName)
{
    CacheFileEntry first(QString::fromStdString(source), &folder, &db);
    int32_t frames = 0;
    ASSERT_TRUE(openDocument(first, frames));
    const QString copy = first.uncompressedPath();

    // Replaces the source under the same path with a tone twice as long, so the state recorded for
    // it no longer matches.
    ASSERT_TRUE(makeMp3(source, 2.0));
    CacheFileEntry changed(QString::fromStdString(source), &folder, &db);
    int32_t changedFrames = 0;
    ASSERT_TRUE(openDocument(changed, changedFrames));
    EXPECT_NEAR(changedFrames, 88200, 2000);
    // The copy keeps its path and is rewritten in place; the recorded sizes of both copy and
    // source must follow.
    EXPECT_EQ(changed.uncompressedPath(), copy);
    EXPECT_EQ(recorded("uncompressed_size", changed.id), std::to_string(QFileInfo(copy).size()));
    EXPECT_EQ(queryInt("SELECT size FROM files WHERE file_id=" + std::to_string(changed.id)),
        QFileInfo(QString::fromStdString(source)).size());
}

// Pruning asks the database which sources to keep: those used last and those open anywhere.
TEST_F(MarkerDbCacheFolder, PruneKeepsTheFilesTheDatabaseNames)
{
    CacheFileEntry kept(QString::fromStdString(source), &folder, &db);
    // Only assigns and records names. Nothing is decoded, so the test creates the files itself,
    // and empty ones will do.
    ASSERT_TRUE(folder.assignCacheFileNames(kept));
    const QString keptPath = kept.uncompressedPath();
    QFile(keptPath).open(QIODevice::WriteOnly);
    // The name is appended without a separator, so cacheFolder() has to end in one. No record
    // names this file.
    const QString stranger = folder.cacheFolder() + "gone.abcdef.999.wav";
    QFile(stranger).open(QIODevice::WriteOnly);
    // With the entry's own names emptied, only the database can still tell prune to keep the file.
    kept.names = {};

    folder.prune();
    EXPECT_TRUE(QFileInfo::exists(keptPath));
    EXPECT_FALSE(QFileInfo::exists(stranger));

    // Removes the records and the folder itself, not just the files in it.
    folder.clearCache();
    EXPECT_EQ(queryInt("SELECT count(*) FROM cache_files"), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.cacheFolder()));
}

TEST_F(MarkerDbCacheFolder, ClosedDatabaseLeavesNamesUnrecorded)
{
    // Never opened, so there is nowhere to record a name.
    MarkerDB closed;
    AudioCacheFolder unrecorded(nullptr, &closed);
    unrecorded.setParentFolder(QString::fromStdString(temp.file("other").string()));
    CacheFileEntry entry(QString::fromStdString(source), &unrecorded, &closed);
    // Names are still handed out. The entry gets no id, so it stays -1 and the name carries 0 in
    // the place of the number.
    EXPECT_TRUE(unrecorded.assignCacheFileNames(entry));
    EXPECT_EQ(entry.id, -1);
    EXPECT_TRUE(entry.uncompressedPath().endsWith(".0.wav"));
}

} // namespace
