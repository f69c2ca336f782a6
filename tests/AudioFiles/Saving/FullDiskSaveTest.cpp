// Saves onto a disk that fills up: each fails whole, says why, keeps the old file byte for byte
// and leaves the document (audio, edit list and undo tables) exactly as it was.
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Codecs/FlacCodec.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Mp3/Mp3Encoder.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerReader.h"
#include "AudioFiles/Store/SavedTableOwner.h"
#include "Cache/MemoryCacheDB.h"
#include "Core/Log/Logger.h"
#include "MediaTestSupport.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 48000;

class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return kRate; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

std::vector<float> tone(int frames)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * i / kRate));
    return samples;
}

std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fills the disk up to the given number of free bytes.
void leaveFree(const std::filesystem::path& folder, uint64_t bytes)
{
    const std::filesystem::space_info space = std::filesystem::space(folder);
    ASSERT_GT(space.available, bytes);
    std::ofstream filler(folder / "filler", std::ios::binary);
    filler << std::string(space.available - bytes, 'x');
}

// A reader of a tone for the writers that need no store.
class ToneReader : public FileManagerReader {
public:
    explicit ToneReader(int frames)
        : m_samples(tone(frames))
    {
    }
    int sampleRate() const override { return kRate; }
    int channelCount() const override { return 1; }
    int bitsPerSample() const override { return 16; }
    void rewind() override { m_at = 0; }
    int32_t readFloatFrames(float* buffer, int32_t frames) override
    {
        const int32_t n = std::min<int32_t>(frames, static_cast<int32_t>(m_samples.size()) - m_at);
        std::copy_n(m_samples.begin() + m_at, n, buffer);
        m_at += n;
        return n;
    }

private:
    std::vector<float> m_samples;
    int32_t m_at = 0;
};

// The log while the test runs, in a file of its own.
class LogCapture {
public:
    explicit LogCapture(const std::filesystem::path& file)
        : m_file(file)
    {
        Logger::getInstance()->open(QString::fromStdString(m_file.string()), Logger::Debug, true);
    }
    ~LogCapture() { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }
    std::string text() const
    {
        Logger::getInstance()->flush();
        return bytesOf(m_file);
    }

private:
    std::filesystem::path m_file;
};

class FullDiskSaveTest : public testing::Test {
protected:
    FullDiskSaveTest()
    {
        store.setTempFolder(dir.file("work").string());
        folder.setParentFolder(QString::fromStdString(dir.file("cache").string()));
    }

    // Two seconds of a tone with two seconds of silence inserted at the start, undo kept.
    void openEdited(const std::filesystem::path& path)
    {
        TestSupport::writeWav(path, tone(2 * kRate), 1, kRate, SampleFormat::Pcm16);
        ASSERT_TRUE(store.openFile(path.string(), true));
        DataManager& list = store.getDataManager();
        // The history holds the file as it was opened.
        list.savedTable(0) = list.table();
        DataManager::BlockIndexTable silence(2 * kRate);
        silence.blocks.push_back(Block { 0, -1, 0 });
        list.insertTable(silence, 0, 2 * kRate, true);
        remember();
    }

    void remember()
    {
        audioBefore = readDocument();
        blocksBefore = store.getDataManager().table().blocks;
        savedBefore = store.getDataManager().savedTables();
        pathBefore = store.getDocumentPath();
    }

    std::vector<float> readDocument()
    {
        std::vector<float> out(static_cast<size_t>(store.getEndFrame()));
        store.readFrames(out.data(), 0, store.getEndFrame(), true, false);
        return out;
    }

public:
    void expectDocumentAsBefore()
    {
        EXPECT_EQ(store.getDataManager().table().blocks, blocksBefore);
        const auto& saved = store.getDataManager().savedTables();
        ASSERT_EQ(saved.size(), savedBefore.size());
        for (const auto& [key, table] : savedBefore) {
            EXPECT_EQ(saved.at(key).blocks, table.blocks) << "undo table " << key;
            EXPECT_EQ(saved.at(key).endFrame, table.endFrame) << "undo table " << key;
        }
        EXPECT_EQ(store.getDocumentPath(), pathBefore);
        EXPECT_EQ(readDocument(), audioBefore) << "the document's audio changed sample by sample";
    }

