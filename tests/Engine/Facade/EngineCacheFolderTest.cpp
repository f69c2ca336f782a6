/*
 * Checks where the engine puts its cache and temp folders, who may enter them, and which files
 * survive clearing and shutdown. The fixture builds an engine with an in-memory cache database and
 * a factory whose documents use real stores and cache entries, so the tests look at real files on
 * disk. useOwnFolder() moves the folders below a temporary directory and has to run before
 * documents are opened, since a document takes its folders from the engine. Tests that open an mp3
 * need the ffmpeg program.
 */
#include "../../AudioFiles/Cache/MemoryCacheDB.h"
#include "EngineDoubles.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Files/Paths.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A document as the session layer makes one: its audio store comes from the engine's store
// factory with no temp folder of its own, and its cache entry from the engine's cache folder.
class CachedDocument : public FileSession {
public:
    // The store and the cache entry are given pointers to parts of the engine, so the engine must
    // exist first. The entry starts without a source; open() supplies it.
    CachedDocument(int windowId, AppEngine& engine)
        : m_windowId(windowId)
        , store(createFileManager(&engine.getOptions(), &engine.getDeviceFormatSource(), nullptr))
        , cache(QString(), &engine.getCacheFiles(), engine.getCacheDatabase())
    {
    }
    // Points the cache entry at the source before the store opens it, because the store is handed
    // that entry and works with it while opening. The result is the store's own.
    bool open(const std::filesystem::path& path)
    {
        cache.resetTo(QString::fromStdString(path.string()));
        return store->openFile(path.string(), true, &cache);
    }

    int windowId() const override { return m_windowId; }
    int64_t documentId() const override { return m_windowId; }
    FileManager& fileManager() override { return *store; }
    const FileManager& constFileManager() const override { return *store; }
    // The fixed answers and empty bodies from here on keep editing, cursor and selection out of
    // these tests; prepareRecording() is the exception and really creates a file through the
    // store.
    bool isReadOnly() const override { return false; }
    bool hasUnsavedContent() const override { return false; }
    void markUnsavedContent() override { }
    void createNewFile() override { }
    void setSessionName(const QString&) override { }
    int32_t playbackCursor() const override { return 0; }
    void setPlaybackCursor(int32_t, bool) override { }
    FrameRange selection() const override { return {}; }
    void setSelection(const FrameRange&) override { }
    FrameRange viewRange() const override { return {}; }
    void setViewRange(const FrameRange&) override { }
    bool prepareRecording() override { return store->createRecordingFile(); }
    void appendRecordedData(const char*, int, int32_t, int32_t) override { }
    void dropRedoTail() override { }
    bool registerRecordedTake(int32_t, int32_t) override { return false; }
    void deleteSelectedRange() override { }

private:
    int m_windowId;

public:
    std::unique_ptr<FileManager> store;
    CacheFileEntry cache;
};

class CachedDocumentFactory : public FileSessionFactory {
public:
    explicit CachedDocumentFactory(AppEngine& engine)
        : m_engine(engine)
    {
    }
    // The session passed in is ignored. Window numbers start at 1 and are not reused, and they
    // double as document ids, so two documents of one factory never share an id.
    std::unique_ptr<FileSession> createSession(FileSession*) override
    {
        return std::make_unique<CachedDocument>(m_nextWindow++, m_engine);
    }

private:
    AppEngine& m_engine;
    int m_nextWindow = 1;
};

// Encodes one second of a 440 Hz tone, mono at 44100 Hz. Gives false when ffmpeg cannot be
// started, runs longer than 60 seconds, crashes or returns an error code, so callers assert on it
// before using the file.
bool makeMp3(const std::filesystem::path& output)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-ac",
            "1", "-ar", "44100", QString::fromStdString(output.string()) });
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The defaults describe a path that could not be examined, so such a path fails the checks on
// existence, permissions and owner.
struct Mode {
    bool exists = false;
    unsigned permissions = 0;
    bool ours = false;
};

