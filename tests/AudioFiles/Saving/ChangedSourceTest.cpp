// A document's source changed on disk by another program after it was opened: cut short or
// rewritten in place, every save fails with the reason on the display and leaves the files and
// the edit list as they were, and the document is told once; replaced by a rename or deleted,
// every save and playback keep the audio the store opened.
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FilePairListener.h"
#include "MediaTestSupport.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;
using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int kFrames = 20000;

class ChangeListener : public FilePairListener {
public:
    void fileOpened(FileManagerEntry&) override { }
    void fileClosing(FileManagerEntry&) override { }
    void fileChanged(FileManagerEntry& entry) override { told.push_back(entry.path); }

    std::vector<std::string> told;
};

// Every frame its own value, so that a frame read from the wrong place shows.
std::vector<float> ramp(int frames, int from = 0)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = float((from + i) % 30000 - 15000) / 32768.0f;
    return samples;
}

std::vector<float> withoutCut(std::vector<float> samples)
{
    samples.erase(samples.begin() + 1000, samples.begin() + 3000);
    return samples;
}

// The bytes of a WAV of other content, of the frames.
std::string otherWav(const fs::path& scratch, int frames)
{
    TestSupport::writeWav(scratch, ramp(frames, 7777), 1, kRate, SampleFormat::Pcm16);
    const std::string bytes = TestSupport::readFile(scratch);
    fs::remove(scratch);
    return bytes;
}

