/*
 * Checks that moving a document's audio into one file, or off a file, changes nothing that its
 * tables play. An in-memory store stands in for the real files, with numbers as frames, so a table
 * can be played to a list and compared before and after. The parameterized test runs the
 * consolidation over several block layouts; the last test covers detaching a file that only a
 * saved table still reads.
 */
#include "AudioFiles/Saving/FileConsolidator.h"
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManagerBase.h"
#include "AudioFiles/Store/TransferProgress.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Table = DataManager::BlockIndexTable;

// A store whose files are lists of numbers, so that every read can be checked.
class MemoryStore : public FileManagerBase {
public:
    bool removeRanges(int32_t file, const Stretches& stretches) override
    {
        std::vector<int>& data = files[file];
        // Erases from the last stretch to the first, so that the positions of the stretches still
        // to come stay valid. An end past the file is cut to its size.
        for (auto it = stretches.rbegin(); it != stretches.rend(); ++it)
            data.erase(data.begin() + it->first, data.begin() + std::min<size_t>(it->second, data.size()));
        return true;
    }
    int32_t createTempFile() override
    {
        const int32_t number = next++;
        // The lookup alone creates the empty entry, so the new file exists with size 0 before
        // anything is copied.
        files[number];
        temporary.insert(number);
        return number;
    }
    bool copyFrames(int32_t source, int32_t sourceFrame, int32_t target, int32_t targetFrame, int32_t count,
        TransferProgress* progress) override
    {
        std::vector<int>& out = files[target];
        // A target that is too short grows, and any gap before targetFrame is filled with zeros. A
        // negative source stands for silence. Reading past the end of a source throws through
        // at(), so a wrong frame number fails the test instead of passing as zero.
        if (out.size() < size_t(targetFrame + count))
            out.resize(size_t(targetFrame + count), 0);
        for (int32_t i = 0; i < count; ++i)
            out[size_t(targetFrame + i)] = source < 0 ? 0 : files[source].at(size_t(sourceFrame + i));
        // Silence counts as well, which the comparison with the announced frame count depends on.
        copied += count;
        if (progress != nullptr)
            progress->addFrames(count);
        return true;
    }
    void markReadOnly(int32_t file, bool) override { readOnly.insert(file); }
    bool isReadOnly(int32_t file) const override { return readOnly.count(file) != 0; }
    int32_t fileSize(int32_t file) const override
    {
        const auto found = files.find(file);
        return found == files.end() ? 0 : int32_t(found->second.size());
    }
    void truncateFile(int32_t file, int32_t frames) override { files[file].resize(size_t(frames), 0); }
    bool isTemporaryFile(int32_t file) const override { return temporary.count(file) != 0; }
    void removeFile(int32_t file) override { files.erase(file); }
    bool fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& nextFile) const override
    {
        for (const auto& [number, data] : files)
            sizes[number] = int32_t(data.size());
        nextFile = uint32_t(next);
        return true;
    }
    Mutex& mutex() override { return m_mutex; }

    // What a table plays.
    std::vector<int> play(const Table& table)
    {
        std::vector<int> out;
        for (size_t k = 0; k < table.blocks.size(); ++k) {
            const Block& block = table.blocks[k];
            // The frame in the file is the table frame plus the offset: block { 100, 1, -50 }
            // starts at frame 50 of file 1. A block ends where blockEnd says, and a file that was
            // removed makes at() throw.
            for (int32_t t = block.start; t < table.blockEnd(k); ++t)
                out.push_back(block.filen < 0 ? 0 : files.at(block.filen).at(size_t(t + block.offst)));
        }
        return out;
    }

    std::map<int32_t, std::vector<int>> files;
    std::set<int32_t> readOnly;
    std::set<int32_t> temporary;
    int32_t next = 10;
    int64_t copied = 0;

private:
    Mutex m_mutex;
};

// Consecutive numbers. The tests start each file at a different thousand, so a single value tells
// which file and frame it came from.
std::vector<int> numbers(int from, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(from + i);
    return out;
}

Table makeTable(std::vector<Block> blocks, int32_t end)
{
    Table table(end);
    table.blocks = std::move(blocks);
    return table;
}

struct Case {
    const char* name;
    int32_t target;
    Table main;
    std::vector<Table> saved;
};

class Consolidation : public ::testing::TestWithParam<Case> { };

