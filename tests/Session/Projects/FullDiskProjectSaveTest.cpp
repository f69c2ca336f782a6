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

constexpr int32_t kSilentFrames = 3 * kRate;

// The document as a save must leave it: its audio, edit list and undo table.
struct DocumentState {
    std::vector<float> audio;
    std::vector<Block> blocks;
    std::vector<Block> undo;
};

DocumentState stateOf(FileManager& store)
{
    DataManager& list = store.getDataManager();
    return { readAll(store), list.table().blocks, list.savedTable(0).blocks };
}

// Inserts silence at the first second, undoably, and answers the document as it then is.
DocumentState insertSilence(FileManager& store)
{
    {
        // The document's threads read the edit list under the store's lock.
        QMutexLocker lock(&store.mutex());
        DataManager& list = store.getDataManager();
        list.savedTable(0) = list.table();
        DataManager::BlockIndexTable silence(kSilentFrames);
        silence.blocks.push_back(Block { 0, -1, 0 });
        list.insertTable(silence, kRate, 4 * kRate, true);
    }
    return stateOf(store);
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
    const DocumentState before = insertSilence(store);

    leaveFree(disk.path(), 64 * 1024);
    const auto folder = disk.path() / "song.tqproj";
    EXPECT_FALSE(window.saveProject(folder.string(), nullptr, false));
    EXPECT_FALSE(std::filesystem::exists(folder / "media/audio.wav"));
    const DocumentState after = stateOf(store);
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_EQ(after.undo, before.undo);
    EXPECT_EQ(after.audio, before.audio) << "the document's audio changed sample by sample";

    const auto elsewhere = temp.file("roomy.tqproj");
    ASSERT_TRUE(window.saveProject(elsewhere.string(), nullptr, false));
    EXPECT_EQ(TestSupport::readSound(elsewhere / "media/audio.wav").samples, before.audio);
    EXPECT_EQ(readAll(store), before.audio);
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
        earlier = TestSupport::filesUnder(folder);
    }
    FileManager& store = window.document().primaryStore();
    const DocumentState before = insertSilence(store);

    // Room for the new 16-bit audio in whole pages, and for nothing after it.
    const uint64_t audioBytes = 44 + 2 * uint64_t(kFrames + kSilentFrames);
    ASSERT_NO_FATAL_FAILURE(leaveFree(disk.path(), (audioBytes + 4095) / 4096 * 4096));
    EXPECT_TRUE(saveFails(window, folder));
    const DocumentState after = stateOf(store);
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_EQ(after.undo, before.undo);
    EXPECT_EQ(after.audio, before.audio) << "the document's audio changed sample by sample";
    if (GetParam().overItsOwnProject)
        EXPECT_TRUE(TestSupport::filesUnder(folder) == earlier) << "the earlier project changed";
    else
        EXPECT_FALSE(std::filesystem::exists(folder / "media/audio.wav"));

    std::filesystem::remove(disk.path() / "filler");
    const auto elsewhere = temp.file("roomy.tqproj");
    ASSERT_TRUE(window.saveProject(elsewhere.string(), nullptr, false));
    EXPECT_EQ(TestSupport::readSound(elsewhere / "media/audio.wav").samples, before.audio);
    EXPECT_EQ(readAll(store), before.audio);
}

INSTANTIATE_TEST_SUITE_P(Folders, ProjectFileFailureTest,
    testing::Values(LaterFailure { "IntoANewFolder", false }, LaterFailure { "OverItsOwnProject", true }),
    [](const testing::TestParamInfo<LaterFailure>& info) { return std::string(info.param.name); });
