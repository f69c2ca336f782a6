#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Mp3/Mp3Encoder.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerReader.h"
#include "AudioFiles/Store/SavedTableOwner.h"
#include "AudioFiles/Codecs/FlacCodec.h"
#include "Core/Text/UiTextProvider.h"
#include "Cache/MemoryCacheDB.h"
#include "MediaTestSupport.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using TestSupport::SampleFormat;
using TestSupport::TempDir;

class MonoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

std::vector<float> ramp(int frames)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = float(i % 20000 - 10000) / 32768.0f;
    return samples;
}

std::vector<float> sine(int frames, int rate)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * i / rate));
    return samples;
}

// Runs the action with writes limited to the given number of bytes per file.
template <typename Action>
void withFileSizeLimit(rlim_t bytes, Action action)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
}

size_t entriesIn(const std::filesystem::path& folder)
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

class SavingTest : public testing::Test {
protected:
    SavingTest()
    {
        store.setTempFolder(dir.file("work").string());
        folder.setParentFolder(QString::fromStdString(dir.file("cache").string()));
    }

    // doc.wav: 20000 frames of a ramp; the document drops [1000, 3000) with its undo table.
    void openEditedDocument()
    {
        TestSupport::writeWav(dir.file("doc.wav"), ramp(20000), 1, 8000, SampleFormat::Pcm16);
        ASSERT_TRUE(store.openFile(dir.file("doc.wav").string(), true));
        store.getDataManager().deleteRange(1000, 3000, &store.getDataManager().savedTable(0), true);
        expected = ramp(20000);
        expected.erase(expected.begin() + 1000, expected.begin() + 3000);
    }

    std::vector<float> readDocument()
    {
        std::vector<float> out(static_cast<size_t>(store.getEndFrame()));
        store.readFrames(out.data(), 0, store.getEndFrame(), true, false);
        return out;
    }

    // Puts the deleted stretch back as undo would and checks the whole ramp plays again.
    void expectUndoRestoresTheRamp()
    {
        store.getDataManager().reinsertDeleted(store.getDataManager().savedTable(0), 1000, 3000, 0);
        EXPECT_EQ(readDocument(), ramp(20000));
    }

    TempDir dir;
    MonoDevice device;
    FileManager store { &device, nullptr };
    MemoryCacheDB db;
    AudioCacheFolder folder { nullptr, &db };
    std::vector<float> expected;
};