// Whatever the layout, the main table and every saved table play what they played before,
// the main table becomes one block on the target, and no file but the target and new copies
// is read any more by what was moved.
TEST_P(Consolidation, KeepsEveryTableSounding)
{
    const Case& c = GetParam();
    MemoryStore store;
    store.files[0] = numbers(1000, 400); // the loaded file
    store.files[1] = numbers(5000, 300); // a recording
    store.files[2] = numbers(9000, 200); // a transform's output
    // Creates an empty target where the case names a new file; for target 0 the loaded audio
    // stays.
    store.files[c.target];
    DataManager list(&store);
    list.table() = c.main;
    for (size_t i = 0; i < c.saved.size(); ++i)
        list.savedTable(int32_t(i)) = c.saved[i];

    // Played before the move, since consolidation changes both the tables and the files they read.
    const std::vector<int> mainBefore = store.play(list.table());
    std::vector<std::vector<int>> savedBefore;
    for (size_t i = 0; i < c.saved.size(); ++i)
        savedBefore.push_back(store.play(list.savedTable(int32_t(i))));

    // Asked for beforehand, as a progress display needs it; it must match the frames that are then
    // really copied.
    const int64_t counted = list.countConsolidationFrames(c.target);
    store.copied = 0;
    list.consolidateIntoFile(c.target, nullptr);

    EXPECT_EQ(store.copied, counted);
    EXPECT_EQ(store.play(list.table()), mainBefore);
    ASSERT_EQ(list.table().blocks.size(), 1u);
    EXPECT_EQ(list.table().blocks[0], (Block { 0, c.target, 0 }));
    // Leftovers behind the end must go: with file 0 as target and a main table of 350 frames, the
    // file shrinks from 400 to 350, though a saved table still plays all 400.
    EXPECT_EQ(store.fileSize(c.target), list.endFrame());
    for (size_t i = 0; i < c.saved.size(); ++i)
        EXPECT_EQ(store.play(list.savedTable(int32_t(i))), savedBefore[i]) << "saved table " << i;
}

// The third layout is the hard one, because the target is also a source. Frames 0 to 199 of file 0
// move up to 100 and frames 350 to 399 move down to 300, so a careless order would overwrite
// frames not yet moved, while the saved tables still need the old content. In the fourth, 30
// frames of silence become real frames in the target, and the saved table reads frames 300 to 399
// of file 0, which the main table does not use.
INSTANTIATE_TEST_SUITE_P(Layouts, Consolidation,
    ::testing::Values(
        Case { "single_block_on_target", 0, makeTable({ { 0, 0, 0 } }, 400), {} },
        Case { "into_new_file", 20, makeTable({ { 0, 0, 0 }, { 100, 1, -50 }, { 250, 0, 50 } }, 350),
            { makeTable({ { 0, 0, 0 } }, 400), makeTable({ { 0, 1, 0 }, { 300, 2, -300 } }, 500) } },
        Case { "into_loaded_file_with_moved_blocks", 0,
            makeTable({ { 0, 1, 0 }, { 100, 0, -100 }, { 300, 0, 50 } }, 350),
            { makeTable({ { 0, 0, 0 } }, 400), makeTable({ { 0, 0, 200 }, { 50, 2, -50 } }, 150) } },
        Case { "silence_and_history_only_stretch", 20, makeTable({ { 0, 0, 0 }, { 50, -1, 0 }, { 80, 1, 0 } }, 200),
            { makeTable({ { 0, 0, 300 } }, 100) } }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Detaching copies what only the history reads; the file can then go.
TEST(Consolidation, DetachMovesHistoryOnlyStretchesOff)
{
    MemoryStore store;
    store.files[0] = numbers(1000, 400);
    store.files[3] = numbers(7000, 100);
    DataManager list(&store);
    // The main table reads only file 3, so file 0 is needed just by the first 100 frames of the
    // saved table.
    list.table() = makeTable({ { 0, 3, 0 } }, 100);
    list.savedTable(0) = makeTable({ { 0, 0, 0 }, { 100, 3, -100 } }, 200);
    const std::vector<int> before = store.play(list.savedTable(0));
    std::vector<int32_t> created;
    ASSERT_TRUE(list.detachFile(0, &created));
    // The one copy is named, so that a save that fails later can drop it.
    ASSERT_EQ(created.size(), 1u);
    // Blocks on file 3 may stay as they are; any other block with a file must now read the one new
    // copy.
    for (const Block& block : list.savedTable(0).blocks) {
        EXPECT_NE(block.filen, 0);
        if (block.filen > 0 && block.filen != 3)
            EXPECT_EQ(block.filen, created.front());
    }
    // With the file gone, a block that still read it would throw in play.
    store.files.erase(0);
    EXPECT_EQ(store.play(list.savedTable(0)), before);
}

} // namespace