    TestSupport::TempDir dir;
    MonoDevice device;
    FileManager store { &device, nullptr };
    MemoryCacheDB db;
    AudioCacheFolder folder { nullptr, &db };
    std::vector<float> audioBefore;
    std::vector<Block> blocksBefore;
    std::map<int32_t, DataManager::BlockIndexTable> savedBefore;
    std::string pathBefore;
};

// Case: a WAV saved in place on a disk with 64 KiB left. The copies fall short with ENOSPC while
// a truncation would still make the file look whole (a sparse file of zeros).
TEST_F(FullDiskSaveTest, WavInPlaceOnAFullDiskFailsAndKeepsEverything)
{
    TestSupport::SmallDisk disk(dir.path(), 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const auto path = disk.path() / "audio.wav";
    openEdited(path);
    leaveFree(disk.path(), 64 * 1024);
    const std::string old = bytesOf(path);
    LogCapture log(dir.file("test.log"));
    EXPECT_FALSE(store.saveToFile(std::string(), nullptr, nullptr));
    EXPECT_NE(log.text().find("No space left on device"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find(path.string()), std::string::npos) << log.text();
    EXPECT_EQ(bytesOf(path), old);
    expectDocumentAsBefore();

    // With room again the same document saves whole, undo kept.
    std::filesystem::remove(disk.path() / "filler");
    ASSERT_TRUE(store.saveToFile(std::string(), nullptr, nullptr));
    EXPECT_EQ(TestSupport::readSound(path).samples, audioBefore);
    EXPECT_EQ(readDocument(), audioBefore);
}

// Case: an edited FLAC saved in place while its cache folder has no room: the cache copy that
// the encoding reads falls short, so the FLAC is not touched and the document stays on its files.
TEST_F(FullDiskSaveTest, EncodedSaveWithAFullCacheFolderKeepsTheTarget)
{
    TestSupport::SmallDisk disk(dir.path(), 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    folder.setParentFolder(QString::fromStdString((disk.path() / "cache").string()));
    const auto flac = dir.file("song.flac");
    TestSupport::writeWav(dir.file("source.wav"), tone(3 * kRate), 1, kRate, SampleFormat::Pcm16);
    {
        FileManager maker(&device, nullptr);
        ASSERT_TRUE(maker.openFile(dir.file("source.wav").string(), true));
        CacheFileEntry entry(QString::fromStdString(flac.string()), &folder, &db);
        ASSERT_TRUE(maker.saveToFile(flac.string(), &entry, nullptr));
    }
    CacheFileEntry entry(QString::fromStdString(flac.string()), &folder, &db);
    ASSERT_TRUE(store.openFile(flac.string(), true, &entry));
    store.getDataManager().deleteRange(0, kRate, &store.getDataManager().savedTable(0), true);
    remember();
    leaveFree(disk.path(), 8 * 1024);
    const std::string old = bytesOf(flac);
    LogCapture log(dir.file("test.log"));
    EXPECT_FALSE(store.saveToFile(std::string(), &entry, nullptr));
    EXPECT_NE(log.text().find("No space left on device"), std::string::npos) << log.text();
    EXPECT_EQ(bytesOf(flac), old);
    expectDocumentAsBefore();
}

// A command's stretch of a take file that nothing else reads: dropping the command compacts the
// file. Under a file-size limit the compaction falls short part-way, also after a save that failed
// the same way: the file, every block and the document's audio stay as they were, sample for
// sample. With room again the same compaction gives the space back and the audio stays the same.
TEST_F(FullDiskSaveTest, ACompactionThatFallsShortKeepsTheAudio)
{
    // Three seconds that never repeat, so that a shifted frame shows.
    std::vector<float> ramp(3 * kRate);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = float(int((i * 7919) % 60000) - 30000) / 32768.0f;
    TestSupport::writeWav(dir.file("ramp.wav"), ramp, 1, kRate, SampleFormat::Pcm16);
    ramp = TestSupport::readSound(dir.file("ramp.wav")).samples;
    ASSERT_TRUE(store.openFile(dir.file("ramp.wav").string(), true));
    const int32_t take = store.createTempFile();
    ASSERT_GE(take, 0);
    ASSERT_TRUE(store.copyFrames(store.getLoadedFileNumber(), 0, take, 0, 3 * kRate, nullptr));
    DataManager& list = store.getDataManager();
    // The document reads the take's first and last second; an undo table its middle one.
    list.table() = DataManager::BlockIndexTable(2 * kRate);
    list.table().blocks = { Block { 0, take, 0 }, Block { kRate, take, kRate } };
    struct Command : SavedTableOwner {
        void detachFromEditList() override { }
        std::string shortClassName() const override { return "Command"; }
    } command;
    const int32_t key = list.registerCommand(&command, kRate);
    list.savedTable(key) = DataManager::BlockIndexTable(kRate);
    list.savedTable(key).blocks = { Block { 0, take, kRate } };
    const std::vector<float> audio = readDocument();
    ASSERT_EQ(std::vector<float>(audio.begin() + kRate, audio.end()),
        std::vector<float>(ramp.begin() + 2 * kRate, ramp.end()));
    const std::vector<Block> blocks = list.table().blocks;
    const std::string takePath = store.filePath(take);
    const std::string takeBytes = bytesOf(takePath);
    const auto entries
        = [&] { return std::distance(std::filesystem::directory_iterator(dir.file("work")), {}); };
    const auto filesBefore = entries();

    LogCapture log(dir.file("test.log"));
    {
        TestSupport::FileSizeLimit limit(64 * 1024);
        std::filesystem::create_directories(dir.file("out"));
        EXPECT_FALSE(store.saveToFile(dir.file("out/saved.wav").string(), nullptr, nullptr));
        list.forgetCommand(key);
        list.eraseSavedTable(key);
        list.releaseFile(take);
    }
    EXPECT_NE(log.text().find("Could not write " + takePath + ": "), std::string::npos) << log.text();
    EXPECT_EQ(list.table().blocks, blocks);
    EXPECT_TRUE(list.fileCuts().empty());
    EXPECT_EQ(store.fileSize(take), 3 * kRate);
    EXPECT_TRUE(bytesOf(takePath) == takeBytes) << "the take file changed";
    EXPECT_EQ(entries(), filesBefore) << "no partial file stays behind";
    EXPECT_EQ(readDocument(), audio) << "the document's audio changed sample by sample";

    list.releaseFile(take);
    EXPECT_EQ(store.fileSize(take), 2 * kRate);
    EXPECT_EQ(list.table().blocks, (std::vector<Block> { Block { 0, take, 0 }, Block { kRate, take, 0 } }));
    EXPECT_EQ(entries(), filesBefore);
    EXPECT_EQ(readDocument(), audio);
}

// Every writer against a disk that fills at a chosen point: by a file-size limit (EFBIG, no root
// needed) and, where one can be mounted, by a small tmpfs (ENOSPC).
struct WriterCase {
    const char* name;
    const char* suffix;
    std::function<bool(FullDiskSaveTest&, const std::string&, MediaProgressListener*)> write;
};

class FullDiskWriters : public FullDiskSaveTest, public testing::WithParamInterface<WriterCase> {
public:
    void checkFailure(const std::filesystem::path& target, const std::string& reason,
        const std::function<void()>& fill)
    {
        TestSupport::writeWav(target, tone(1000), 1, kRate, SampleFormat::Pcm16);
        const std::string old = bytesOf(target);
        LogCapture log(dir.file("test.log"));
        MediaTest::RecordingListener listener;
        bool written = true;
        fill();
        {
            written = GetParam().write(*this, target.string(), &listener);
        }
        EXPECT_FALSE(written);
        EXPECT_NE(log.text().find(reason), std::string::npos) << log.text().substr(log.text().size() > 1500 ? log.text().size() - 1500 : 0);
        // The progress display hears the reason, as the system words it, to say it.
        ASSERT_FALSE(listener.failures.empty());
        EXPECT_EQ(listener.failures.front().toStdString(), reason);
        EXPECT_EQ(bytesOf(target), old);
        size_t files = 0;
        for (const auto& item : std::filesystem::directory_iterator(target.parent_path()))
            files += item.path().filename() != "filler" ? 1 : 0;
        EXPECT_EQ(files, 1u) << "no partial file stays behind";
        expectDocumentAsBefore();
    }
};

TEST_P(FullDiskWriters, FailWholeOnAFileSizeLimit)
{
    openEdited(dir.file("doc.wav"));
    std::filesystem::create_directories(dir.file("out"));
    const auto target = dir.file("out") / (std::string("target.") + GetParam().suffix);
    std::unique_ptr<TestSupport::FileSizeLimit> limit;
    checkFailure(target, "File too large", [&] { limit = std::make_unique<TestSupport::FileSizeLimit>(64 * 1024); });
    limit.reset();
}

TEST_P(FullDiskWriters, FailWholeOnAFullDisk)
{
    TestSupport::SmallDisk disk(dir.path(), 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    openEdited(dir.file("doc.wav"));
    const auto target = disk.path() / (std::string("target.") + GetParam().suffix);
    checkFailure(target, "No space left on device", [&] { leaveFree(disk.path(), 64 * 1024); });
}

constexpr int kLongFrames = 20 * kRate;

INSTANTIATE_TEST_SUITE_P(Saves, FullDiskWriters,
    testing::Values(
        WriterCase { "SaveAsWav", "wav",
            [](FullDiskSaveTest& t, const std::string& p, MediaProgressListener* l) {
                return t.store.saveToFile(p, nullptr, l, nullptr);
            } },
        WriterCase { "ProjectWav", "wav",
            [](FullDiskSaveTest& t, const std::string& p, MediaProgressListener* l) { return t.store.saveWavFile(p, l); } },
        WriterCase { "WriteWav", "wav",
            [](FullDiskSaveTest&, const std::string& p, MediaProgressListener* l) {
                ToneReader r(kLongFrames);
                return FileManager::writeWavFile(p, r, kLongFrames, l, nullptr, 16);
            } },
        WriterCase { "WriteFlac", "flac",
            [](FullDiskSaveTest&, const std::string& p, MediaProgressListener* l) {
                ToneReader r(kLongFrames);
                return FileManager::writeEncodedFile(p, r, kLongFrames, false, l, nullptr, false, 0.0);
            } },
        WriterCase { "WriteOgg", "ogg",
            [](FullDiskSaveTest&, const std::string& p, MediaProgressListener* l) {
                ToneReader r(kLongFrames * 3);
                return FileManager::writeEncodedFile(p, r, kLongFrames * 3, true, l, nullptr, false, 1.0);
            } },
        WriterCase { "EncodeFlac", "flac",
            [](FullDiskSaveTest&, const std::string& p, MediaProgressListener* l) {
                ToneReader r(kLongFrames);
                return encodeFlacFile(p, r, kLongFrames, l, nullptr, 24, 0);
            } },
        WriterCase { "EncodeMp3", "mp3",
            [](FullDiskSaveTest&, const std::string& p, MediaProgressListener* l) {
                ToneReader r(kLongFrames * 3);
                return encodeMp3WithQuality(p, r, kLongFrames * 3, 0, l);
            } }),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

} // namespace
