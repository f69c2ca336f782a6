// A project save onto a disk that fills up fails whole and leaves the document as it was.
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QMutexLocker>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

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
    {
        // The document's threads read the edit list under the store's lock.
        QMutexLocker lock(&store.mutex());
        list.savedTable(0) = list.table();
        DataManager::BlockIndexTable silence(3 * kRate);
        silence.blocks.push_back(Block { 0, -1, 0 });
        list.insertTable(silence, kRate, 4 * kRate, true);
    }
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

namespace {

struct LaterFailure {
    const char* name;
    bool overItsOwnProject; // the document is the project in the folder, saved before the edit
};

void PrintTo(const LaterFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

class ProjectFileFailureTest : public SessionTest, public testing::WithParamInterface<LaterFailure> { };

// False or an exception: either way the save did not finish.
bool saveFails(SessionHandle& window, const std::filesystem::path& folder)
{
    try {
        return !window.saveProject(folder.string(), nullptr, false);
    } catch (const std::exception&) {
        return true;
    }
}

std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = TestSupport::readFile(entry.path());
    return files;
}

} // namespace

// The embedded audio is written whole and then project.xml finds no room: the document has not
// moved onto the new audio, which is gone with the failed save, and reads its own files still.
TEST_P(ProjectFileFailureTest, AFailureAfterTheAudioKeepsTheDocumentOnItsOwnFiles)
{
    TestSupport::SmallDisk disk(temp.path(), 1024 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const auto source = temp.file("voice.wav");
    TestSupport::writeWav(source, TestSupport::sine(440.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.openFile(source.string(), nullptr));
    const auto folder = disk.path() / "song.tqproj";
    std::map<std::string, std::string> earlier;
    if (GetParam().overItsOwnProject) {
        ASSERT_TRUE(window.saveProject(folder.string(), nullptr, false));
        earlier = filesUnder(folder);
    }
    FileManager& store = window.document().primaryStore();
    DataManager& list = store.getDataManager();
    constexpr int32_t silentFrames = 3 * kRate;
    {
        QMutexLocker lock(&store.mutex());
        list.savedTable(0) = list.table();
        DataManager::BlockIndexTable silence(silentFrames);
        silence.blocks.push_back(Block { 0, -1, 0 });
        list.insertTable(silence, kRate, 4 * kRate, true);
    }
    const std::vector<float> audio = readAll(store);
    const std::vector<Block> blocks = list.table().blocks;
    const std::vector<Block> undo = list.savedTable(0).blocks;

    // Room for the new 16-bit audio in whole pages, and for nothing after it.
    const uint64_t audioBytes = 44 + 2 * uint64_t(kFrames + silentFrames);
    ASSERT_NO_FATAL_FAILURE(leaveFree(disk.path(), (audioBytes + 4095) / 4096 * 4096));
    EXPECT_TRUE(saveFails(window, folder));
    EXPECT_EQ(list.table().blocks, blocks);
    EXPECT_EQ(list.savedTable(0).blocks, undo);
    EXPECT_EQ(readAll(store), audio) << "the document's audio changed sample by sample";
    if (GetParam().overItsOwnProject)
        EXPECT_TRUE(filesUnder(folder) == earlier) << "the earlier project changed";
    else
        EXPECT_FALSE(std::filesystem::exists(folder / "media/audio.wav"));

    std::filesystem::remove(disk.path() / "filler");
    const auto elsewhere = temp.file("roomy.tqproj");
    ASSERT_TRUE(window.saveProject(elsewhere.string(), nullptr, false));
    EXPECT_EQ(TestSupport::readSound(elsewhere / "media/audio.wav").samples, audio);
    EXPECT_EQ(readAll(store), audio);
}

INSTANTIATE_TEST_SUITE_P(Folders, ProjectFileFailureTest,
    testing::Values(LaterFailure { "IntoANewFolder", false }, LaterFailure { "OverItsOwnProject", true }),
    [](const testing::TestParamInfo<LaterFailure>& info) { return std::string(info.param.name); });
