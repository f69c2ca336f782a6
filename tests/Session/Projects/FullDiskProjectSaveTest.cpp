// A project save onto a disk that fills up fails whole and leaves the document as it was.
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int32_t kFrames = 5 * kRate;

void leaveFree(const std::filesystem::path& folder, uint64_t bytes)
{
    const std::filesystem::space_info space = std::filesystem::space(folder);
    ASSERT_GT(space.available, bytes);
    std::ofstream filler(folder / "filler", std::ios::binary);
    filler << std::string(space.available - bytes, 'x');
}

std::vector<float> readAll(FileManager& store)
{
    std::vector<float> out(static_cast<size_t>(store.getEndFrame()));
    store.readFrames(out.data(), 0, store.getEndFrame(), true, false);
    return out;
}

class FullDiskProjectSaveTest : public SessionTest { };

} // namespace

// The embedded audio cannot be written whole: the save says so and the document keeps reading
// its own audio, edit list and undo table, and saves whole elsewhere afterwards.
TEST_F(FullDiskProjectSaveTest, ProjectSaveOnAFullDiskKeepsTheDocument)
{
    TestSupport::SmallDisk disk(temp.path(), 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const auto source = temp.file("voice.wav");
    TestSupport::writeWav(source, TestSupport::sine(440.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.openFile(source.string(), nullptr));
    FileManager& store = window.document().primaryStore();
    DataManager& list = store.getDataManager();
    list.savedTable(0) = list.table();
    DataManager::BlockIndexTable silence(3 * kRate);
    silence.blocks.push_back(Block { 0, -1, 0 });
    list.insertTable(silence, kRate, 4 * kRate, true);
    const std::vector<float> audio = readAll(store);
    const std::vector<Block> blocks = list.table().blocks;
    const std::vector<Block> undo = list.savedTable(0).blocks;

    leaveFree(disk.path(), 64 * 1024);
    const auto folder = disk.path() / "song.tqproj";
    EXPECT_FALSE(window.saveProject(folder.string(), nullptr, false));
    EXPECT_FALSE(std::filesystem::exists(folder / "media/audio.wav"));
    EXPECT_EQ(list.table().blocks, blocks);
    EXPECT_EQ(list.savedTable(0).blocks, undo);
    EXPECT_EQ(readAll(store), audio) << "the document's audio changed sample by sample";

    const auto elsewhere = temp.file("roomy.tqproj");
    ASSERT_TRUE(window.saveProject(elsewhere.string(), nullptr, false));
    EXPECT_EQ(TestSupport::readSound(elsewhere / "media/audio.wav").samples, audio);
    EXPECT_EQ(readAll(store), audio);
}