// Examines the path itself and not what a link points to. The trailing slash has to go first,
// because with it the system would follow a link to its directory.
Mode modeOf(const QString& path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(IO::withoutTrailingSlash(path)).constData(), &info) != 0)
        return {};
    // Existence here means being a directory: a plain file or a link leaves the flag false. The
    // mask keeps just the read, write and execute bits.
    return { S_ISDIR(info.st_mode), static_cast<unsigned>(info.st_mode & 0777), info.st_uid == geteuid() };
}

// Private means a real directory, mode 0700, owned by the user running the test. The path is
// printed with each check because several folders are tested in a row.
void expectPrivateFolder(const QString& path)
{
    const Mode mode = modeOf(path);
    EXPECT_TRUE(mode.exists) << path.toStdString();
    EXPECT_EQ(mode.permissions, 0700u) << path.toStdString();
    EXPECT_TRUE(mode.ours) << path.toStdString();
}

std::string q(const QString& text)
{
    return text.toStdString();
}

class EngineCacheFolderTest : public ::testing::Test {
protected:
    // The factory keeps a reference to the engine, and the engine receives a plain pointer to the
    // fixture's database, or null when the flag is off.
    void SetUp() override
    {
        engine.createImplementation(std::make_unique<CachedDocumentFactory>(engine),
            std::make_unique<FakeAudioFactory>(false), withDatabase ? &db : nullptr);
    }
    // The settings name a recording folder of the test's own.
    void useOwnFolder()
    {
        engine.getDeviceOptions().setRecordingTempFolder(dir.path().string().c_str());
        engine.applyLoadedSettings();
    }
    // The cast holds because the factory installed in SetUp() makes no other kind of session.
    CachedDocument* newDocument()
    {
        return static_cast<CachedDocument*>(engine.createSession(false, nullptr, nullptr));
    }
    QString cacheFolder() { return engine.getCacheFiles().cacheFolder(); }

    // Read once in SetUp(), so a derived fixture has to change it before calling the base version.
    bool withDatabase = true;
    TestSupport::TempDir dir;
    MemoryCacheDB db;
    // Declared last and therefore destroyed first, while the database it points to and the
    // directory holding its files still exist.
    AppEngine engine { false, true };
};

class EngineCacheWithoutDatabaseTest : public EngineCacheFolderTest {
protected:
    void SetUp() override
    {
        withDatabase = false;
        EngineCacheFolderTest::SetUp();
    }
};

TEST_F(EngineCacheFolderTest, DefaultFoldersArePrivateToTheUserNotInTheSharedTemp)
{
    engine.applyLoadedSettings();
    const QString cache = cacheFolder();
    const QString temp = QString::fromStdString(engine.getTempFolder());
    ASSERT_FALSE(temp.isEmpty());
    // The parent of the cache folder. It is checked for privacy too, since anyone able to write
    // there could rename or replace the folders inside.
    const QString base = QFileInfo(IO::withoutTrailingSlash(cache)).path();
    EXPECT_NE(IO::withoutTrailingSlash(base), IO::tempPath()) << "the cache folder lies directly in the shared temporary folder";
    EXPECT_EQ(temp, cache + "temp/");
    expectPrivateFolder(cache);
    expectPrivateFolder(temp);
    expectPrivateFolder(base);
}

TEST_F(EngineCacheFolderTest, SettingsPlaceTheFoldersAndNarrowAWideExistingOne)
{
    const QString wide = QString::fromStdString(dir.file("wendo-tqx-Cache").string());
    ASSERT_TRUE(QDir().mkpath(wide + "/temp"));
    // The modes are set explicitly because those given by mkpath depend on the umask. Both 0777
    // and 0755 must come out as 0700.
    ASSERT_EQ(chmod(QFile::encodeName(wide).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(wide + "/temp").constData(), 0755), 0);
    useOwnFolder();
    EXPECT_EQ(cacheFolder(), wide + "/");
    EXPECT_EQ(engine.getTempFolder(), q(wide) + "/temp/");
    expectPrivateFolder(wide);
    expectPrivateFolder(wide + "/temp");
}

