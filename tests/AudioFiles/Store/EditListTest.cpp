/*
 * Checks the block table and the DataManager around it, without audio. A Model spells a table out
 * as one entry per frame, so an edit made on both can be compared frame by frame, whatever way the
 * table splits its blocks. The tests of fixed cases cover copies past the end, lookups at the
 * edges, the lead-in, scaling and the XML text. Most managers here have no store; where file
 * lengths matter, a CountTransferFileManager keeps them without any files.
 */
#include "AudioFiles/Store/CountTransferFileManager.h"
#include "AudioFiles/Store/DataManager.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Table = DataManager::BlockIndexTable;
// One entry per track frame: the file and the file frame it plays.
using Model = std::vector<std::pair<int32_t, int32_t>>;

// Walks the blocks in order and lists what each frame plays, as file number and file frame (f +
// offst). Block { 100, 2, -100 } gives (2, 0), (2, 1) and so on from track frame 100.
Model expand(const Table& table)
{
    Model frames;
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        for (int32_t f = table.blocks[k].start; f < table.blockEnd(k); ++f)
            frames.emplace_back(table.blocks[k].filen, f + table.blocks[k].offst);
    }
    return frames;
}

// The form a table must have after an edit: it starts at 0, the starts rise strictly below
// endFrame, and no two neighbours continue the same file with the same offset, since those should
// have been joined into one.
void expectValid(const Table& table)
{
    if (table.blocks.empty())
        return;
    EXPECT_EQ(table.blocks.front().start, 0);
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        EXPECT_LT(table.blocks[k].start, table.endFrame);
        if (k > 0) {
            EXPECT_LT(table.blocks[k - 1].start, table.blocks[k].start);
            EXPECT_FALSE(table.blocks[k - 1].filen == table.blocks[k].filen
                && table.blocks[k - 1].offst == table.blocks[k].offst)
                << "unjoined neighbours at " << k;
        }
    }
}

// A piece of "new data": length frames of a file of its own from frame 0, placed at position.
Table newData(int32_t file, int32_t length, int32_t position)
{
    Table table(length);
    table.blocks.push_back({ 0, file, 0 });
    // Starts and offsets move in opposite directions, so file frame 0 is still the first one
    // played: placed at 40, the block becomes { 40, file, -40 }.
    table.moveStartTo(position);
    return table;
}

