/*
 * Exercises the audio cache on a real temporary folder, from path and name building through
 * lookup, pruning and clearing up to opening media files through a cached WAV copy. A
 * CacheFileEntry stands for one source file and holds its cache names; the folder assigns these
 * and spares the files that living entries name. Records sit in an in-memory database, so tests
 * can set rows or make queries fail directly. The later tests combine entry, folder and
 * FileManager as an opening document would and compare the decoded result.
 */
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Cache/PrivateFolder.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Files/Paths.h"
#include "MediaTestSupport.h"
#include "MemoryCacheDB.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestSupport::TempDir;

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Supplies the format for a track that has no sound of its own, which is why the silent video
// below is expected at 44100 Hz in two channels.
class StereoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 44100; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Stereo; }
    bool isSoundGeneratorInput() const override { return false; }
};

class CacheFolderTest : public testing::Test {
protected:
    CacheFolderTest() { folder.setParentFolder(q(dir.file("parent"))); }

    // Creates a file of exactly one byte, a size the lookup test relies on. The folder isn't
    // created here, so a test has to ensure it first.
    QString touch(const QString& name)
    {
        QFile file(folder.cacheFolder() + name);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return file.fileName();
    }

    // Order matters: the folder takes a pointer to the database and its parent path lies in dir,
    // so it is declared last and destroyed first.
    TempDir dir;
    MemoryCacheDB db;
    AudioCacheFolder folder { nullptr, &db };
};

TEST_F(CacheFolderTest, FolderPathsEndInOurNames)
{
    EXPECT_EQ(folder.cacheFolder(), q(dir.file("parent")) + "/wendo-tqx-Cache/");
    EXPECT_EQ(folder.tempFolder(), q(dir.file("parent")) + "/wendo-tqx-Cache/temp/");
}

