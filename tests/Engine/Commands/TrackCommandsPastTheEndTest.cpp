// Per-track edits whose range reaches past the end of the track's edit list or into its lead-in,
// as the follower tracks and a primary track shorter than its document get them: every list stays
// consistent, and undo and redo give each state back exactly.
#include "AudioFiles/Store/CountTransferFileManager.h"
#include "AudioFiles/Store/EditListCheck.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/DataDeleteCommand.h"
#include "Engine/Commands/DataInsertCommand.h"
#include "Engine/Commands/DataPasteOverCommand.h"
#include "Engine/Commands/DataTransformCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace FileManagerCommands;
using Table = DataManager::BlockIndexTable;

// The track: file 0 to frame 500, then file 1 to frame 1000.
const std::vector<Block> kBlocks { { 0, 0, 0 }, { 500, 1, -500 } };
constexpr int32_t kEnd = 1000;

// A copy of track frames 100 to 300, as a copy command keeps it.
Table copied()
{
    Table table(300);
    table.blocks = { { 100, 0, 0 } };
    return table;
}

struct EditList {
    std::vector<Block> blocks;
    int32_t endFrame;
    int32_t leadIn;
    friend bool operator==(const EditList&, const EditList&) = default;
};

void PrintTo(const EditList& list, std::ostream* out)
{
    for (const Block& b : list.blocks)
        *out << "{" << b.start << " " << b.filen << " " << b.offst << "}";
    *out << " to " << list.endFrame << ", lead-in " << list.leadIn;
}

EditList stateOf(const DataManager& edits)
{
    return { edits.table().blocks, edits.endFrame(), edits.leadIn() };
}

struct Case {
    const char* name;
    int32_t leadIn;
    std::function<Command*(DataManager&)> make;
    EditList after;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = {
    { "DeleteWhollyPastTheEnd", 0, [](DataManager& e) { return new DataDeleteCommand(e, 1200, 1500); },
        { kBlocks, 1000, 0 } },
    { "DeleteStraddlingTheEnd", 0, [](DataManager& e) { return new DataDeleteCommand(e, 800, 1300); },
        { kBlocks, 800, 0 } },
    { "DeleteAtTheEnd", 0, [](DataManager& e) { return new DataDeleteCommand(e, 1000, 1200); },
        { kBlocks, 1000, 0 } },
    { "InsertPastTheEndAppends", 0, [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1200); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 7, -1000 } }, 1300, 0 } },
    { "InsertAtTheEnd", 0, [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1000); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 7, -1000 } }, 1300, 0 } },
    { "PasteIntoPastTheEndAppends", 0,
        [](DataManager& e) { return new DataPasteIntoCommand(e, 1500, copied(), 300); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 0, -900 } }, 1200, 0 } },
    { "PasteOverStraddlingTheEnd", 0,
        [](DataManager& e) { return new DataPasteOverCommand(e, 800, 1300, copied(), 300); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 800, 0, -700 } }, 1000, 0 } },
    { "PasteOverWhollyPastTheEndAppends", 0,
        [](DataManager& e) { return new DataPasteOverCommand(e, 1200, 1500, copied(), 300); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 0, -900 } }, 1200, 0 } },
    { "TransformStraddlingTheEnd", 0,
        [](DataManager& e) { return new DataTransformCommand(e, 800, 1300, 9); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 800, 9, -800 } }, 1000, 0 } },
    { "TransformWhollyPastTheEnd", 0,
        [](DataManager& e) { return new DataTransformCommand(e, 1200, 1500, 9); }, { kBlocks, 1000, 0 } },

    // With a lead-in of 200 the track occupies document frames 200 to 1200.
    { "DeletePastTheEndBehindALeadIn", 200,
        [](DataManager& e) { return new DataDeleteCommand(e, 1300, 1600); }, { kBlocks, 1000, 200 } },
    { "DeleteFromTheLeadInPastTheEnd", 200,
        [](DataManager& e) { return new DataDeleteCommand(e, 100, 1500); }, { {}, 0, 100 } },
    { "InsertPastTheEndBehindALeadIn", 200,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1500); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 7, -1000 } }, 1300, 200 } },
    { "InsertBehindALeadInLandsAtItsDocumentFrame", 200,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 100, 700); },
        { { { 0, 0, 0 }, { 500, 7, -500 }, { 600, 1, -600 } }, 1100, 200 } },
    { "InsertIntoTheLeadIn", 200, [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 100, 50); },
        { kBlocks, 1000, 300 } },
    { "PasteOverFromTheLeadInPastTheEnd", 200,
        [](DataManager& e) { return new DataPasteOverCommand(e, 100, 1500, copied(), 300); },
        { { { 0, 0, 100 } }, 200, 100 } },
    { "TransformInsideTheLeadIn", 200, [](DataManager& e) { return new DataTransformCommand(e, 50, 150, 9); },
        { kBlocks, 1000, 200 } },
};

class TrackCommandPastTheEnd : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        edits.table() = Table(kEnd);
        edits.table().blocks = kBlocks;
        edits.setLeadIn(GetParam().leadIn);
    }

    void expectConsistent(const char* when)
    {
        EXPECT_EQ(EditListCheck::tableFault(edits.table()), "") << when;
    }

    CountTransferFileManager store;
    DataManager edits { &store };
    CommandProcessor history { 50 };
};

TEST_P(TrackCommandPastTheEnd, KeepsTheListConsistentAndUndoesExactly)
{
    const EditList before = stateOf(edits);
    history.execute(GetParam().make(edits));
    expectConsistent("done");
    EXPECT_EQ(stateOf(edits), GetParam().after);

    history.undo();
    expectConsistent("undone");
    EXPECT_EQ(stateOf(edits), before);

    history.redo();
    expectConsistent("redone");
    EXPECT_EQ(stateOf(edits), GetParam().after);

    history.undo();
    EXPECT_EQ(stateOf(edits), before);
}

INSTANTIATE_TEST_SUITE_P(, TrackCommandPastTheEnd, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