TEST_F(EngineCacheFolderTest, TempFolderThatIsALinkIsRefused)
{
    const QString elsewhere = QString::fromStdString(dir.file("elsewhere").string());
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.file("wendo-tqx-Cache").string())));
    // The link leads to a real directory, so a check that follows links would accept it.
    ASSERT_TRUE(QFile::link(elsewhere, QString::fromStdString(dir.file("wendo-tqx-Cache/temp").string())));
    useOwnFolder();
    EXPECT_EQ(engine.getTempFolder(), "");
}

TEST_F(EngineCacheFolderTest, SettingsLoadKeepsTheTakesOfCrashedRunsInTheTempFolder)
{
    useOwnFolder();
    const QString take = QString::fromStdString(engine.getTempFolder()) + "unrescued-take.wav";
    TestSupport::writeFile(q(take), "RIFF");
    // A second load over a filled temp folder, as on a start after a crash; the file just has to
    // stay, so its content need not be a playable WAV.
    engine.applyLoadedSettings();
    EXPECT_TRUE(QFileInfo::exists(take));
}

TEST_F(EngineCacheFolderTest, DocumentRecordsIntoTheEngineTempFolder)
{
    useOwnFolder();
    CachedDocument* document = newDocument();
    ASSERT_NE(document, nullptr);
    const std::string storeFolder = document->store->getTempFolder();
    // A prefix test: rfind limited to position 0 gives 0 only if the store's folder begins with
    // the engine's temp folder.
    EXPECT_EQ(storeFolder.rfind(engine.getTempFolder(), 0), 0u) << storeFolder;
    ASSERT_TRUE(document->prepareRecording());
    EXPECT_FALSE(QDir(QString::fromStdString(storeFolder)).isEmpty());
}

TEST_F(EngineCacheFolderTest, Mp3OpenedIntoADocumentLandsInTheCacheFolder)
{
    useOwnFolder();
    const auto mp3 = dir.file("sung.mp3");
    ASSERT_TRUE(makeMp3(mp3));
    CachedDocument* document = newDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->open(mp3));
    const QString copy = document->cache.uncompressedPath();
    EXPECT_EQ(QFileInfo(copy).absolutePath() + "/", cacheFolder());
    EXPECT_TRUE(QFileInfo::exists(copy));
    // One second at 44100 Hz is about 44100 frames; the lower bound leaves room for what encoding
    // does to the length.
    EXPECT_GT(document->store->getEndFrame(), 40000);
    const auto row = db.rows.find(QFileInfo(QString::fromStdString(mp3.string())).absoluteFilePath());
    ASSERT_NE(row, db.rows.end()) << "the source has no cache record";
    // Records are keyed by the absolute source path but hold the bare file name of the copy,
    // without its folder.
    EXPECT_EQ(row->second.names[CacheUncompressed], QFileInfo(copy).fileName());
}

TEST_F(EngineCacheFolderTest, ClearCacheSparesOpenDocumentsAndTheTempFolder)
{
    useOwnFolder();
    const auto mp3 = dir.file("open.mp3");
    ASSERT_TRUE(makeMp3(mp3));
    CachedDocument* document = newDocument();
    ASSERT_TRUE(document->open(mp3));
    ASSERT_TRUE(document->prepareRecording());
    const QString storeFolder = QString::fromStdString(document->store->getTempFolder());
    const QStringList recordings = QDir(storeFolder).entryList(QDir::Files);
    ASSERT_FALSE(recordings.isEmpty());
    const QString rescued = QString::fromStdString(engine.getTempFolder()) + "crashed-run-take.wav";
    TestSupport::writeFile(q(rescued), "RIFF");
    // Belongs to no open document, so clearing has to remove it while the files set up above stay.
    const QString stale = cacheFolder() + "closed.AbCdEf.7.wav";
    TestSupport::writeFile(q(stale), "RIFF");

    engine.clearCache();

    EXPECT_FALSE(QFileInfo::exists(stale));
    // The records go entirely, even the one for the document that is still open and whose copy is
    // kept.
    EXPECT_TRUE(db.rows.empty()) << "the cache records stay";
    EXPECT_TRUE(QFileInfo::exists(document->cache.uncompressedPath())) << "an open document's copy was removed";
    EXPECT_TRUE(QFileInfo::exists(rescued)) << "a take of a crashed run was removed";
    EXPECT_TRUE(QFileInfo::exists(storeFolder + "/" + recordings.front())) << "an open document's recording was removed";
    // No sibling folder with this suffix may be left beside the cache folder once clearing is
    // done.
    EXPECT_FALSE(QFileInfo::exists(IO::withoutTrailingSlash(cacheFolder()) + "-kept-temp"));
    expectPrivateFolder(cacheFolder());
    expectPrivateFolder(QString::fromStdString(engine.getTempFolder()));
    // The open document must still be able to start a recording afterwards, so its temp folder has
    // to remain usable.
    EXPECT_TRUE(document->prepareRecording());
}