TEST(EditListModel, RandomEditsMatchAFrameArray)
{
    // A fixed seed, so that a failing run can be repeated with the same edits.
    std::mt19937 random(7);
    for (int run = 0; run < 20; ++run) {
        Table table(200);
        table.blocks.push_back({ 0, 0, 0 });
        Model model = expand(table);
        // New data gets a file number not used before, so its frames cannot be mistaken for, or
        // joined with, those already in the table.
        int32_t nextFile = 1;
        for (int step = 0; step < 60; ++step) {
            const int32_t length = table.endFrame;
            // The range includes length itself, so an edit can also begin at the very end of the
            // track.
            std::uniform_int_distribution<int32_t> frame(0, length);
            int32_t a = frame(random);
            int32_t b = frame(random);
            if (a > b)
                std::swap(a, b);
            const int op = std::uniform_int_distribution<int>(0, 3)(random);
            // Short tracks are left as they are in this step, which keeps the runs from staying
            // near empty. A removal can still take the whole track, as the check for an empty
            // model below allows.
            if (op == 0 && length > 20) {
                Table removed;
                Table before = table;
                table.removeRange(a, b, false, &removed, true);
                model.erase(model.begin() + a, model.begin() + b);
                ASSERT_EQ(expand(table), model) << "remove [" << a << "," << b << ")";
                ASSERT_EQ(int32_t(expand(removed).size()), b - a);
                // Putting the removed blocks back restores the table exactly.
                Table undone = table;
                undone.insertTable(removed, a, b, true);
                // Equal blocks ask for more than equal frames: the pieces split by the removal
                // must have been joined again.
                EXPECT_EQ(undone.blocks, before.blocks);
                EXPECT_EQ(undone.endFrame, before.endFrame);
            } else if (op == 1) {
                // Paste a copy of [a, b) at a random position.
                Table copy;
                table.copyRange(a, b, copy);
                const int32_t at = frame(random);
                // Copied out before the insertion, because a vector cannot insert a range of its
                // own elements.
                const Model piece(model.begin() + a, model.begin() + b);
                // The copy keeps the track positions it was taken from, so it has to be moved to
                // the target before it is inserted.
                copy.moveStartTo(at);
                if (b > a) {
                    table.insertTable(copy, at, at + (b - a), true);
                    model.insert(model.begin() + at, piece.begin(), piece.end());
                }
                ASSERT_EQ(expand(table), model) << "paste [" << a << "," << b << ") at " << at;
            } else if (op == 2 && b > a) {
                const int32_t file = nextFile++;
                Table replaced;
                // Offset -a makes track frame a play frame 0 of the new file. The length stays the
                // same, so the model is overwritten in place.
                table.replaceRange({ Block { a, file, -a } }, a, b, &replaced);
                for (int32_t f = a; f < b; ++f)
                    model[size_t(f)] = { file, f - a };
                ASSERT_EQ(expand(table), model) << "replace [" << a << "," << b << ")";
            } else if (op == 3) {
                const int32_t n = std::uniform_int_distribution<int32_t>(1, 50)(random);
                const int32_t file = nextFile++;
                table.insertTable(newData(file, n, a), a, a + n, true);
                for (int32_t f = 0; f < n; ++f)
                    model.insert(model.begin() + a + f, { file, f });
                ASSERT_EQ(expand(table), model) << "insert " << n << " at " << a;
            }
            expectValid(table);
            ASSERT_EQ(int32_t(model.size()), table.endFrame);
            if (!model.empty()) {
                // An empty table has no frame to look up, hence the check above; otherwise the
                // block found must contain the probe and give the same file frame as the model.
                const int32_t probe = std::uniform_int_distribution<int32_t>(0, table.endFrame - 1)(random);
                BlockSegment here;
                ASSERT_TRUE(table.blockAt(probe, here));
                EXPECT_LE(here.start, probe);
                EXPECT_GT(here.end, probe);
                EXPECT_EQ(std::make_pair(here.filen, probe + here.offst), model[size_t(probe)]);
            }
        }
    }
}

TEST(EditList, SplitAndRejoinInsideOneBlock)
{
    Table table(1000);
    table.blocks.push_back({ 0, 3, 0 });
    Table removed;
    table.removeRange(200, 300, false, &removed, true);
    ASSERT_EQ(table.blocks.size(), 2u);
    // Frame 200 now plays file frame 300, so the second block's offset is 100 more than the first
    // one's.
    EXPECT_EQ(table.blocks[1].offst - table.blocks[0].offst, 100);
    // With the cut piece back, all three pieces have offset 0 again and become one block.
    table.insertTable(removed, 200, 300, true);
    ASSERT_EQ(table.blocks.size(), 1u);
    EXPECT_EQ(table.endFrame, 1000);
}

// The copied range is [a, b), in frames of a track that is 1000 long.
struct CopyPastTheEnd {
    const char* name;
    int32_t a;
    int32_t b;
};

class EditListCopy : public testing::TestWithParam<CopyPastTheEnd> { };

