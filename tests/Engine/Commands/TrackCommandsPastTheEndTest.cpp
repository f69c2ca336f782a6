// Per-track edits whose range reaches past the end of the track's edit list or into its lead-in,
// as the follower tracks and a primary track shorter than its document get them: every list stays
// consistent, and undo and redo give each state back exactly. Pasted frames, and new data placed at
// its position, land at their document position; other new data goes where the edit list puts it.
#include "AudioFiles/Store/CountTransferFileManager.h"
#include "AudioFiles/Store/EditListCheck.h"
#include "EditListState.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/DataCopyCommand.h"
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
    // The argument is the end frame, so with a first block at 100 the table holds 200 frames, not
    // 300.
    Table table(300);
    // The block starts at 100, not at 0, so a paste has to shift it. Pasted at 1500, track frame
    // 1500 must still play file frame 100, which gives the offset 100 - 1500 = -1400 and the end
    // 1700.
    table.blocks = { { 100, 0, 0 } };
    return table;
}

// Short names for the two placements. Past the end, the first appends right behind the last frame,
// while the second fills the gap with a block of file -1, which plays nothing.
constexpr auto byTheEditList = DataInsertCommand::Placement::ByTheEditList;
constexpr auto atPosition = DataInsertCommand::Placement::AtPosition;

// One edit and the state it must leave. The command is built by a function because it needs the
// edit list it works on, which exists only once the fixture has been made.
struct Case {
    const char* name;
    int32_t leadIn;
    std::function<Command*(DataManager&)> make;
    EditListState after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// A block is its first track frame, its file and the offset from track frame to file frame; a
// state is the blocks, the end frame and the lead-in. Deleting 800 to 1300 can remove only 800 to
// 1000, so the end becomes 800 and both blocks stay. Pasting over 700 to 800 behind a lead-in of
// 200 takes out track frames 500 to 600 and puts 200 frames there; file 1 then goes on at 700 with
// offset -600, thus from its frame 100, and the end is 1000 - 100 + 200 = 1100.
const Case cases[] = {
    { "DeleteWhollyPastTheEnd", 0, [](DataManager& e) { return new DataDeleteCommand(e, 1200, 1500); },
        { kBlocks, 1000, 0 } },
    { "DeleteStraddlingTheEnd", 0, [](DataManager& e) { return new DataDeleteCommand(e, 800, 1300); },
        { kBlocks, 800, 0 } },
    { "DeleteAtTheEnd", 0, [](DataManager& e) { return new DataDeleteCommand(e, 1000, 1200); },
        { kBlocks, 1000, 0 } },
    { "InsertPastTheEndAppends", 0,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1200, byTheEditList); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 7, -1000 } }, 1300, 0 } },
    { "InsertAtItsPositionPastTheEnd", 0,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1200, atPosition); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, -1, -1000 }, { 1200, 7, -1200 } }, 1500, 0 } },
    { "InsertAtTheEnd", 0,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1000, byTheEditList); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 7, -1000 } }, 1300, 0 } },
    { "PasteIntoPastTheEndLandsAtItsPosition", 0,
        [](DataManager& e) { return new DataPasteIntoCommand(e, 1500, copied()); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, -1, -1000 }, { 1500, 0, -1400 } }, 1700, 0 } },
    { "PasteOverStraddlingTheEnd", 0,
        [](DataManager& e) { return new DataPasteOverCommand(e, 800, 1300, copied()); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 800, 0, -700 } }, 1000, 0 } },
    { "PasteOverWhollyPastTheEndLandsAtItsPosition", 0,
        [](DataManager& e) { return new DataPasteOverCommand(e, 1200, 1500, copied()); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, -1, -1000 }, { 1200, 0, -1100 } }, 1400, 0 } },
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
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 300, 1500, byTheEditList); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, 7, -1000 } }, 1300, 200 } },
    { "InsertBehindALeadInLandsAtItsDocumentFrame", 200,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 100, 700, byTheEditList); },
        { { { 0, 0, 0 }, { 500, 7, -500 }, { 600, 1, -600 } }, 1100, 200 } },
    { "InsertIntoTheLeadIn", 200,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 100, 50, byTheEditList); },
        { kBlocks, 1000, 300 } },
    // The lead-in ends at the position; its rest follows the new frames as nothing.
    { "InsertAtItsPositionIntoTheLeadIn", 200,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 100, 50, atPosition); },
        { { { 0, 7, 0 }, { 100, -1, 0 }, { 250, 0, -250 }, { 750, 1, -750 } }, 1250, 50 } },
    { "InsertAtItsPositionPastTheEndBehindALeadIn", 200,
        [](DataManager& e) { return new DataInsertCommand(e, 7, 0, 100, 1500, atPosition); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, -1, -1000 }, { 1300, 7, -1300 } }, 1400, 200 } },
    { "PasteOverFromTheLeadInPastTheEnd", 200,
        [](DataManager& e) { return new DataPasteOverCommand(e, 100, 1500, copied()); },
        { { { 0, 0, 100 } }, 200, 100 } },
    { "PasteIntoBehindALeadInLandsAtItsDocumentFrame", 200,
        [](DataManager& e) { return new DataPasteIntoCommand(e, 700, copied()); },
        { { { 0, 0, 0 }, { 500, 0, -400 }, { 700, 1, -700 } }, 1200, 200 } },
    { "PasteOverBehindALeadIn", 200,
        [](DataManager& e) { return new DataPasteOverCommand(e, 700, 800, copied()); },
        { { { 0, 0, 0 }, { 500, 0, -400 }, { 700, 1, -600 } }, 1100, 200 } },
    // The lead-in ends at the position; its rest follows the pasted frames as nothing.
    { "PasteIntoTheLeadInLandsAtItsPosition", 200,
        [](DataManager& e) { return new DataPasteIntoCommand(e, 50, copied()); },
        { { { 0, 0, 100 }, { 200, -1, 0 }, { 350, 0, -350 }, { 850, 1, -850 } }, 1350, 50 } },
    { "PasteOverInsideTheLeadInLandsAtItsPosition", 200,
        [](DataManager& e) { return new DataPasteOverCommand(e, 50, 150, copied()); },
        { { { 0, 0, 100 }, { 200, -1, 0 }, { 250, 0, -250 }, { 750, 1, -750 } }, 1250, 50 } },
    { "PasteIntoPastTheEndBehindALeadInLandsAtItsPosition", 200,
        [](DataManager& e) { return new DataPasteIntoCommand(e, 1300, copied()); },
        { { { 0, 0, 0 }, { 500, 1, -500 }, { 1000, -1, -1000 }, { 1100, 0, -1000 } }, 1300, 200 } },
    { "TransformInsideTheLeadIn", 200, [](DataManager& e) { return new DataTransformCommand(e, 50, 150, 9); },
        { kBlocks, 1000, 200 } },
};