// The shared temporary folder is never used as the parent itself: the folder lies in a base that
// only this user may enter.
TEST_F(CacheFolderTest, SharedTempFolderGivesAPrivateBase)
{
    // Empty, plain and with a trailing slash are three ways to name the shared folder, and each
    // must be recognised.
    for (const QString& parent : { QString(), IO::tempPath(), IO::tempPath() + "/" }) {
        AudioCacheFolder shared(nullptr, nullptr);
        shared.setParentFolder(parent);
        const QString path = shared.cacheFolder();
        EXPECT_TRUE(path.endsWith("/tonaspect-" + QString::number(geteuid()) + "/wendo-tqx-Cache/")) << path.toStdString();
        struct stat info {};
        // Cutting 17 characters removes the cache folder's name with the slashes on both sides,
        // leaving the private base. Without a trailing slash lstat looks at the entry itself, so a
        // symbolic link would show up as one.
        ASSERT_EQ(lstat(QFile::encodeName(path.chopped(17)).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, geteuid());
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST(PrivateFolder, RefusesLinksAndNarrowsRights)
{
    TempDir dir;
    ASSERT_TRUE(PrivateFolder::ensure(q(dir.file("a/b"))));
    // Opens the folder to everybody, so the second call has to tighten an existing folder instead
    // of accepting it as it is.
    chmod(dir.file("a/b").c_str(), 0777);
    ASSERT_TRUE(PrivateFolder::ensure(q(dir.file("a/b"))));
    struct stat info {};
    lstat(dir.file("a/b").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The link points to a folder that was just accepted, so it is refused for being a link and
    // not for its target.
    std::filesystem::create_directory_symlink(dir.file("a/b"), dir.file("link"));
    EXPECT_FALSE(PrivateFolder::ensure(q(dir.file("link"))));
    TestSupport::writeFile(dir.file("plain"), "x");
    EXPECT_FALSE(PrivateFolder::ensure(q(dir.file("plain"))));
}

TEST_F(CacheFolderTest, NamesCarryBaseIdAndEnding)
{
    CacheFileEntry entry(q(dir.file("take one.flac")), &folder, nullptr);
    struct Case {
        int64_t id;
        int kind;
        const char* pattern;
    };
    // Names are built from base, six random characters, id and an ending for the kind. An id of 0
    // or -1 is written as 0, so a negative number never reaches a file name.
    for (const Case& c : { Case { 42, CachePitch, "^take one\\.\\w{6}\\.42\\.pc\\.bin$" },
             Case { 42, CachePeaks, "^take one\\.\\w{6}\\.42\\.pf\\.bin$" },
             Case { 0, CacheUncompressed, "^take one\\.\\w{6}\\.0\\.wav$" },
             Case { -1, CacheUncompressed, "^take one\\.\\w{6}\\.0\\.wav$" } }) {
        entry.id = c.id;
        QString name;
        folder.makeCacheFileName(entry, name, c.kind, QString());
        EXPECT_TRUE(QRegularExpression(c.pattern).match(name).hasMatch()) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.cacheFolder() + name)) << "the name is only reserved";
    }
    entry.id = 42;
    // A rate in whole thousands is shortened, 48000 to 48k; 44100 isn't, so it is written out.
    EXPECT_TRUE(entry.newResampledPath(48000).contains(QRegularExpression("/take one_48k\\.\\w{6}\\.42\\.wav$")));
    EXPECT_TRUE(entry.newResampledPath(44100).contains(QRegularExpression("/take one_44100\\.\\w{6}\\.42\\.wav$")));
}

TEST(CacheFileNumber, ReadsTheLastIdBeforeAnEnding)
{
    struct Case {
        const char* name;
        int64_t id;
    };
    // The number has to stand directly before a known ending. In a.1.Xy12ab.7.pc.bin that is 7,
    // not the earlier 1; an ending or number that doesn't fit gives -1, which is distinct from the
    // valid id 0.
    for (const Case& c : { Case { "a.Xy12ab.42.wav", 42 }, Case { "a.1.Xy12ab.7.pc.bin", 7 }, Case { "a.b.0.pf.bin", 0 },
             Case { "a.b.42.mp3", -1 }, Case { "notes.txt", -1 }, Case { "a.b.x.wav", -1 } })
        EXPECT_EQ(AudioCacheFolder::cacheFileNumber(c.name), c.id) << c.name;
}

// Pruning keeps the sources used last, the active ones and those open documents use, and never
// touches files that are not ours.
TEST_F(CacheFolderTest, PruneRemovesOnlyOurStaleFiles)
{
    ASSERT_TRUE(PrivateFolder::ensure(folder.cacheFolder()));
    for (int id = 1; id <= 30; ++id) {
        MemoryCacheDB::Row row;
        row.id = id;
        // The access time equals the id, so id 30 is the most recently used and id 1 the oldest.
        row.accessed = id;
        row.active = id == 2;
        db.rows.emplace(QString("/src/%1.mp3").arg(id), row);
        touch(QString("s.abcdef.%1.wav").arg(id));
    }
    // No database row has the id 1000, so just the open entry below protects this file.
    touch("held.abcdef.1000.pf.bin");
    CacheFileEntry open(QString("/src/held.mp3"), &folder, &db);
    open.names[CachePeaks] = "held.abcdef.1000.pf.bin";
    const QString foreign = touch("my notes.txt");
    QDir().mkpath(folder.tempFolder());
    touch("temp/s.abcdef.1.wav");

    folder.prune();
    // The 25 sources used last, ids 6 to 30, keep their files, and id 2 survives because it is
    // active. Ids 1, 3, 4 and 5 are removed.
    for (int id = 1; id <= 30; ++id)
        EXPECT_EQ(QFileInfo::exists(folder.cacheFolder() + QString("s.abcdef.%1.wav").arg(id)), id > 5 || id == 2) << id;
    EXPECT_TRUE(QFileInfo::exists(folder.cacheFolder() + "held.abcdef.1000.pf.bin"));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo::exists(folder.tempFolder() + "s.abcdef.1.wav"));

    // With its name cleared from the entry, the held file is protected by nothing but the failed
    // query. If the rows can't be read, no file may be judged stale, or one database error would
    // empty the cache.
    db.failQuery = true;
    open.names[CachePeaks].clear();
    folder.prune();
    EXPECT_TRUE(QFileInfo::exists(folder.cacheFolder() + "held.abcdef.1000.pf.bin"));
}

TEST_F(CacheFolderTest, ClearCacheSparesFilesOfOpenDocuments)
{
    ASSERT_TRUE(PrivateFolder::ensure(folder.cacheFolder()));
    CacheFileEntry open(QString("/src/a.mp3"), &folder, &db);
    // Naming the file in a living entry is what marks it as in use; the database row plays no part
    // in sparing it.
    open.names[CacheUncompressed] = "a.abcdef.1.wav";
    touch("a.abcdef.1.wav");
    touch("b.abcdef.2.wav");
    db.rows["/src/a.mp3"].id = 1;
    folder.clearCache();
    EXPECT_TRUE(QFileInfo::exists(folder.cacheFolder() + "a.abcdef.1.wav"));
    EXPECT_FALSE(QFileInfo::exists(folder.cacheFolder() + "b.abcdef.2.wav"));
    // The records go even though one file stays on disk.
    EXPECT_TRUE(db.rows.empty());
    // Once no entry names a file any more, clearing removes the folder itself too.
    open.names[CacheUncompressed].clear();
    folder.clearCache();
    EXPECT_FALSE(QFileInfo::exists(folder.cacheFolder()));
}

// A recorded file whose size is not the stored one is deleted, and built again under its name.
TEST_F(CacheFolderTest, StaleCacheFileIsDeletedAtLookup)
{
    ASSERT_TRUE(PrivateFolder::ensure(folder.cacheFolder()));
    TestSupport::writeFile(dir.file("s.flac"), "source");
    CacheFileEntry entry(q(dir.file("s.flac")), &folder, &db);
    ASSERT_TRUE(folder.assignCacheFileNames(entry));
    const QString pitch = entry.pitchPath();
    touch(entry.names[CachePitch]);
    // Matches the one byte that touch wrote, so the next lookup accepts the file.
    db.updateCacheFileSize(entry.id, CachePitch, 1);
    // A fresh entry for the same source has to find the recorded names through the database, as a
    // later opening would.
    CacheFileEntry again(q(dir.file("s.flac")), &folder, &db);
    folder.assignCacheFileNames(again);
    EXPECT_TRUE(again.isPitchValid());
    // Now the recorded size disagrees with the file, as after an interrupted write. The lookup
    // deletes the file but keeps its name, so it can be rebuilt at the same path.
    db.updateCacheFileSize(entry.id, CachePitch, 99);
    CacheFileEntry third(q(dir.file("s.flac")), &folder, &db);
    folder.assignCacheFileNames(third);
    EXPECT_FALSE(third.isPitchValid());
    EXPECT_FALSE(QFileInfo::exists(pitch));
    EXPECT_EQ(third.pitchPath(), pitch);
}

struct OpenCase {
    const char* name;
    const char* file;
    // Extra arguments handed to the media generator.
    QStringList codec;
    // The libsndfile format of the cached copy: 16-bit PCM for the MP3 and FLAC sources, float for
    // Ogg.
    int expectedFormat;
};

class OpenThroughCache : public CacheFolderTest, public testing::WithParamInterface<OpenCase> { };

// Compressed sources open into a document through a WAV copy in the cache; the second opening
// reuses the copy.
TEST_P(OpenThroughCache, OpensTheDecodedCopy)
{
    const OpenCase& c = GetParam();
    const auto source = dir.file(c.file);
    ASSERT_TRUE(MediaTest::makeSine(source, 44100, 1, c.codec));
    StereoDevice device;
    FileManager store(&device, nullptr);
    CacheFileEntry entry(q(source), &folder, &db);
    ASSERT_TRUE(store.openFile(source.string(), true, &entry));
    // Lossy encoders may pad the sound, so the length is checked to within 2000 frames of one
    // second.
    EXPECT_NEAR(store.getEndFrame(), 44100, 2000);
    EXPECT_EQ(store.getDocumentPath(), source.string());
    EXPECT_TRUE(entry.isUncompressedValid());
    EXPECT_EQ(store.getLoadedSoundFile()->info().format, c.expectedFormat);
    std::vector<float> samples(4410);
    // Reads a stretch from inside the sound and looks at its peak, since a copy of the right
    // length could still be silent.
    store.readFrames(samples.data(), 10000, 4410, true, false);
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);

    const QString copy = entry.uncompressedPath();
    // A new entry and a new store share just the folder and the database with the first opening,
    // so an equal path shows that the copy was found again and no second one was made.
    CacheFileEntry again(q(source), &folder, &db);
    FileManager second(&device, nullptr);
    ASSERT_TRUE(second.openFile(source.string(), true, &again));
    EXPECT_EQ(again.uncompressedPath(), copy);
}

