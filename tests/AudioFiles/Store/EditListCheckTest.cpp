/*
 * Feeds small hand-made block tables to the three EditListCheck functions and compares the exact
 * text of the fault they report; an empty text means that the table passes. The first test looks
 * at the table alone, the second at the file numbers and the first and last file frames, the third
 * at the real file lengths, which SizedFiles supplies. In these tables a block is given as start,
 * filen and offst, and track frame f plays file frame f + offst. The messages count blocks from 1.
 */
#include "AudioFiles/Store/EditListCheck.h"

#include "AudioFiles/Store/FileManagerBase.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Table = DataManager::BlockIndexTable;

Table table(std::vector<Block> blocks, int32_t endFrame)
{
    Table made(endFrame);
    made.blocks = std::move(blocks);
    return made;
}

// Files by number with their lengths in frames.
class SizedFiles : public FileManagerBase {
public:
    // The lengths are fixed at construction; the overrides that would change files do nothing,
    // since the check only asks for sizes.
    explicit SizedFiles(std::map<int32_t, int32_t> lengths)
        : m_lengths(std::move(lengths))
    {
    }
    bool removeRanges(int32_t, const Stretches&) override { return true; }
    int32_t createTempFile() override { return -1; }
    bool copyFrames(int32_t, int32_t, int32_t, int32_t, int32_t, TransferProgress*) override { return true; }
    int32_t fileSize(int32_t file) const override
    {
        const auto found = m_lengths.find(file);
        // An unlisted file counts as 0 frames long, so a block that plays frames of it is reported
        // as reading beyond its end.
        return found == m_lengths.end() ? 0 : found->second;
    }
    Mutex& mutex() override { return m_mutex; }

private:
    std::map<int32_t, int32_t> m_lengths;
    Mutex m_mutex;
};

struct Case {
    const char* what;
    Table table;
    // Empty: no fault.
    std::string fault;
};

} // namespace

TEST(EditListCheckTest, TablesFollowTheirOwnRules)
{
    // The starts have to begin at 0, rise strictly and stay below endFrame. In "out of order" the
    // first three blocks pass, and the fourth is reported because 100 does not come after 4300. A
    // table without blocks passes only with a length of 0.
    const Case cases[] = {
        { "empty", table({}, 0), "" },
        { "edited", table({ { 0, 0, 0 }, { 100, 2, -100 }, { 300, 0, 200 } }, 900), "" },
        { "out of order", table({ { 0, 0, 0 }, { 4200, 0, 0 }, { 4300, 0, 0 }, { 100, 0, 0 } }, 9000),
            "block 4 starts at 100, not after 4300" },
        { "repeated start", table({ { 0, 0, 0 }, { 0, 2, 0 } }, 10), "block 2 starts at 0, not after 0" },
        { "late first block", table({ { 5, 0, 0 } }, 10), "block 1 starts at 5, not at 0" },
        { "block at the end", table({ { 0, 0, 0 }, { 10, 0, 0 } }, 10), "block 2 starts at 10, not below endFrame 10" },
        { "negative length", table({}, -1), "endFrame -1 is negative" },
        { "length without blocks", table({}, INT32_MAX), "endFrame 2147483647 has no blocks to play" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditListCheck::tableFault(c.table), c.fault) << c.what;
}

TEST(EditListCheckTest, BlocksNameListedFilesFromTheirFirstFrameOn)
{
    const std::set<int32_t> files { 0, 2 };
    // File number -1 passes although the set does not list it, as it stands for nothing to play.
    // In "beyond 32 bits" the end is 300 + 2147483647 = 2147483947, more than an int32_t can hold,
    // so the sum has to be made in a wider type.
    const Case cases[] = {
        { "listed files", table({ { 0, 0, 0 }, { 100, 2, -100 }, { 200, -1, 0 } }, 300), "" },
        { "unknown file", table({ { 0, 0, 0 }, { 100, 7, 0 } }, 300),
            "block 2 names file 7, which the project does not list" },
        { "before the file", table({ { 0, 0, -100 } }, 300), "block 1 reads file 0 from frame -100 (offst -100)" },
        { "beyond 32 bits", table({ { 0, 0, INT32_MAX } }, 300),
            "block 1 reads file 0 up to frame 2147483947 (offst 2147483647)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditListCheck::fileNumberFault(c.table, files, false), c.fault) << c.what;

    // A video block on a number without a file shows nothing.
    EXPECT_EQ(EditListCheck::fileNumberFault(table({ { 0, 7, -5 } }, 10), files, true), "");
}

TEST(EditListCheckTest, BlocksReadInsideTheirFiles)
{
    const SizedFiles store({ { 0, 2000 }, { 2, 500 } });
    // A block runs to the next start, or to endFrame if it is the last. In "pieces" the first
    // reads [1000, 2000) of file 0 and the second [0, 500) of file 2, both exactly up to the
    // file's end. In "later block beyond the file" track [1000, 1200) plus 1500 gives [2500,
    // 2700), past the 2000 frames there are.
    const Case cases[] = {
        { "whole file", table({ { 0, 0, 0 } }, 2000), "" },
        { "pieces", table({ { 0, 0, 1000 }, { 1000, 2, -1000 }, { 1500, -1, 0 } }, 1900), "" },
        { "end beyond the file", table({ { 0, 0, 0 } }, INT32_MAX),
            "block 1 reads frames 0 to 2147483647 of file 0, which holds 2000" },
        { "later block beyond the file", table({ { 0, 0, 0 }, { 1000, 0, 1500 } }, 1200),
            "block 2 reads frames 2500 to 2700 of file 0, which holds 2000" },
        { "file that the store does not hold", table({ { 0, 5, 0 } }, 10),
            "block 1 reads frames 0 to 10 of file 5, which holds 0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditListCheck::fileLengthFault(c.table, store), c.fault) << c.what;
}
