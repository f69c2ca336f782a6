/*
 * Checks what DataManager::releaseFile does with a file's unused frames, and how restoreFileCuts
 * brings the old offsets back. The store here only records: it notes the stretches it is asked to
 * cut and keeps a length per file. Releasing a file looks at the main table and the saved ones,
 * has the gaps cut out, moves the offsets to match and notes the cuts. Those notes are what the
 * restoration later works from, so their order and their frame numbering matter.
 */
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManagerBase.h"
#include "AudioFiles/Store/SavedTableOwner.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Table = DataManager::BlockIndexTable;
using Cuts = std::vector<std::pair<int32_t, int32_t>>;

// A store that records what the edit list asks of it.
class Store : public FileManagerBase {
public:
    bool removeRanges(int32_t file, const Stretches& stretches) override
    {
        // Noted before the result is given, so a test can tell a removal that failed from one
        // never asked for. The length is left alone here; it changes through truncateFile.
        removed[file] = stretches;
        return !failRemovals;
    }
    int32_t createTempFile() override { return 50; }
    bool copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, TransferProgress*) override { return true; }
    bool isReadOnly(int32_t file) const override { return readOnly.count(file) != 0; }
    bool isTemporaryFile(int32_t file) const override { return temporary.count(file) != 0; }
    // Only noted: the file's length stays in sizes, which is why a removed file still shows its
    // old size in the tests.
    void removeFile(int32_t file) override { removedFiles.push_back(file); }
    int32_t fileSize(int32_t file) const override
    {
        const auto found = sizes.find(file);
        return found == sizes.end() ? 0 : found->second;
    }
    void truncateFile(int32_t file, int32_t frames) override { sizes[file] = frames; }
    Mutex& mutex() override { return m_mutex; }

    std::map<int32_t, Stretches> removed;
    std::map<int32_t, int32_t> sizes;
    std::set<int32_t> readOnly;
    std::set<int32_t> temporary;
    std::vector<int32_t> removedFiles;
    bool failRemovals = false; // removeRanges falls short, as on a full disk

private:
    Mutex m_mutex;
};

Table tableOf(int32_t end, std::vector<Block> blocks)
{
    Table table(end);
    table.blocks = std::move(blocks);
    return table;
}

// Stands in as the owner of a saved table, which registerCommand asks for.
class Owner : public SavedTableOwner {
public:
    void detachFromEditList() override { }
    std::string shortClassName() const override { return "Owner"; }
};

class HousekeepingTest : public testing::Test {
protected:
    Cuts cutsOf(int32_t file) const
    {
        const auto found = edits.fileCuts().find(file);
        // A file without an entry and one with an empty list of cuts look the same to the tests.
        return found == edits.fileCuts().end() ? Cuts {} : found->second;
    }
    Owner owner;
    Store store;
    DataManager edits { &store };
};

TEST_F(HousekeepingTest, CompactionCutsTheGapsAndMovesOffsets)
{
    // Track [0, 100) reads file 3 at [100, 200), track [100, 200) at [300, 400).
    edits.table() = tableOf(200, { { 0, 3, 100 }, { 100, 3, 200 } });
    store.sizes[3] = 1000;
    // The file keeps [100, 200) and [300, 400). The two gaps before them are cut as stretches,
    // while everything from frame 400 on just falls away when the length is set to 200.
    edits.releaseFile(3);
    EXPECT_EQ(store.removed[3], (FileManagerBase::Stretches { { 0, 100 }, { 200, 300 } }));
    EXPECT_EQ(edits.table().blocks, (std::vector<Block> { { 0, 3, 0 }, { 100, 3, 0 } }));
    EXPECT_EQ(store.sizes[3], 200);
    // The stretches above all count in the uncut file, but each noted cut counts in the file as
    // the cuts before it left it: with [0, 100) gone, [200, 300) has become [100, 200).
    EXPECT_EQ(cutsOf(3), (Cuts { { 0, 100 }, { 100, 200 } }));

    // The file is rewritten in its uncut layout: the old offsets come back.
    store.sizes[3] = 1000;
    // The caller gives the length the compacted file had. The cuts are forgotten once they are
    // undone, or a second call would shift the offsets again.
    edits.restoreFileCuts(3, 200);
    EXPECT_EQ(edits.table().blocks, (std::vector<Block> { { 0, 3, 100 }, { 100, 3, 200 } }));
    EXPECT_TRUE(cutsOf(3).empty());
}

// The file could not be compacted: it keeps its length and the blocks their offsets, so that
// they still read what they did.
TEST_F(HousekeepingTest, AFailedCompactionKeepsTheOffsetsAndTheLength)
{
    const std::vector<Block> blocks { { 0, 3, 100 }, { 100, 3, 200 } };
    edits.table() = tableOf(200, blocks);
    const int32_t key = edits.registerCommand(&owner, 100);
    // A saved table on the same file, to show that its offsets too stay put when the removal
    // fails.
    edits.savedTable(key) = tableOf(100, { { 0, 3, 600 } });
    store.sizes[3] = 1000;
    store.failRemovals = true;
    edits.releaseFile(3);
    EXPECT_FALSE(store.removed[3].empty());
    EXPECT_EQ(edits.table().blocks, blocks);
    EXPECT_EQ(edits.savedTable(key).blocks, (std::vector<Block> { { 0, 3, 600 } }));
    EXPECT_EQ(store.sizes[3], 1000);
    EXPECT_TRUE(cutsOf(3).empty());
}