// Gives each case its own track and history, so no case sees the edits of another.
class TrackCommandPastTheEnd : public testing::TestWithParam<Case> {
protected:
    // Writes the track straight into the edit list, not through commands, so the history starts
    // empty and the first undo must lead back to exactly this state.
    void SetUp() override
    {
        edits.table() = Table(kEnd);
        edits.table().blocks = kBlocks;
        edits.setLeadIn(GetParam().leadIn);
    }

    // Checks the list by its own rules, apart from the state a case expects, so a wrong
    // expectation in the table cannot hide a broken list. The text passed in tells which step
    // failed.
    void expectConsistent(const char* when)
    {
        EXPECT_EQ(EditListCheck::tableFault(edits.table()), "") << when;
    }

    // The order matters: the edit list takes the store's address, and the history is destroyed
    // first, while the edit list its commands were built on still exists.
    CountTransferFileManager store;
    DataManager edits { &store };
    CommandProcessor history { 50 };
};

TEST_P(TrackCommandPastTheEnd, KeepsTheListConsistentAndUndoesExactly)
{
    // Taken after SetUp, so it includes the lead-in, which some of the edits change along with the
    // blocks.
    const EditListState before = stateOf(edits);
    history.execute(GetParam().make(edits));
    expectConsistent("done");
    EXPECT_EQ(stateOf(edits), GetParam().after);

    history.undo();
    expectConsistent("undone");
    EXPECT_EQ(stateOf(edits), before);

    // Redo runs on the restored list and must reach the same state as the first run, so undo may
    // not use up what the command needs to do its work again.
    history.redo();
    expectConsistent("redone");
    EXPECT_EQ(stateOf(edits), GetParam().after);

    // A second undo shows that redo left the command able to go back once more; the first undo
    // alone would not reveal undo data spoilt by the redo.
    history.undo();
    EXPECT_EQ(stateOf(edits), before);
}

// The case name becomes part of the test name, so GoogleTest requires it to be unique and to hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TrackCommandPastTheEnd, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

// What a paste inserts covers the whole copied range: the part that lay in the lead-in, or past
// the track's end, plays nothing.
TEST(CopiedFrames, CoverTheWholeRange)
{
    // The range is in document frames, the expected blocks count from 0. For 1100 to 1300 the copy
    // starts at track frame 900, which is frame 400 of file 1; the track ends 100 frames later, so
    // the other 100 frames come from file -1.
    struct Copy {
        const char* name;
        FrameRange range;
        EditListState frames;
    };
    // The track of the cases above behind a lead-in of 200: document frames 200 to 1200.
    const Copy copies[] = {
        { "InsideTheTrack", { 300, 800 }, { { { 0, 0, 100 }, { 400, 1, -400 } }, 500, 0 } },
        { "FromTheLeadIn", { 100, 300 }, { { { 0, -1, 0 }, { 100, 0, -100 } }, 200, 0 } },
        { "WhollyInTheLeadIn", { 50, 150 }, { { { 0, -1, 0 } }, 100, 0 } },
        { "PastTheEnd", { 1100, 1300 }, { { { 0, 1, 400 }, { 100, -1, 900 } }, 200, 0 } },
        { "Empty", { 400, 400 }, { {}, 0, 0 } },
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.name);
        CountTransferFileManager store;
        DataManager edits { &store };
        edits.table() = Table(kEnd);
        edits.table().blocks = kBlocks;
        edits.setLeadIn(200);
        DataCopyCommand copy(edits, c.range.start, c.range.end);
        // Run directly, without a history, because only the frames the command keeps are of
        // interest here.
        copy.doCommand();
        const Table frames = copy.copiedFrames();
        // The lead-in is given as 0 because a copied table has none: frames from the lead-in show
        // up as a block of file -1 instead.
        EXPECT_EQ((EditListState { frames.blocks, frames.endFrame, 0 }), c.frames);
        EXPECT_EQ(EditListCheck::tableFault(frames), "");
    }
}