TEST_F(SavingTest, SaveAsNewWavWritesTheDocumentAndKeepsUndo)
{
    openEditedDocument();
    const std::string old = TestSupport::readFile(dir.file("doc.wav"));
    ASSERT_TRUE(store.saveToFile(dir.file("out/new.wav").string(), nullptr, nullptr));
    EXPECT_EQ(TestSupport::readSound(dir.file("out/new.wav")).samples, expected);
    EXPECT_EQ(TestSupport::readFile(dir.file("doc.wav")), old);
    EXPECT_EQ(store.getDocumentPath(), dir.file("out/new.wav").string());
    EXPECT_TRUE(store.isReadOnly(store.getLoadedFileNumber()));
    EXPECT_EQ(store.getDataManager().table().blocks.size(), 1u);
    EXPECT_EQ(entriesIn(dir.file("out")), 1u) << "no partial file stays behind";
    struct stat info {};
    ASSERT_EQ(stat(dir.file("out/new.wav").c_str(), &info), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "a saved file is not left private";
    expectUndoRestoresTheRamp();
}

TEST_F(SavingTest, SaveInPlaceReplacesTheFileAndKeepsUndo)
{
    openEditedDocument();
    ASSERT_TRUE(store.saveToFile(std::string(), nullptr, nullptr));
    EXPECT_EQ(TestSupport::readSound(dir.file("doc.wav")).samples, expected);
    EXPECT_EQ(readDocument(), expected);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    expectUndoRestoresTheRamp();
}

// A save cut off by a full disk (here the file-size limit) keeps the old file byte for byte and
// the document as it was, undo included.
TEST_F(SavingTest, FailedSaveKeepsTheOldFileAndTheDocument)
{
    openEditedDocument();
    const std::string old = TestSupport::readFile(dir.file("doc.wav"));
    bool saved = true;
    withFileSizeLimit(16384, [&] { saved = store.saveToFile(std::string(), nullptr, nullptr); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(TestSupport::readFile(dir.file("doc.wav")), old);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    EXPECT_EQ(store.getDocumentPath(), dir.file("doc.wav").string());
    EXPECT_EQ(readDocument(), expected);
    expectUndoRestoresTheRamp();
}

TEST_F(SavingTest, WavWithUnknownChunkIsReplacedAndReopened)
{
    TestSupport::writeWav(dir.file("doc.wav"), ramp(4000), 1, 8000, SampleFormat::Pcm16);
    // An extra chunk that libsndfile does not know makes the file read-only in place.
    std::string bytes = TestSupport::readFile(dir.file("doc.wav"));
    bytes += std::string("zzzz\x04\0\0\0abcd", 12);
    const uint32_t riff = uint32_t(bytes.size() - 8);
    bytes.replace(4, 4, reinterpret_cast<const char*>(&riff), 4);
    TestSupport::writeFile(dir.file("doc.wav"), bytes);
    ASSERT_TRUE(store.openFile(dir.file("doc.wav").string(), true));
    ASSERT_TRUE(store.isOpenedDocument());
    store.getDataManager().deleteRange(0, 1000, &store.getDataManager().savedTable(0), true);
    // A replacement that cannot be written completely changes nothing, undo included.
    bool saved = true;
    withFileSizeLimit(4096, [&] { saved = store.saveToFile(std::string(), nullptr, nullptr); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(TestSupport::readFile(dir.file("doc.wav")), bytes);
    EXPECT_EQ(store.getDataManager().savedTables().size(), 1u);
    ASSERT_TRUE(store.saveToFile(std::string(), nullptr, nullptr));
    std::vector<float> tail = ramp(4000);
    tail.erase(tail.begin(), tail.begin() + 1000);
    EXPECT_EQ(TestSupport::readSound(dir.file("doc.wav")).samples, tail);
    EXPECT_EQ(store.getEndFrame(), 3000);
    EXPECT_TRUE(store.getDataManager().savedTables().empty()) << "the store starts afresh on the new file";
}

// A new recording is saved from its temporary file; recording can go on afterwards.
TEST_F(SavingTest, RecordingIsSavedIntoANewFile)
{
    ASSERT_TRUE(store.createRecordingFile());
    const std::vector<float> take = ramp(5000);
    ASSERT_EQ(store.appendFloatFrames(take.data(), 5000, true), 5000);
    ASSERT_TRUE(store.saveToFile(dir.file("take.wav").string(), nullptr, nullptr));
    EXPECT_EQ(TestSupport::readSound(dir.file("take.wav")).samples, take);
    EXPECT_EQ(readDocument(), take);
    ASSERT_EQ(store.appendFloatFrames(take.data(), 1000, true), 1000);
    EXPECT_EQ(store.getEndFrame(), 6000);
}

// What a save hands on to be written beside the new file (a project's edit list) is its working
// copy of the edit list: it names the commands of the saved tables and lists the store's files
// with their sizes as the document's own edit list would, and it holds no tie to the commands,
// which keep to the document's edit list.
TEST_F(SavingTest, TheSavedEditListNamesItsCommandsAndFiles)
{
    struct Command : SavedTableOwner {
        void detachFromEditList() override { detached = true; }
        std::string shortClassName() const override { return "DataDeleteCommand"; }
        bool detached = false;
    } command;
    TestSupport::writeWav(dir.file("doc.wav"), ramp(20000), 1, 8000, SampleFormat::Pcm16);
    ASSERT_TRUE(store.openFile(dir.file("doc.wav").string(), true));
    DataManager& list = store.getDataManager();
    const int32_t key = list.registerCommand(&command, 20000);
    // The store outlives the command: the edit list must not call it once it is gone.
    const struct Forget {
        DataManager& list;
        int32_t key;
        ~Forget() { list.forgetCommand(key); }
    } forget { list, key };
    list.deleteRange(1000, 3000, &list.savedTable(key), true);
    // A saved table whose command is gone is written without a name.
    list.forgetCommand(list.registerCommand(nullptr, 18000));

    std::string written;
    ASSERT_TRUE(store.saveWavFile(dir.file("out/new.wav").string(), nullptr,
        [&](const std::string&, DataManager& after, int32_t) {
            after.saveToText(written);
            return true;
        }));
    const size_t commands = written.find("<Commands>");
    ASSERT_NE(commands, std::string::npos) << written;
    const size_t named = written.find("<Command ptr=\"DataDeleteCommand\" endFrame=\"3000\"", commands);
    EXPECT_NE(named, std::string::npos) << written;
    const size_t unnamed = written.find("<Command endFrame=\"18000\"", commands);
    EXPECT_NE(unnamed, std::string::npos) << written;
    EXPECT_LT(named, unnamed) << "the saved tables are written in key order: " << written;
    // doc.wav (0), the empty recording record (1), the new file with the document's 18000 frames
    // (2), and the stretch that only the undo table reads, copied out of the file that the
    // document leaves (3).
    EXPECT_NE(written.find("<Files>\nFile: 0  size: 20000\nFile: 1  size: 0\nFile: 2  size: 18000\n"
                           "File: 3  size: 2000\n</Files>"),
        std::string::npos)
        << written;

    // The document's own edit list still holds the command: undo takes the delete back.
    EXPECT_FALSE(command.detached);
    std::string own;
    list.saveToText(own);
    EXPECT_NE(own.find("<Command ptr=\"DataDeleteCommand\""), std::string::npos) << own;
    list.reinsertDeleted(list.savedTable(key), 1000, 3000, 0);
    EXPECT_EQ(readDocument(), ramp(20000));
}

TEST_F(SavingTest, RefusedSaves)
{
    FileManager empty(&device, nullptr);
    EXPECT_FALSE(empty.saveToFile(dir.file("nothing.wav").string(), nullptr, nullptr)) << "nothing was written";
    EXPECT_FALSE(std::filesystem::exists(dir.file("nothing.wav")));
    openEditedDocument();
    EXPECT_FALSE(store.saveToFile(dir.file("a.aiff").string(), nullptr, nullptr));
    EXPECT_FALSE(store.saveToFile(dir.file("a.mp3").string(), nullptr, nullptr)) << "needs a cache entry";
    EXPECT_EQ(store.getDocumentPath(), dir.file("doc.wav").string());
    EXPECT_EQ(readDocument(), expected);
}

TEST_F(SavingTest, IsDifferentPath)
{
    openEditedDocument();
    EXPECT_FALSE(store.isDifferentPath(dir.file("doc.wav").string()));
    EXPECT_FALSE(store.isDifferentPath(dir.file("doc.wav").string() + "/"));
    EXPECT_FALSE(store.isDifferentPath(std::string()));
    EXPECT_TRUE(store.isDifferentPath(dir.file("other.wav").string()));
}

struct EncodedCase {
    const char* suffix;
};

class EncodedSave : public SavingTest, public testing::WithParamInterface<EncodedCase> { };

// Compressed saves write the document into the cache copy first, encode it into the target and
// leave the document on the copy, which the next opening of the target finds again.
TEST_P(EncodedSave, WritesTheTargetAndRegistersTheCopy)
{
    const std::string suffix = GetParam().suffix;
    TestSupport::writeWav(dir.file("tone.wav"), sine(44100, 44100), 1, 44100, SampleFormat::Pcm16);
    ASSERT_TRUE(store.openFile(dir.file("tone.wav").string(), true));
    store.getDataManager().deleteRange(0, 4100, &store.getDataManager().savedTable(0), true);
    const std::string target = dir.file("out." + suffix).string();
    TestSupport::writeFile(target, "old");
    CacheFileEntry entry(QString::fromStdString(target), &folder, &db);
    ASSERT_TRUE(store.saveToFile(target, &entry, nullptr));
    EXPECT_EQ(store.getDocumentPath(), target);
    EXPECT_TRUE(entry.isUncompressedValid());
    EXPECT_EQ(store.getLoadedSoundFile()->info().frames, 40000);

    // Decode the target independently and check its length and level.
    const auto decoded = dir.file("decoded.wav");
    ASSERT_TRUE(MediaTest::makeMedia({ "-i", QString::fromStdString(target) }, decoded));
    const TestSupport::WavContents sound = TestSupport::readSound(decoded);
    EXPECT_NEAR(double(sound.samples.size()), 40000.0, suffix == "mp3" ? 2400.0 : suffix == "ogg" ? 256.0 : 0.0);
    double power = 0.0;
    for (float s : sound.samples)
        power += double(s) * s;
    EXPECT_NEAR(std::sqrt(power / double(sound.samples.size())), 0.3536, 0.02);

    CacheFileEntry again(QString::fromStdString(target), &folder, &db);
    FileManager reopened(&device, nullptr);
    ASSERT_TRUE(reopened.openFile(target, true, &again));
    EXPECT_EQ(again.uncompressedPath(), entry.uncompressedPath());
    EXPECT_EQ(reopened.getEndFrame(), 40000);
}

INSTANTIATE_TEST_SUITE_P(Formats, EncodedSave, testing::Values(EncodedCase { "flac" }, EncodedCase { "ogg" }, EncodedCase { "mp3" }),
    [](const testing::TestParamInfo<EncodedCase>& info) { return std::string(info.param.suffix); });

// A reader of a sine, optionally cut short.
class SineReader : public FileManagerReader {
public:
    SineReader(int channelCount, int64_t available)
        : channels(channelCount)
        , left(available)
    {
    }
    int sampleRate() const override { return rate; }
    int channelCount() const override { return channels; }
    int bitsPerSample() const override { return bits; }
    void rewind() override { position = 0; }
    int32_t readFloatFrames(float* buffer, int32_t frames) override
    {
        const int32_t n = int32_t(std::min<int64_t>(frames, left - position));
        for (int32_t i = 0; i < n * channels; ++i)
            buffer[i] = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * double(position + i / channels) / rate));
        position += n;
        return std::max(n, 0);
    }

    int channels;
    int rate = 44100;
    int bits = 16;
    int64_t left;
    int64_t position = 0;
};

TEST_F(SavingTest, WavWriterReportsProgressAndDepth)
{
    SineReader reader(1, 40000);
    reader.bits = 24;
    MediaTest::RecordingListener listener;
    ASSERT_TRUE(FileManager::writeWavFile(dir.file("a.wav").string(), reader, 40000, &listener, nullptr, 0));
    ASSERT_EQ(listener.percents.size(), 3u);
    EXPECT_NEAR(listener.percents[0], 40.96, 0.01);
    EXPECT_NEAR(listener.percents[1], 81.92, 0.01);
    EXPECT_EQ(listener.percents[2], 100.0);
    EXPECT_EQ(TestSupport::readSound(dir.file("a.wav")).format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    ASSERT_TRUE(FileManager::writeWavFile(dir.file("b.wav").string(), reader, 100, nullptr, nullptr, 8));
    EXPECT_EQ(TestSupport::readSound(dir.file("b.wav")).format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

// Writers that fail (short input, a cancel, a full disk) leave an existing target as it was.
// Opus codes 8, 12, 16, 24 and 48 kHz only: a 44.1 kHz or 22.05 kHz source is written at 48 kHz,
// as long as the source, with the sine in its place.
TEST_F(SavingTest, OpusOfAnotherRateIsWrittenAt48kHz)
{
    for (const int rate : { 44100, 22050 }) {
        SCOPED_TRACE(rate);
        SineReader reader(2, 40000);
        reader.rate = rate;
        const std::string target = dir.file("sine" + std::to_string(rate) + ".opus").string();
        ASSERT_TRUE(FileManager::writeEncodedFile(target, reader, 40000, true, nullptr, nullptr, true, 0.5));
        const TestSupport::WavContents written = TestSupport::readSound(target);
        EXPECT_EQ(written.sampleRate, 48000);
        EXPECT_EQ(written.channels, 2);
        EXPECT_EQ(int64_t(written.samples.size()) / 2, std::llround(40000.0 * 48000 / rate));
        double power = 0.0;
        for (float v : written.samples)
            power += double(v) * v;
        EXPECT_NEAR(std::sqrt(power / double(written.samples.size())), 0.3536, 0.03);
    }
}

// The installed (translated) string table's texts 66 "Encoding compressed file", 70 "Writing file
// contents to disk" and 71 "Decoding compressed file" name the work in the progress display.
class TableTexts : public UiTextProvider {
public:
    QString getString(int id) const override { return texts.count(id) ? texts.at(id) : QString(); }
    std::string translateContentName(const std::string& text) const override { return text; }
    std::map<int, QString> texts { { 66, "kodiert" }, { 70, "geschrieben" }, { 71, "dekodiert" } };
};

TEST_F(SavingTest, ProgressTellsTheInstalledTexts)
{
    TableTexts texts;
    UiTextProvider::install(&texts);
    const auto labels = [](const MediaTest::RecordingListener& listener) {
        QStringList all;
        for (const QString& label : listener.labels)
            all += label;
        return all.join(QLatin1Char('|')).toStdString();
    };
    SineReader reader(1, 20000);
    MediaTest::RecordingListener wav;
    EXPECT_TRUE(FileManager::writeWavFile(dir.file("a.wav").string(), reader, 20000, &wav, nullptr, 16));
    MediaTest::RecordingListener ogg;
    EXPECT_TRUE(FileManager::writeEncodedFile(dir.file("a.ogg").string(), reader, 20000, true, &ogg, nullptr, false, 0.4));
    MediaTest::RecordingListener mp3;
    EXPECT_TRUE(encodeMp3WithPreset(dir.file("a.mp3").string(), reader, 20000, 3, &mp3));
    MediaTest::RecordingListener flac;
    EXPECT_TRUE(encodeFlacFile(dir.file("a.flac").string(), reader, 20000, &flac, nullptr, 0, -1));
    for (const auto* listener : { &wav, &ogg, &mp3, &flac })
        EXPECT_EQ(labels(*listener), "kodiert");

    // A document saved into a new file tells the copying of its audio.
    ASSERT_NO_FATAL_FAILURE(openEditedDocument());
    MediaTest::RecordingListener save;
    ASSERT_TRUE(store.saveToFile(dir.file("saved.wav").string(), nullptr, &save, nullptr));
    EXPECT_EQ(labels(save), "geschrieben");

    // An Ogg source is decoded into the cache.
    CacheFileEntry entry(QString::fromStdString(dir.file("a.ogg").string()), &folder, &db);
    FileManager opened(&device, nullptr);
    MediaTest::RecordingListener decode;
    ASSERT_TRUE(opened.openFile(dir.file("a.ogg").string(), true, &entry, &decode));
    EXPECT_EQ(labels(decode), "dekodiert");
    UiTextProvider::install(nullptr);
}

TEST_F(SavingTest, FailedWritersKeepTheOldTarget)
{
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> write;
        bool limitSize;
    };
    const std::vector<Case> cases {
        { "wav_short_input", [](const std::string& p) { SineReader r(1, 100); return FileManager::writeWavFile(p, r, 16384, nullptr, nullptr, 16); }, false },
        { "ogg_cancelled", [](const std::string& p) {
             SineReader r(1, 40000);
             MediaTest::RecordingListener l;
             l.cancelAfterProgress = true;
             return FileManager::writeEncodedFile(p, r, 40000, true, &l, nullptr, false, 0.5);
         }, false },
        { "wav_full_disk", [](const std::string& p) { SineReader r(2, 400000); return FileManager::writeWavFile(p, r, 400000, nullptr, nullptr, 0); }, true },
        { "mp3_full_disk", [](const std::string& p) { SineReader r(2, 400000); return encodeMp3WithPreset(p, r, 400000, 4, nullptr); }, true },
        { "mp3_cancelled", [](const std::string& p) {
             SineReader r(1, 400000);
             MediaTest::RecordingListener l;
             l.cancelAfterProgress = true;
             return encodeMp3WithPreset(p, r, 400000, 3, &l);
         }, false },
    };
    for (const Case& c : cases) {
        const std::string target = dir.file(std::string(c.name) + ".out").string();
        TestSupport::writeFile(target, "old");
        bool written = true;
        if (c.limitSize)
            withFileSizeLimit(20000, [&] { written = c.write(target); });
        else
            written = c.write(target);
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(TestSupport::readFile(target), "old") << c.name;
    }
    EXPECT_EQ(entriesIn(dir.path()), cases.size()) << "no partial files stay behind";
}

TEST_F(SavingTest, Mp3RefusesThreeChannelsBeforeMakingAFile)
{
    SineReader reader(3, 1000);
    EXPECT_FALSE(encodeMp3WithQuality(dir.file("three.mp3").string(), reader, 1000, 0, nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir.file("three.mp3")));
}

TEST_F(SavingTest, Mp3QualityZeroIsConstant320k)
{
    SineReader reader(2, 88200);
    ASSERT_TRUE(encodeMp3WithQuality(dir.file("cbr.mp3").string(), reader, 88200, 0, nullptr));
    const QString info = FFmpegCommandLine::getMediaInfoText(QString::fromStdString(dir.file("cbr.mp3").string()), false);
    EXPECT_TRUE(info.contains("320")) << info.toStdString();
}

} // namespace