INSTANTIATE_TEST_SUITE_P(Formats, OpenThroughCache,
    testing::Values(OpenCase { "mp3", "a.mp3", {}, SF_FORMAT_WAV | SF_FORMAT_PCM_16 },
        OpenCase { "ogg", "a.ogg", {}, SF_FORMAT_WAV | SF_FORMAT_FLOAT },
        OpenCase { "flac", "a.flac", {}, SF_FORMAT_WAV | SF_FORMAT_PCM_16 },
        OpenCase { "mp3_in_capitals", "A.MP3", { "-f", "mp3" }, SF_FORMAT_WAV | SF_FORMAT_PCM_16 }),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(CacheFolderTest, VideoTakesItsSoundFromACompanionWav)
{
    const auto video = dir.file("clip.mp4");
    // The clip is made without an audio stream, so its sound can come from nowhere but the WAV
    // with the same base name beside it.
    ASSERT_TRUE(MediaTest::makeMedia({ "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-an" }, video));
    TestSupport::writeWav(dir.file("clip.wav"), std::vector<float>(8000, 0.25f), 1, 8000, TestSupport::SampleFormat::Pcm16);
    StereoDevice device;
    FileManager store(&device, nullptr);
    CacheFileEntry entry(q(video), &folder, &db);
    ASSERT_TRUE(store.openFile(video.string(), true, &entry));
    EXPECT_TRUE(store.hasVideo());
    uint32_t width = 0;
    uint32_t height = 0;
    store.getVideoSize(width, height);
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 48u);
    // The companion has 8000 frames at 8000 Hz, and the count stays 8000: it isn't converted to
    // the device's 44100 Hz.
    EXPECT_EQ(store.getEndFrame(), 8000);
    EXPECT_EQ(TestSupport::readFile(entry.uncompressedPath().toStdString()), TestSupport::readFile(dir.file("clip.wav")))
        << "a WAV companion is copied, not converted";
}