// Two files of 600 and 400 frames make a track of 1000; a copy of a range beyond its end (as a
// selection of a longer document over a shorter track makes) keeps the range's length, plays what
// the track has and nothing after, and never reads past the end of a file.
TEST_P(EditListCopy, BeyondTheEndPlaysNothingThere)
{
    const auto [name, a, b] = GetParam();
    Table table(1000);
    table.blocks = { { 0, 0, 0 }, { 600, 1, -600 } };
    const int32_t fileLengths[] = { 600, 400 };
    const Model model = expand(table);

    Table copy;
    table.copyRange(a, b, copy);
    // The copy still lies at its old track position, so it ends at b and its first block starts at
    // a, even where the track has no frames.
    EXPECT_EQ(copy.endFrame, b);
    ASSERT_FALSE(copy.blocks.empty());
    EXPECT_EQ(copy.blocks.front().start, a);
    for (size_t k = 0; k < copy.blocks.size(); ++k) {
        // blockEnd + offst is the file frame just after the last one read. For [700, 1300) the
        // part of file 1 has to stop at track frame 1000, which is 1000 - 600 = 400, the file's
        // length.
        if (copy.blocks[k].filen >= 0)
            EXPECT_LE(copy.blockEnd(k) + copy.blocks[k].offst, fileLengths[copy.blocks[k].filen]) << "block " << k;
    }
    // After the move the copy starts at 0, so its entry f - a is compared with entry f of the
    // track.
    copy.moveStartTo(0);
    const Model copied = expand(copy);
    ASSERT_EQ(int32_t(copied.size()), b - a);
    for (int32_t f = a; f < b; ++f) {
        if (f < table.endFrame)
            EXPECT_EQ(copied[size_t(f - a)], model[size_t(f)]) << "frame " << f;
        else
            EXPECT_EQ(copied[size_t(f - a)].first, -1) << "frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(EditList, EditListCopy,
    testing::Values(CopyPastTheEnd { "Inside", 100, 900 }, CopyPastTheEnd { "ToTheEnd", 500, 1000 },
        CopyPastTheEnd { "StraddlingTheEnd", 700, 1300 }, CopyPastTheEnd { "FromTheEnd", 1000, 1200 },
        CopyPastTheEnd { "WhollyBeyond", 1100, 1500 }),
    [](const testing::TestParamInfo<CopyPastTheEnd>& info) { return std::string(info.param.name); });

TEST(EditList, LookupsAtTheEdges)
{
    Table table(300);
    table.blocks = { { 0, 1, 0 }, { 100, 2, -100 } };
    BlockSegment here;
    BlockSegment next;
    // endFrame is already outside and finds nothing, while a frame before 0 is answered with the
    // first block.
    EXPECT_FALSE(table.blockAt(300, here));
    ASSERT_TRUE(table.blockAt(-5, here));
    EXPECT_EQ(here, (BlockSegment { 0, 100, 1, 0 }));
    ASSERT_TRUE(table.segmentsAt(50, here, next));
    EXPECT_EQ(next, (BlockSegment { 100, 300, 2, -100 }));
    // Frame 150 lies in the last block; the lookup succeeds and next is left as an empty segment.
    ASSERT_TRUE(table.segmentsAt(150, here, next));
    EXPECT_EQ(next, BlockSegment {});
}

TEST(EditList, InsertIntoEmptyTableTakesTheSource)
{
    Table table;
    Table source(500);
    source.blocks.push_back({ 0, 4, 0 });
    // With no blocks to insert between, the positions 123 and 456 have no effect: the length
    // becomes the source's 500, not the 333 frames between them.
    table.insertTable(source, 123, 456, true);
    EXPECT_EQ(table.blocks, source.blocks);
    EXPECT_EQ(table.endFrame, 500);
}

TEST(DataManagerTest, AppendsOfOneFileJoin)
{
    CountTransferFileManager store;
    DataManager edits(&store);
    // The counting store has to be told the file's new length before the frames are appended, as
    // if they had just been written.
    store.truncateFile(1, 100);
    edits.appendFrames(1, 100);
    store.truncateFile(1, 250);
    // The file grew from 100 to 250 frames, so track frame 100 plays file frame 100. The offset
    // stays 0 and the block simply gets longer.
    edits.appendFrames(1, 150);
    ASSERT_EQ(edits.table().blocks.size(), 1u);
    EXPECT_EQ(edits.endFrame(), 250);
    // Another file's frames start a new block.
    store.truncateFile(2, 10);
    edits.appendFrames(2, 10);
    ASSERT_EQ(edits.table().blocks.size(), 2u);
    EXPECT_EQ(edits.table().blocks[1], (Block { 250, 2, -250 }));
}

// The range [a, b) counts from the start of the lead-in, while expectedEnd is the length of the
// track behind it. For "acrossLeadInEnd", [400, 700) with a lead-in of 500 takes 100 frames from
// the lead-in and 200 from the track, leaving 400 and 800.
struct LeadInCase {
    const char* name;
    int32_t leadIn;
    int32_t a;
    int32_t b;
    int32_t expectedChange;
    int32_t expectedLeadIn;
    int32_t expectedEnd;
};

class DeleteWithLeadIn : public testing::TestWithParam<LeadInCase> { };

TEST_P(DeleteWithLeadIn, ShortensLeadInThenTrackAndUndoes)
{
    const LeadInCase& c = GetParam();
    DataManager edits(nullptr);
    edits.resetToFile(0, 1000);
    edits.setLeadIn(c.leadIn);
    Table saved;
    // The returned change covers only the lead-in and is 0 or negative. The saved table does not
    // replace it, so reinsertDeleted needs both to undo the deletion.
    const int32_t change = edits.deleteRange(c.a, c.b, &saved, true);
    EXPECT_EQ(change, c.expectedChange);
    EXPECT_EQ(edits.leadIn(), c.expectedLeadIn);
    EXPECT_EQ(edits.endFrame(), c.expectedEnd);
    edits.reinsertDeleted(saved, c.a, c.b, change);
    EXPECT_EQ(edits.leadIn(), c.leadIn);
    EXPECT_EQ(edits.endFrame(), 1000);
    // One block again shows that the track was joined without a seam.
    ASSERT_EQ(edits.table().blocks.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteWithLeadIn,
    testing::Values(LeadInCase { "insideLeadIn", 500, 100, 200, -100, 400, 1000 },
        LeadInCase { "acrossLeadInEnd", 500, 400, 700, -100, 400, 800 },
        LeadInCase { "afterLeadIn", 500, 600, 700, 0, 500, 900 },
        LeadInCase { "noLeadIn", 0, 0, 1000, 0, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataManagerTest, InsertInsideLeadInOnlyGrowsIt)
{
    DataManager edits(nullptr);
    edits.resetToFile(0, 1000);
    edits.setLeadIn(300);
    const Table piece = newData(5, 50, 100);
    // Positions 100 to 150 lie inside the 300 frames of lead-in, so no block is added: the
    // returned growth of 50 is all that happened, and removeInserted needs it to take the right
    // amount back.
    const int32_t growth = edits.insertTable(piece, 100, 150, true);
    EXPECT_EQ(growth, 50);
    EXPECT_EQ(edits.leadIn(), 350);
    EXPECT_EQ(edits.table().blocks.size(), 1u);
    edits.removeInserted(100, 150, nullptr, growth);
    EXPECT_EQ(edits.leadIn(), 300);
    EXPECT_EQ(edits.endFrame(), 1000);
}

TEST(DataManagerTest, FlattenedTableMapsLeadInToNoFile)
{
    DataManager edits(nullptr);
    edits.resetToFile(2, 500);
    edits.setLeadIn(1000);
    // The lead-in becomes a block of file -1, and the track moves behind it: frame 1000 plays file
    // frame 1000 - 1000 = 0.
    const Table flat = edits.flattenedTable();
    ASSERT_EQ(flat.blocks.size(), 2u);
    EXPECT_EQ(flat.blocks[0], (Block { 0, -1, 0 }));
    EXPECT_EQ(flat.blocks[1], (Block { 1000, 2, -1000 }));
    EXPECT_EQ(flat.endFrame, 1500);
}

TEST(DataManagerTest, ScaleFramesRoundsHalfAwayFromZero)
{
    DataManager edits(nullptr);
    edits.table() = Table(301);
    edits.table().blocks = { { 0, 0, 0 }, { 101, 1, -101 } };
    // Half of 101 is 50.5 and becomes 51, and -50.5 becomes -51. Rounding both away from zero
    // keeps start + offst at 0, so file 1 is still read from its first frame. The end goes from
    // 150.5 to 151.
    edits.scaleFrames(0.5);
    EXPECT_EQ(edits.table().blocks[1], (Block { 51, 1, -51 }));
    EXPECT_EQ(edits.endFrame(), 151);
}

TEST(DataManagerTest, XmlRoundTripKeepsTheMainTable)
{
    CountTransferFileManager store;
    DataManager edits(&store);
    edits.table() = Table(900);
    edits.table().blocks = { { 0, 0, 0 }, { 100, 3, -40 }, { 400, -1, 7 } };
    // Registers a command and forgets it at once: the text still has its Commands element, but no
    // entry with a pointer in it.
    edits.forgetCommand(edits.registerCommand(nullptr, 55));
    std::string text;
    edits.saveToText(text);
    EXPECT_NE(text.find("<Commands>"), std::string::npos);
    EXPECT_EQ(text.find("ptr="), std::string::npos);

    DataManager read(nullptr);
    ASSERT_TRUE(read.loadFromText(text.c_str()));
    EXPECT_EQ(read.table().blocks, edits.table().blocks);
    EXPECT_EQ(read.endFrame(), 900);
    EXPECT_TRUE(read.savedTables().empty());

    DataManager empty(nullptr);
    // Set to 0 first, so that the 12 checked below can only come from the text. A table can have a
    // length and no blocks, and both facts must survive the round trip.
    empty.table().endFrame = 0;
    std::string emptyText;
    edits.table().clear();
    edits.table().endFrame = 12;
    edits.saveToText(emptyText);
    ASSERT_TRUE(empty.loadFromText(emptyText.c_str()));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.endFrame(), 12);
}

TEST(DataManagerTest, XmlReadingParsesLikeAtoi)
{
    DataManager read(nullptr);
    ASSERT_TRUE(read.loadFromText(
        "<Data><Main endFrame=' 77x'><Block start='0' filen='-2' offst='abc'/><Other/></Main></Data>"));
    // Numbers are read as atoi does it: leading blanks are skipped, reading stops at the first
    // other character, and text without digits gives 0. The unknown element is passed over and
    // adds no block.
    ASSERT_EQ(read.table().blocks.size(), 1u);
    EXPECT_EQ(read.table().blocks[0], (Block { 0, -2, 0 }));
    EXPECT_EQ(read.endFrame(), 77);
}

TEST(CountTransferFileManagerTest, KeepsTheLengthsTheRealStoreWouldHave)
{
    CountTransferFileManager real;
    real.truncateFile(0, 1000);
    real.truncateFile(1, 500);
    // A counting store cannot serve as a source; build one from a source that lists its files.
    class Listing : public CountTransferFileManager {
    public:
        bool fileSizes(std::map<int32_t, int32_t>& sizes, uint32_t& next) const override
        {
            sizes = { { 0, 1000 }, { 1, 500 } };
            // The first free number: the temporary files created below get 2 and then 3.
            next = 2;
            return true;
        }
    } source;
    CountTransferFileManager counting(&source);
    // Both stretches count in the file's old frames: 1000 - 100 - 50 leaves 850.
    counting.removeRanges(0, { { 100, 200 }, { 300, 350 } });
    EXPECT_EQ(counting.fileSize(0), 850);
    EXPECT_EQ(counting.createTempFile(), 2);
    EXPECT_EQ(counting.createTempFile(), 3);
    counting.copyFrames(0, 0, 2, 0, 700, nullptr);
    counting.copyFrames(1, 0, 3, 0, 300, nullptr);
    // 700 + 300 from the two copies; the 150 frames cut out above are not counted as transferred.
    EXPECT_EQ(counting.transferredFrames(), 1000u);
    EXPECT_EQ(counting.fileSize(42), 0);
    std::map<int32_t, int32_t> sizes;
    uint32_t next = 0;
    EXPECT_FALSE(counting.fileSizes(sizes, next));
}

} // namespace