TEST_F(EngineCacheFolderTest, ClearCacheWithoutTempFolderRemovesTheCacheFolder)
{
    useOwnFolder();
    const QString stale = cacheFolder() + "closed.AbCdEf.7.pc.bin";
    TestSupport::writeFile(q(stale), "cache");
    // No document is open and, unlike the test before, this one never asks for the temp folder, so
    // the folder itself goes along with the stale file.
    engine.clearCache();
    EXPECT_FALSE(QFileInfo::exists(cacheFolder()));
}

TEST_F(EngineCacheFolderTest, ShutdownPrunesToTheMostRecentSourcesAndOpenDocuments)
{
    useOwnFolder();
    engine.getOptions().numCachedConvertedFiles = 1;
    const auto mp3 = dir.file("open.mp3");
    ASSERT_TRUE(makeMp3(mp3));
    CachedDocument* document = newDocument();
    ASSERT_TRUE(document->open(mp3));
    QStringList files;
    for (int64_t id = 101; id <= 103; ++id) {
        MemoryCacheDB::Row row;
        row.id = id;
        // Access times rise with the id, 1101 to 1103, so with a limit of one source 103 is kept
        // and 101 and 102 are pruned. The id also stands in the file name, which ties each file to
        // its record.
        row.accessed = 1000 + id;
        db.rows.emplace(QString("/gone/%1.mp3").arg(id), row);
        files << cacheFolder() + QString("old.XyZ123.%1.pf.bin").arg(id);
        TestSupport::writeFile(q(files.back()), "peaks");
    }
    const QString kept = document->cache.uncompressedPath();

    // Pruning takes place during this call, without shutdown(). The open document's copy survives
    // in addition to the one source the limit allows.
    engine.stopAllThreads();
    EXPECT_FALSE(QFileInfo::exists(files[0]));
    EXPECT_FALSE(QFileInfo::exists(files[1]));
    EXPECT_TRUE(QFileInfo::exists(files[2])) << "the most recent source lost its cache";
    EXPECT_TRUE(QFileInfo::exists(kept)) << "an open document lost its copy";
}

TEST_F(EngineCacheWithoutDatabaseTest, CacheWorksWithoutRecordsAndNothingIsPruned)
{
    useOwnFolder();
    const auto mp3 = dir.file("plain.mp3");
    ASSERT_TRUE(makeMp3(mp3));
    CachedDocument* document = newDocument();
    ASSERT_TRUE(document->open(mp3));
    EXPECT_TRUE(QFileInfo::exists(document->cache.uncompressedPath()));
    EXPECT_EQ(engine.getCacheDatabase(), nullptr);
    EXPECT_TRUE(db.rows.empty());
    // The path is copied out first because the document must not be used after closeSession().
    // Closing it also means the copy no longer counts as open, so it survives only because nothing
    // is pruned without records.
    const QString copy = document->cache.uncompressedPath();
    engine.closeSession(document);
    engine.stopAllThreads();
    EXPECT_TRUE(QFileInfo::exists(copy));
}

} // namespace