TEST_F(HousekeepingTest, SavedTablesKeepTheirStretchesAndTouchingOnesFormOneGroup)
{
    // Main: file stretches [0, 100) and [100, 150); a saved table: [500, 600).
    edits.table() = tableOf(150, { { 0, 4, 0 }, { 100, 5, 0 }, { 120, 4, -20 } });
    const int32_t key = edits.registerCommand(&owner, 100);
    edits.savedTable(key) = tableOf(100, { { 0, 4, 500 } });
    store.sizes[4] = 700;
    // Track [120, 150) with offset -20 reads file [100, 130), which touches [0, 100), so the two
    // form one stretch. The only gap is [130, 500).
    edits.releaseFile(4);
    EXPECT_EQ(store.removed[4], (FileManagerBase::Stretches { { 130, 500 } }));
    EXPECT_EQ(edits.table().blocks, (std::vector<Block> { { 0, 4, 0 }, { 100, 5, 0 }, { 120, 4, -20 } }));
    // The gap is 370 frames long, so offset 500 becomes 130. The length becomes 600 - 370 = 230,
    // since nothing used lies beyond frame 600.
    EXPECT_EQ(edits.savedTable(key).blocks, (std::vector<Block> { { 0, 4, 130 } }));
    EXPECT_EQ(store.sizes[4], 230);
    EXPECT_EQ(cutsOf(4), (Cuts { { 130, 500 } }));
}

TEST_F(HousekeepingTest, UnusedFilesByKind)
{
    struct Case {
        const char* name;
        bool readOnly;
        bool temporary;
        bool used;
        int32_t sizeAfter;
        bool removed;
    };
    // An unused file is emptied if it can be written. A read-only one cannot be shortened: it is
    // removed if it is temporary and left alone otherwise. Use by a saved table alone is enough to
    // keep it.
    const Case cases[] = {
        { "writable", false, true, false, 0, false },
        { "read-only temporary", true, true, false, 900, true },
        { "read-only kept", true, false, false, 900, false },
        { "read-only temporary in use", true, true, true, 900, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, declared so that the list is destroyed before the store and
        // the owner it points to.
        Store files;
        Owner user;
        DataManager list(&files);
        files.sizes[6] = 900;
        if (c.readOnly)
            files.readOnly.insert(6);
        if (c.temporary)
            files.temporary.insert(6);
        if (c.used) {
            const int32_t key = list.registerCommand(&user, 10);
            list.savedTable(key) = tableOf(10, { { 0, 6, 0 } });
        }
        EXPECT_EQ(list.isFileReferenced(6), c.used);
        list.releaseFile(6);
        EXPECT_EQ(files.sizes[6], c.sizeAfter);
        EXPECT_EQ(files.removedFiles.size(), c.removed ? 1u : 0u);
    }
}

TEST_F(HousekeepingTest, RestorationAfterSeveralCompactions)
{
    struct Case {
        const char* name;
        int32_t size;
        Table first;
        Table second;
        Cuts cuts;
        std::vector<Block> restored;
    };
    // In "cuts at one point" the first release keeps [0, 10) and [20, 50) and cuts [10, 20). The
    // second table then reads [0, 10) and [30, 40) of the shortened file, so [10, 30) is cut.
    // Going back, frame 10 moves by 20 to 30 and by another 10 to 40, which gives the block at 10
    // its offset of 30.
    const Case cases[] = {
        // The second cut starts where the first one was: both shifts add up at one point.
        { "cuts at one point", 50, tableOf(40, { { 0, 7, 0 }, { 10, 7, 10 } }),
            tableOf(20, { { 0, 7, 0 }, { 10, 7, 20 } }), { { 10, 20 }, { 10, 30 } },
            { { 0, 7, 0 }, { 10, 7, 30 } } },
        // The second cut swallows the place of the first.
        { "swallowed cut", 110, tableOf(100, { { 0, 7, 0 }, { 10, 7, 10 } }),
            tableOf(50, { { 0, 7, 0 }, { 5, 7, 10 } }), { { 10, 20 }, { 5, 15 } },
            { { 0, 7, 0 }, { 5, 7, 20 } } },
        // The last cut lies below both earlier ones: the block is split where their shifts differ.
        { "later cut below", 120, tableOf(100, { { 0, 7, 10 }, { 50, 7, 20 } }),
            tableOf(90, { { 0, 7, 10 } }), { { 0, 10 }, { 50, 60 }, { 0, 10 } },
            { { 0, 7, 20 }, { 40, 7, 30 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store files;
        DataManager list(&files);
        files.sizes[7] = c.size;
        list.table() = c.first;
        list.releaseFile(7);
        // This table stands for later edits, so its offsets count in the file as the first
        // compaction left it.
        list.table() = c.second;
        list.releaseFile(7);
        const auto found = list.fileCuts().find(7);
        ASSERT_NE(found, list.fileCuts().end());
        EXPECT_EQ(found->second, c.cuts);
        // The latest cut has to be undone first. In "later cut below" all frames move by 10 for
        // [0, 10); those then at 50 or more move by 10 for [50, 60), and all by 10 again. Frames
        // below 40 thus move by 20 and the rest by 30, so the block splits at 40.
        list.restoreFileCuts(7, files.sizes[7]);
        EXPECT_EQ(list.table().blocks, c.restored);
    }
}

} // namespace