TEST_F(CacheFolderTest, VideoWithoutSoundOpensAsSilentTrack)
{
    const auto video = dir.file("mute.mp4");
    ASSERT_TRUE(MediaTest::makeMedia({ "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-an" }, video));
    StereoDevice device;
    FileManager store(&device, nullptr);
    store.setTempFolder(dir.file("recordings").string());
    CacheFileEntry entry(q(video), &folder, &db);
    ASSERT_TRUE(store.openFile(video.string(), true, &entry));
    EXPECT_TRUE(store.hasVideo());
    // Two seconds of video at the device's 44100 Hz make 88200 frames, and saving them in two
    // channels gives 176400 zero samples.
    EXPECT_EQ(store.getEndFrame(), 88200);
    EXPECT_FALSE(QFileInfo::exists(entry.uncompressedPath())) << "a failed conversion leaves no copy";
    // The track reads past its empty file, which is no file cut short: it saves as silence.
    ASSERT_TRUE(store.saveToFile(dir.file("mute.wav").string(), nullptr, nullptr));
    EXPECT_EQ(TestSupport::readSound(dir.file("mute.wav")).samples, std::vector<float>(2 * 88200, 0.0f));
}

TEST_F(CacheFolderTest, UnreadableSourceFailsWithoutLeavingACopy)
{
    // The ending promises Ogg but the content is no audio, so the failure comes from decoding and
    // not from a missing file. It must be reported both with and without a cache entry.
    TestSupport::writeFile(dir.file("bad.ogg"), std::string(4000, 'z'));
    StereoDevice device;
    FileManager store(&device, nullptr);
    CacheFileEntry entry(q(dir.file("bad.ogg")), &folder, &db);
    EXPECT_FALSE(store.openFile(dir.file("bad.ogg").string(), true, &entry));
    EXPECT_FALSE(store.openFile(dir.file("bad.ogg").string(), true, nullptr));
    EXPECT_FALSE(QFileInfo::exists(entry.uncompressedPath()));
}

} // namespace