// Writes into the file itself, as a program that opens it for writing and truncates it does.
void writeInPlace(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

enum class Change { CutShort, Rewritten, Replaced, Deleted };

struct ChangeCase {
    const char* name;
    Change change;
};

// doc.wav, opened and cut at [1000, 3000), then changed by another program.
class SourceFixture {
public:
    explicit SourceFixture(Change change)
    {
        store.setTempFolder(dir.file("work").string());
        TestSupport::writeWav(source(), ramp(kFrames), 1, kRate, SampleFormat::Pcm16);
        opened = store.openFile(source().string(), true);
        store.setPairListener(&listener);
        store.getDataManager().deleteRange(1000, 3000, &store.getDataManager().savedTable(0), true);
        switch (change) {
        case Change::CutShort:
            writeInPlace(source(), otherWav(dir.file("other.wav"), 6000));
            break;
        case Change::Rewritten:
            writeInPlace(source(), otherWav(dir.file("other.wav"), kFrames));
            break;
        case Change::Replaced:
            TestSupport::writeWav(dir.file("other.wav"), ramp(kFrames, 7777), 1, kRate, SampleFormat::Pcm16);
            fs::rename(dir.file("other.wav"), source());
            break;
        case Change::Deleted:
            fs::remove(source());
            break;
        }
        onDisk = fs::exists(source()) ? std::optional(TestSupport::readFile(source())) : std::nullopt;
        blocks = store.getDataManager().table().blocks;
    }

    fs::path source() const { return dir.file("doc.wav"); }

    // The saves of the document: File > Save, Save As and the project's track.
    struct Save {
        const char* name;
        std::function<bool(SourceFixture&)> run;
        std::function<fs::path(SourceFixture&)> target;
    };
    static std::vector<Save> saves()
    {
        return {
            { "Save", [](SourceFixture& s) { return s.store.saveToFile(s.source().string(), nullptr, &s.display); },
                [](SourceFixture& s) { return s.source(); } },
            { "Save As",
                [](SourceFixture& s) { return s.store.saveToFile(s.dir.file("as.wav").string(), nullptr, &s.display); },
                [](SourceFixture& s) { return s.dir.file("as.wav"); } },
            { "Save Project",
                [](SourceFixture& s) {
                    return s.store.saveWavFile(s.dir.file("p.tqproj/media/audio.wav").string(), &s.display);
                },
                [](SourceFixture& s) { return s.dir.file("p.tqproj/media/audio.wav"); } },
        };
    }

    TestSupport::TempDir dir;
    MediaTest::MonoDevice device { kRate };
    FileManager store { &device, nullptr };
    ChangeListener listener;
    MediaTest::RecordingListener display;
    bool opened = false;
    std::optional<std::string> onDisk;
    std::vector<Block> blocks;
};

class KeptSourceTest : public testing::TestWithParam<ChangeCase> { };

// Cut short or rewritten in place: each save answers false and says why, the target keeps what
// was there (nothing where there was nothing), the edit list stays, and the document is told of
// the file once, naming it.
TEST(ChangedSourceTest, SavesOverAudioChangedInPlaceFailAndSayWhy)
{
    const struct {
        Change change;
        std::function<QString(SourceFixture&)> reason;
    } cases[] = {
        { Change::CutShort,
            [](SourceFixture&) {
                // The second block reads from file frame 3000 on, of which 3000 are left.
                return QStringLiteral("Unexpected end of input file. Expected 17000 frames but got 3000");
            } },
        { Change::Rewritten, [](SourceFixture& s) { return FileManager::changedFileText(s.source().string()); } },
    };
    for (const auto& c : cases) {
        for (const SourceFixture::Save& save : SourceFixture::saves()) {
            SCOPED_TRACE(std::string(save.name) + (c.change == Change::CutShort ? ", cut short" : ", rewritten"));
            SourceFixture s(c.change);
            ASSERT_TRUE(s.opened);
            const bool existed = fs::exists(save.target(s));
            EXPECT_FALSE(save.run(s));
            ASSERT_FALSE(s.display.failures.empty());
            EXPECT_EQ(s.display.failures.front(), c.reason(s));
            EXPECT_EQ(s.listener.told, std::vector<std::string> { s.source().string() });
            if (existed)
                EXPECT_EQ(TestSupport::readFile(save.target(s)), *s.onDisk);
            else
                EXPECT_FALSE(fs::exists(save.target(s)));
            EXPECT_EQ(s.store.getDataManager().table().blocks, s.blocks);
            EXPECT_EQ(s.store.getEndFrame(), kFrames - 2000);
            EXPECT_EQ(s.store.getDocumentPath(), s.source().string());

            // A second try fails alike; the document was told already.
            s.display.failures.clear();
            EXPECT_FALSE(save.run(s));
            EXPECT_FALSE(s.display.failures.empty());
            EXPECT_EQ(s.listener.told.size(), 1u);
        }
    }
}

// A read of the cut document ends where the file stopped delivering: 1000 frames of the first
// block and the 3000 left of the second.
TEST(ChangedSourceTest, AReadTellsWhereTheFileCutShortStoppedDelivering)
{
    SourceFixture s(Change::CutShort);
    std::vector<float> out(kFrames - 2000);
    EXPECT_EQ(s.store.readFrames(out.data(), 0, kFrames - 2000, true, false), 4000);
    EXPECT_EQ(s.store.readFrames(out.data(), 0, 1000, true, false), 1000);
    EXPECT_EQ(s.store.readFrames(out.data(), 500, 1000, true, false), 1000) << "frame 1000 is file frame 3000";
    EXPECT_EQ(s.store.readFrames(out.data(), 4500, 100, true, false), 0);
    EXPECT_EQ(s.store.readFrames(out.data(), -50, 100, true, false), 100);
    EXPECT_EQ(s.store.readFrames(out.data(), kFrames - 2000, 100, true, false), 100) << "past the end is silence";
}

// Replaced by a rename or deleted: the store still holds the file it opened, every save writes
// the opened audio with the cut, playback plays it, and nobody is alarmed.
TEST_P(KeptSourceTest, SavesAndPlaybackKeepTheOpenedAudio)
{
    const std::vector<float> expected = withoutCut(ramp(kFrames));
    for (const SourceFixture::Save& save : SourceFixture::saves()) {
        SCOPED_TRACE(save.name);
        SourceFixture s(GetParam().change);
        ASSERT_TRUE(s.opened);
        s.store.updatePlaybackPolicy();
        s.store.syncFiles(true, false);
        std::vector<float> heard(expected.size());
        int32_t position = 0;
        s.store.readPlaybackBlock(heard.data(), static_cast<int32_t>(heard.size()), position);
        EXPECT_EQ(heard, expected) << "playback plays another file or silence";
        EXPECT_EQ(s.store.takePlaybackReadFailures(), 0);

        ASSERT_TRUE(save.run(s)) << (s.display.failures.empty() ? "" : s.display.failures.front().toStdString());
        EXPECT_EQ(TestSupport::readSound(save.target(s)).samples, expected);
        EXPECT_TRUE(s.listener.told.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, KeptSourceTest,
    testing::Values(ChangeCase { "replaced_by_a_rename", Change::Replaced }, ChangeCase { "deleted", Change::Deleted }),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The program's own saves: in place and twice, and by another store on the same file (another
// instance), raise no alarm, and each later save writes the whole document.
TEST(ChangedSourceTest, OwnSavesRaiseNoAlarm)
{
    TestSupport::TempDir dir;
    const fs::path path = dir.file("doc.wav");
    TestSupport::writeWav(path, ramp(kFrames), 1, kRate, SampleFormat::Pcm16);
    MediaTest::MonoDevice device(kRate);
    ChangeListener listener;
    FileManager store(&device, nullptr);
    FileManager other(&device, nullptr);
    store.setTempFolder(dir.file("work").string());
    other.setTempFolder(dir.file("other").string());
    ASSERT_TRUE(store.openFile(path.string(), true));
    ASSERT_TRUE(other.openFile(path.string(), true));
    store.setPairListener(&listener);

    store.getDataManager().deleteRange(1000, 3000, &store.getDataManager().savedTable(0), true);
    ASSERT_TRUE(store.saveToFile(path.string(), nullptr, nullptr));
    store.syncFiles(true, false);
    store.getDataManager().deleteRange(0, 1000, &store.getDataManager().savedTable(1), true);
    ASSERT_TRUE(store.saveToFile(path.string(), nullptr, nullptr));
    std::vector<float> expected = withoutCut(ramp(kFrames));
    expected.erase(expected.begin(), expected.begin() + 1000);
    EXPECT_EQ(TestSupport::readSound(path).samples, expected);

    other.getDataManager().deleteRange(0, 10000, &other.getDataManager().savedTable(0), true);
    ASSERT_TRUE(other.saveToFile(path.string(), nullptr, nullptr));
    store.syncFiles(true, false);
    EXPECT_TRUE(store.changedFile().empty());
    ASSERT_TRUE(store.saveToFile(dir.file("as.wav").string(), nullptr, nullptr));
    EXPECT_EQ(TestSupport::readSound(dir.file("as.wav")).samples, expected);
    EXPECT_TRUE(listener.told.empty());
}

// Noticed before any save: a sync (as playback starts) tells the document once.
TEST(ChangedSourceTest, ASyncTellsOfARewrittenFileOnce)
{
    SourceFixture s(Change::Rewritten);
    s.store.syncFiles(true, false);
    s.store.syncFiles(true, false);
    EXPECT_EQ(s.listener.told, std::vector<std::string> { s.source().string() });
    EXPECT_EQ(s.store.changedFile(), s.source().string());
    EXPECT_EQ(s.listener.told.size(), 1u);
}

} // namespace
