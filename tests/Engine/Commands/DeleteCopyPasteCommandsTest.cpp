/*
 * Runs the delete, cut, copy, paste, crop, stream move and track swap commands on a test document
 * and compares the outcome with a plain model. The model keeps one list of frames for each track,
 * so an edit is a simple erase or insert there, while the document changes its edit lists. Random
 * runs keep a stack of models beside the command history and move them between done and undone as
 * the history moves. Copies are run directly and then handed to the pastes, which go through the
 * history or are called by hand. Other tests check selections, reports, sliders, store ownership
 * and the system clipboard.
 */
#include "AudioFiles/Store/ClipboardManager.h"
#include "AudioFiles/Store/EditListCheck.h"
#include "EditListState.h"
#include "EditModelTest.h"
#include "Engine/Commands/AudioFileAddTrackCommand.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Commands/AudioFileCropToRangeCommand.h"
#include "Engine/Commands/AudioFileCutCommand.h"
#include "Engine/Commands/AudioFileDeleteCommand.h"
#include "Engine/Commands/AudioFileMoveStreamsCommand.h"
#include "Engine/Commands/AudioFilePasteIntoCommand.h"
#include "Engine/Commands/AudioFilePasteOverCommand.h"
#include "Engine/Commands/AudioFileRemoveTrackCommand.h"
#include "Engine/Commands/CommandProcessor.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace FileManagerCommands;
using EditDoubles::Document;

// Random deletes, cuts and pastes with undo and redo keep all three tracks equal to a frame model.
TEST_F(EditModelTest, RandomEditsFollowTheFrameModel)
{
    // The fixed seed gives the same sequence of edits on every run, so a failing step number can
    // be reproduced.
    std::mt19937 random(7);
    // Answers 0 to limit, both included. The added 1 also keeps the modulo from dividing by zero
    // when a track has become empty.
    auto pick = [&](int32_t limit) { return int32_t(random() % uint32_t(limit + 1)); };
    // Pastes are built from references to these copies, so the copies stay alive through every
    // later undo and redo. The unique_ptr keeps each address fixed while the vector grows.
    std::vector<std::unique_ptr<AudioFileCopyCommand>> copies;
    // The last entry is the state the document should be in now, and the first is the state before
    // any edit. The last entry of undone is the state the next redo should give.
    std::vector<Model> done { current() };
    std::vector<Model> undone;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        // 0 deletes, 1 cuts, 2 pastes at a position, 3 pastes over a range, 4 undoes and 5 redoes.
        const int op = int(random() % 6);
        Model model = done.back();
        const int32_t length = int32_t(model.first.size());
        int32_t a = pick(length);
        int32_t b = pick(length);
        if (a > b)
            std::swap(a, b);
        if (op == 4 || op == 5) {
            auto& from = op == 4 ? done : undone;
            auto& to = op == 4 ? undone : done;
            // With nothing to undo, moving a model would take the starting state off the done
            // stack and leave it empty.
            if (op == 4 && history.cursor() == 0)
                continue;
            if (op == 5 && history.cursor() == history.size())
                continue;
            if (op == 4) {
                history.undo();
                to.push_back(from.back());
                from.pop_back();
            } else {
                history.redo();
                to.push_back(from.back());
                from.pop_back();
            }
            expectModel(done.back());
            continue;
        }
        if (op <= 1) {
            history.execute(op == 0 ? static_cast<Command*>(new AudioFileDeleteCommand(doc, a, b))
                                    : new AudioFileCutCommand(doc, a, b));
            erase(model.first, { a, b });
            // Pastes leave the second track as it was, so it may be the shorter one.
            eraseHeld(model.second, a, b);
            erase(model.video, { a, b });
        } else {
            // A copy of a range, then a paste of it at a position or over [a, b).
            int32_t c0 = pick(length);
            int32_t c1 = pick(length);
            if (c0 > c1)
                std::swap(c0, c1);
            copies.push_back(std::make_unique<AudioFileCopyCommand>(
                doc, c0, c1, nullptr, 0, AudioFileCopyCommand::WithVideo));
            // Run outside the history: a copy does not change the document and must not become a
            // step to undo.
            copies.back()->doCommand();
            // Taken before the erase below, because c0 and c1 count frames of the document as it
            // was when the copy ran.
            const Frames copiedFirst(model.first.begin() + c0, model.first.begin() + c1);
            const Frames copiedVideo(model.video.begin() + c0, model.video.begin() + c1);
            const bool over = op == 3;
            if (over) {
                history.execute(new AudioFilePasteOverCommand(doc, a, b, *copies.back()));
                erase(model.first, { a, b });
                erase(model.video, { a, b });
            } else {
                history.execute(new AudioFilePasteIntoCommand(doc, a, *copies.back()));
            }
            // A paste over [a, b) is an erase followed by an insert at a. With a = 100, b = 150
            // and 30 copied frames, the track ends up 20 frames shorter.
            insert(model.first, a, copiedFirst);
            insert(model.video, a, copiedVideo);
        }
        // A new command drops the history's redo part, so the models that belong to it go too.
        undone.clear();
        done.push_back(model);
        expectModel(model);
        // A fatal assertion inside a helper only leaves that helper. Without this check the loop
        // would go on from a broken state and bury the first failure.
        if (HasFatalFailure())
            return;
    }
    // Undoing all that is left must lead back through the same models, so a change that an undo
    // fails to revert shows up at the end.
    while (history.cursor() > 0) {
        history.undo();
        done.pop_back();
    }
    expectModel(done.back());
}

struct LeadIns {
    const char* name;
    int32_t first;
    int32_t second;
    int32_t video;
};

// GoogleTest finds this through the parameter's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const LeadIns& leadIns, std::ostream* out)
{
    *out << leadIns.name;
}

class ShorterTracks : public EditModelTest, public testing::WithParamInterface<LeadIns> {
protected:
    void SetUp() override
    {
        // The base fixture builds the document first; the lines below then replace two of its
        // tables and place the tracks.
        EditModelTest::SetUp();
        doc.second.table() = tableOf(1200, { { 0, 5, 0 } });
        doc.video.table() = tableOf(1500, { { 0, 7, 100 }, { 500, -1, 0 }, { 900, 8, -900 } });
        doc.store.getDataManager().setLeadIn(GetParam().first);
        doc.second.setLeadIn(GetParam().second);
        doc.video.setLeadIn(GetParam().video);
    }
};

// With the second track and the video track shorter than the first, each track placed at 0 or
// behind a lead-in, and copies and edits anywhere, past the ends of any track and in the lead-ins
// too: each track loses only the frames it holds of a range; a copy holds its whole range, with
// nothing where a track held nothing; pasted frames land at their position, after frames of nothing
// past a track's end; every edit list stays consistent through undo and redo.
TEST_P(ShorterTracks, RandomEditsFollowTheFrameModel)
{
    // ASSERT macros need a function that returns void and leave only this lambda, so the loop
    // checks HasFatalFailure after calling it.
    const auto expectConsistent = [&] {
        for (const DataManager* list : { &doc.store.getDataManager(), &doc.second, &doc.video }) {
            ASSERT_EQ(EditListCheck::tableFault(list->table()), "");
            ASSERT_GE(list->leadIn(), 0);
        }
    };

    std::mt19937 random(11);
    auto pick = [&](int32_t limit) { return int32_t(random() % uint32_t(limit + 1)); };
    // Gives an ordered range that may be empty. The two ends are drawn separately, so they may
    // come in either order.
    auto pickRange = [&](int32_t limit) {
        std::pair<int32_t, int32_t> range { pick(limit), pick(limit) };
        if (range.first > range.second)
            std::swap(range.first, range.second);
        return range;
    };
    std::vector<std::unique_ptr<AudioFileCopyCommand>> copies;
    std::vector<Model> done { current() };
    std::vector<Model> undone;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        const int op = int(random() % 5);
        Model model = done.back();
        const auto length
            = int32_t(std::max({ model.first.size(), model.second.size(), model.video.size() }));
        // Reaches up to 200 frames past the longest track, so edits also start or end where no
        // track holds anything.
        const auto [a, b] = pickRange(length + 200);
        // An undo or redo with nothing to act on matches none of the branches and ends in the last
        // one, which skips the step.
        if (op == 3 && history.cursor() > 0) {
            history.undo();
            undone.push_back(done.back());
            done.pop_back();
        } else if (op == 4 && history.cursor() < history.size()) {
            history.redo();
            done.push_back(undone.back());
            undone.pop_back();
        } else if (op == 0) {
            history.execute(new AudioFileDeleteCommand(doc, a, b));
            for (Frames* frames : { &model.first, &model.second, &model.video })
                eraseHeld(*frames, a, b);
            undone.clear();
            done.push_back(model);
        } else if (op == 1 || op == 2) {
            const auto [c0, c1] = pickRange(length + 200);
            // An empty copy is skipped before anything runs, so neither the document nor the model
            // stacks have changed.
            if (c1 == c0)
                continue;
            copies.push_back(std::make_unique<AudioFileCopyCommand>(
                doc, c0, c1, nullptr, 0, AudioFileCopyCommand::WithVideo));
            copies.back()->doCommand();
            // A copy that found no video block (its range in the video's lead-in, or no video left)
            // gives the pasted audio a stretch of a new, empty video file.
            const bool withVideo = !copies.back()->videoPart()->savedTable().blocks.empty();
            if (op == 2) {
                history.execute(new AudioFilePasteOverCommand(doc, a, b, *copies.back()));
                for (Frames* frames : { &model.first, &model.video })
                    eraseHeld(*frames, a, b);
            } else {
                history.execute(new AudioFilePasteIntoCommand(doc, a, *copies.back()));
            }
            // Read from done.back(), not from model: a paste over has already erased its range
            // from model, while the copy was made before that edit.
            const Frames copiedVideo = copyOf(done.back().video, c0, c1, -1);
            // The first track fills missing frames with 0 and the video with -1, the values that
            // stand for nothing in their models.
            land(model.first, a, copyOf(done.back().first, c0, c1, 0), 0);
            if (withVideo)
                land(model.video, a, copiedVideo, -1);
            else
                insertHeld(model.video, a, Frames(copiedVideo.size(), -1));
            undone.clear();
            done.push_back(model);
        } else {
            continue;
        }
        expectConsistent();
        expectModel(done.back());
        if (HasFatalFailure())
            return;
    }
}

// The first track has 2000 frames, the second 1200 and the video 1500. Behind the lead-ins they
// cover document frames 300 to 2300, 100 to 1300 and 150 to 1650, so no two start or end together.
INSTANTIATE_TEST_SUITE_P(, ShorterTracks,
    testing::Values(LeadIns { "AtZero", 0, 0, 0 }, LeadIns { "BehindLeadIns", 300, 100, 150 }),
    [](const testing::TestParamInfo<LeadIns>& info) { return std::string(info.param.name); });

struct PasteCase {
    const char* name;
    // In document frames, as is the range below, so it may cover a lead-in where a track holds
    // nothing.
    FrameRange copied;
    // Empty: a paste at its start.
    FrameRange replaced;
};

void PrintTo(const PasteCase& paste, std::ostream* out)
{
    *out << paste.name;
}

// The first track placed 300 frames later than the document's start, as a take moved later, and
// the video 150 frames later: a copy and a paste put exactly the copied frames where the paste
// lands, also when the copy or the paste lies in a lead-in or past a track's end. The second track
// keeps every frame; undo and redo give every edit list back exactly.
class LeadInPaste : public EditModelTest, public testing::WithParamInterface<PasteCase> {
protected:
    void SetUp() override
    {
        EditModelTest::SetUp();
        doc.store.getDataManager().setLeadIn(300);
        doc.video.setLeadIn(150);
    }
    // Compares the lists themselves and not just the frames they yield: an undo that left a block
    // split in two could give the same frames from a different list.
    std::vector<EditListState> lists() const
    {
        std::vector<EditListState> out;
        for (const DataManager* list : { &doc.store.getDataManager(), &doc.second, &doc.video })
            out.push_back(stateOf(*list));
        return out;
    }
};

TEST_P(LeadInPaste, InsertsExactlyTheCopiedFrames)
{
    const PasteCase& paste = GetParam();
    const Model before = current();
    const std::vector<EditListState> listsBefore = lists();
    AudioFileCopyCommand copy(
        doc, paste.copied.start, paste.copied.end, nullptr, 0, AudioFileCopyCommand::WithVideo);
    copy.doCommand();
    if (paste.replaced.isEmpty())
        history.execute(new AudioFilePasteIntoCommand(doc, paste.replaced.start, copy));
    else
        history.execute(new AudioFilePasteOverCommand(doc, paste.replaced.start, paste.replaced.end, copy));
    // The selection follows the copied length, not the replaced one: 600 to 700 pasted over 1200
    // to 1250 selects 1200 to 1300.
    const int32_t length = paste.copied.length();
    EXPECT_EQ(doc.selection, FrameRange(paste.replaced.start, paste.replaced.start + length))
        << "the pasted range";

    Model model = before;
    // The second track is left out on purpose: its model stays equal to the one before the paste.
    for (auto [frames, nothing] : { std::pair { &model.first, 0 }, std::pair { &model.video, -1 } }) {
        // Must come before the erase, which changes the same frames in place. Copying 200 to 400
        // gives the first track, which starts at 300, 100 frames of nothing and then its first 100
        // frames; the video starts at 150 and gives 200 real ones.
        const Frames copied = copyOf(*frames, paste.copied.start, paste.copied.end, nothing);
        eraseHeld(*frames, paste.replaced.start, paste.replaced.end);
        land(*frames, paste.replaced.start, copied, nothing);
    }
    expectModel(model);
    const std::vector<EditListState> listsAfter = lists();
    for (const DataManager* list : { &doc.store.getDataManager(), &doc.video })
        EXPECT_EQ(EditListCheck::tableFault(list->table()), "");

    history.undo();
    expectModel(before);
    EXPECT_EQ(lists(), listsBefore);
    // The redo must rebuild the very lists of the first run, and the undo after it must work just
    // as well as the first one did.
    history.redo();
    expectModel(model);
    EXPECT_EQ(lists(), listsAfter);
    history.undo();
    EXPECT_EQ(lists(), listsBefore);
}

// The first track occupies document frames 300 to 2300, the video 150 to 2150.
INSTANTIATE_TEST_SUITE_P(, LeadInPaste,
    testing::Values(PasteCase { "OverASelection", { 600, 700 }, { 1200, 1250 } },
        PasteCase { "AtTheCursor", { 600, 700 }, { 800, 800 } },
        PasteCase { "ACopyFromTheLeadIn", { 200, 400 }, { 1000, 1000 } },
        PasteCase { "ACopyWhollyInTheLeadIn", { 100, 250 }, { 1000, 1100 } },
        PasteCase { "IntoTheLeadIn", { 600, 700 }, { 100, 100 } },
        PasteCase { "OverASelectionInTheLeadIn", { 600, 700 }, { 50, 120 } },
        PasteCase { "OverASelectionAcrossTheTracksStart", { 600, 700 }, { 250, 400 } },
        PasteCase { "PastTheTracksEnd", { 600, 700 }, { 2400, 2400 } }),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(EditModelTest, DeleteAndCutDifferOnlyInTheirName)
{
    AudioFileDeleteCommand remove(doc, 300, 1500);
    AudioFileCutCommand cut(doc, 300, 1500);
    EXPECT_EQ(remove.name(), "Delete  0.300 -  1.500");
    EXPECT_TRUE(cut.name().starts_with("Cut "));
    // Skips "Delete " with its 7 characters and "Cut " with its 4, which leaves the same times in
    // both names.
    EXPECT_EQ(remove.name().substr(7), cut.name().substr(4));
    remove.doCommand();
    const Model afterDelete = current();
    // The cut has to start from the same document as the delete, or its result could not be
    // compared with afterDelete.
    remove.undo();
    cut.doCommand();
    expectModel(afterDelete);
    // The number after the @ is the length after the edit: 2000 frames less the 1200 removed.
    EXPECT_EQ(cut.description(), cut.name() + " [300,1500]@800");
}

TEST_F(EditModelTest, DeletingEverythingGoesToTheStartAndUndoSelectsTheRange)
{
    AudioFileDeleteCommand remove(doc, 0, 2000);
    remove.doCommand();
    EXPECT_EQ(doc.store.getDataManager().endFrame(), 0);
    EXPECT_EQ(doc.startMoves, 1);
    EXPECT_EQ(doc.selection, FrameRange(0, 0));
    remove.undo();
    EXPECT_EQ(doc.wholeViews, 1);
    EXPECT_EQ(doc.selection, FrameRange(0, 2000));
    // The undo reports the range as inserted again, so listeners see a deletion and then an
    // insertion of the same 2000 frames.
    EXPECT_EQ(
        doc.reports, (std::vector<Document::Report> { { 'd', { 0, 2000 }, 0 }, { 'i', { 0, 2000 }, 0 } }));

    AudioFileDeleteCommand part(doc, 10, 20);
    part.doCommand();
    // Still 1 from the full delete above: removing only a part does not move the view to the
    // start.
    EXPECT_EQ(doc.startMoves, 1);
}

TEST_F(EditModelTest, PasteSelectionsAndReports)
{
    // The last argument holds the flags; 0 takes neither video nor sliders along.
    AudioFileCopyCommand copy(doc, 100, 400, nullptr, 0, 0);
    copy.doCommand();

    AudioFilePasteIntoCommand into(doc, 50, copy);
    into.doCommand();
    // The 300 copied frames land at 50, so the selection ends at 350.
    EXPECT_EQ(doc.selection, FrameRange(50, 350));
    EXPECT_EQ(doc.selectionFlag, 1);
    into.undo();
    EXPECT_EQ(doc.selection, FrameRange(0, 0));
    EXPECT_EQ(doc.selectionFlag, 0);

    AudioFilePasteOverCommand over(doc, 1000, 1100, copy);
    EXPECT_EQ(over.name(), "Paste over  1.000 -  1.100");
    over.doCommand();
    EXPECT_EQ(doc.selection, FrameRange(1000, 1300));
    // The length is 2000 - 100 + 300 = 2200. The description is read after the run, when the
    // pasted range is known.
    EXPECT_EQ(over.description(),
        "Paste over ' 1.00s -  1.10s' [1000,1100], replace with ' 1.00s -  1.30s' [1000,1300]@2200");
    over.undo();
    EXPECT_EQ(doc.selection, FrameRange(1000, 1100));
    EXPECT_EQ(doc.selectionFlag, 0);
    // A replace report carries the range that goes and the length that comes. The undo swaps them:
    // 300 frames give way to 100, where the paste had put 300 in place of 100.
    EXPECT_EQ(doc.reports.back(), (Document::Report { 'r', { 1000, 1300 }, 100 }));
    EXPECT_EQ(doc.reports[doc.reports.size() - 2], (Document::Report { 'r', { 1000, 1100 }, 300 }));
}

TEST_F(EditModelTest, APasteLeavesTheSecondTrackAsItWas)
{
    struct Case {
        const char* what;
        FrameRange replaced;
    };
    const Case cases[] = { { "at the cursor", { 600, 600 } }, { "over a selection", { 600, 650 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Model before = current();
        AudioFileCopyCommand copy(doc, 100, 250, nullptr, 0, AudioFileCopyCommand::WithVideo);
        copy.doCommand();
        if (c.replaced.isEmpty())
            history.execute(new AudioFilePasteIntoCommand(doc, c.replaced.start, copy));
        else
            history.execute(new AudioFilePasteOverCommand(doc, c.replaced.start, c.replaced.end, copy));
        // Only the first track and the video are edited below, so expectModel also proves that the
        // second track kept its frames.
        Model model = before;
        erase(model.first, c.replaced);
        erase(model.video, c.replaced);
        insert(model.first, c.replaced.start, Frames(before.first.begin() + 100, before.first.begin() + 250));
        insert(model.video, c.replaced.start, Frames(before.video.begin() + 100, before.video.begin() + 250));
        expectModel(model);
        history.undo();
        expectModel(before);
    }
}

TEST_F(EditModelTest, CopyWithoutVideoFillsTheVideoTrackWithANewFile)
{
    const Model before = current();
    AudioFileCopyCommand copy(doc, 0, 200, nullptr, 0, 0);
    copy.doCommand();
    EXPECT_TRUE(copy.videoPart()->savedTable().blocks.empty());
    AudioFilePasteIntoCommand paste(doc, 600, copy);
    paste.doCommand();
    Model model = before;
    insert(model.first, 600, Frames(before.first.begin(), before.first.begin() + 200));
    // The copy brought no video, yet the video track must grow by the same 200 frames or
    // everything behind the paste would fall out of step with the sound.
    insert(model.video, 600, Frames(200, kNewFile));
    expectModel(model);
    BlockSegment segment;
    // Frame 650 lies inside the pasted stretch of 600 to 800. The check is fatal because the
    // segment is read right after it.
    ASSERT_TRUE(doc.video.table().blockAt(650, segment));
    EXPECT_GE(segment.filen, 100) << "a new file of the video store";
    paste.undo();
    expectModel(before);
}

TEST_F(EditModelTest, CropKeepsTheRangeOfEveryTrack)
{
    // The second track is shorter than the first.
    doc.second.table() = tableOf(1500, { { 0, 5, 0 } });
    const Model before = current();
    struct Case {
        int32_t start;
        int32_t end;
    };
    // The last two ranges start at or behind the second track's end at 1500, so nothing of that
    // track is left.
    const Case cases[] = { { 300, 1200 }, { 0, 2000 }, { 0, 500 }, { 1500, 2000 }, { 1600, 1900 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        AudioFileCropToRangeCommand crop(doc, c.start, c.end);
        crop.doCommand();
        // Limits both ends to the track's size, since an iterator past the end would be invalid.
        // For 1600 to 1900 on 1500 frames both become 1500 and the part is empty.
        auto part = [&](const Frames& frames) {
            const auto size = int32_t(frames.size());
            return Frames(frames.begin() + std::min(c.start, size), frames.begin() + std::min(c.end, size));
        };
        expectModel({ part(before.first), part(before.second), part(before.video) });
        EXPECT_EQ(doc.reports.back(), (Document::Report { 'c', { c.start, c.end }, 0 }));
        EXPECT_EQ(doc.selection, FrameRange(0, 0));
        crop.undo();
        expectModel(before);
        EXPECT_EQ(doc.selection, FrameRange(c.start, c.end));
    }
    // Each of the five cases runs one crop and one undo, so both counters rise once per pair and
    // not once per call.
    EXPECT_EQ(doc.reloads, 5);
    EXPECT_EQ(doc.viewsToStart, 5);
}

TEST(EditSlidersTest, CropMovesTheKeptSlidersToTheStart)
{
    Document doc;
    doc.store.getDataManager().table() = tableOf(2000, { { 0, 3, 0 } });
    doc.withVideo = false;
    doc.withSecondTrack = false;
    doc.sliders.lines = { { 0.1f, 0.3f }, { 0.5f, 0.9f }, { 1.5f, 1.7f } };
    AudioFileCropToRangeCommand crop(doc, 200, 600);
    EXPECT_EQ(crop.name(), "Crop to  0.200 -  0.600");
    crop.doCommand();
    // At 1000 frames a second, 100 to 300 is clipped to 200 to 300 and moves back by 200 to 0 to
    // 100. Likewise 500 to 900 becomes 300 to 400, and the slider at 1500 lies outside and goes.
    EXPECT_EQ(doc.sliders.frames(), (std::vector<std::pair<int, int>> { { 0, 100 }, { 300, 400 } }));
    EXPECT_EQ(doc.store.getDataManager().endFrame(), 400);
    crop.undo();
    EXPECT_EQ(doc.sliders.frames(),
        (std::vector<std::pair<int, int>> { { 100, 300 }, { 500, 900 }, { 1500, 1700 } }));
    EXPECT_EQ(doc.store.getDataManager().endFrame(), 2000);
}

TEST_F(EditModelTest, MovingStreamsChangesLeadInsTogether)
{
    struct Case {
        const char* name;
        // Maps one stream bit to its shift in frames: 1 is the first track, 2 the second and 65536
        // the video.
        std::map<int32_t, int32_t> changes;
        bool valid;
        std::vector<int32_t> leadIns;
    };
    const Case cases[] = {
        { "second later", { { 2, 300 } }, true, { 0, 300, 0 } },
        // The first track would start before 0: all are raised alike.
        { "first earlier", { { 1, -200 } }, true, { 0, 200, 200 } },
        { "all alike", { { 1, 50 }, { 2, 50 }, { 65536, 50 } }, false, { 0, 0, 0 } },
        { "not a stream", { { 4, 10 } }, false, { 0, 0, 0 } },
        { "not one bit", { { 3, 10 } }, false, { 0, 0, 0 } },
        { "nothing", {}, false, { 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioFileMoveStreamsCommand move(doc, c.changes);
        EXPECT_EQ(move.isValid(), c.valid);
        // Run for invalid moves too, which must leave every lead-in at 0.
        move.doCommand();
        EXPECT_EQ((std::vector<int32_t> {
                      doc.store.getDataManager().leadIn(), doc.second.leadIn(), doc.video.leadIn() }),
            c.leadIns);
        move.undo();
        // No lead-in may be negative, so a sum of 0 means that all three are back at 0.
        EXPECT_EQ(doc.store.getDataManager().leadIn() + doc.second.leadIn() + doc.video.leadIn(), 0);
    }
    // Only the two valid cases add entries, one for the move and one, marked true, for its undo.
    EXPECT_EQ(doc.appliedPlacements, (std::vector<bool> { false, true, false, true }));

    // This form takes several stream bits at once and one shift for all of them. The first track
    // is not among them, so its shift is 0, but a placement is still listed for each of the three
    // tracks.
    AudioFileMoveStreamsCommand masked(doc, 2 | 65536, 100);
    ASSERT_TRUE(masked.isValid());
    EXPECT_EQ(masked.name(), "Adjust track offset");
    EXPECT_EQ(masked.placements().size(), 3u);
    EXPECT_EQ(masked.primaryShift(), 0);
    AudioFileMoveStreamsCommand none(doc, 0, 100);
    EXPECT_FALSE(none.isValid());
}

TEST(EditSlidersTest, MovingTheFirstTrackMovesItsSliders)
{
    Document doc;
    doc.store.getDataManager().table() = tableOf(2000, { { 0, 3, 0 } });
    doc.withVideo = false;
    doc.sliders.lines = { { 0.1f, 0.3f } };
    AudioFileMoveStreamsCommand move(doc, 1, 250);
    ASSERT_TRUE(move.isValid());
    EXPECT_EQ(move.primaryShift(), 250);
    move.doCommand();
    EXPECT_EQ(doc.sliders.frames(), (std::vector<std::pair<int, int>> { { 350, 550 } }));
    move.undo();
    EXPECT_EQ(doc.sliders.frames(), (std::vector<std::pair<int, int>> { { 100, 300 } }));
}

TEST(TrackSwapCommandsTest, AddAndRemoveHandTheStoresBackAndForth)
{
    Document doc;
    // The document added a track: it holds the new first and second stores.
    doc.trackStore = std::make_unique<FileManager>(&doc.device, nullptr);
    doc.secondTrackStore = std::make_unique<FileManager>(&doc.device, nullptr);
    doc.trackLayout.firstName = "take";
    doc.trackLayout.secondName = "reference";
    doc.trackLayout.withSecondStore = true;
    // Plain pointers record which store is which, because ownership moves between the document and
    // the commands below.
    FileManager* added = doc.trackStore.get();
    FileManager* second = doc.secondTrackStore.get();
    auto previous = std::make_unique<FileManager>(&doc.device, nullptr);
    FileManager* before = previous.get();
    TrackLayout layout;
    layout.firstName = "original";
    layout.withSecondStore = true;

    CommandProcessor history(10);
    auto* add = new AudioFileAddTrackCommand(doc, std::move(previous), nullptr, layout);
    // The document already holds the added stores, so the command is taken in as done; the undo
    // below is the first swap.
    history.execute(add, true);
    EXPECT_EQ(add->name(), "Add second audio track");
    history.undo();
    EXPECT_EQ(doc.trackStore.get(), before);
    EXPECT_EQ(doc.secondTrackStore, nullptr);
    EXPECT_EQ(doc.trackLayout.firstName, "original");
    // After the undo the command owns the added stores, which keeps them alive for a redo.
    EXPECT_EQ(add->heldStore(), added);
    EXPECT_EQ(add->heldSecondStore(), second);
    history.redo();
    EXPECT_EQ(doc.trackStore.get(), added);
    EXPECT_EQ(doc.trackLayout.secondName, "reference");

    doc.trackLayout.firstOffset = 40;
    doc.trackLayout.secondOffset = 70;
    auto* remove = new AudioFileRemoveTrackCommand(doc);
    history.execute(remove);
    EXPECT_EQ(remove->name(), "Remove added audio track");
    // Removing the first track moves the second up into its place, along with its offset of 70,
    // while the command keeps the removed store.
    EXPECT_EQ(doc.trackStore.get(), second);
    EXPECT_EQ(remove->heldStore(), added);
    EXPECT_EQ(doc.trackLayout.firstOffset, 70);
    history.undo();
    EXPECT_EQ(doc.trackStore.get(), added);
    EXPECT_EQ(doc.secondTrackStore.get(), second);
    EXPECT_EQ(doc.trackLayout.firstOffset, 40);
    EXPECT_EQ(doc.trackLayout.secondOffset, 70);
    // The undone command stays in the redo part, so it can still be asked, but both stores are
    // back with the document.
    EXPECT_EQ(remove->heldStore(), nullptr);
}

TEST(EditSlidersTest, CopiedNoteSlidersLandAtThePastePosition)
{
    Document doc;
    doc.store.getDataManager().table() = tableOf(2000, { { 0, 3, 0 } });
    doc.withVideo = false;
    doc.sliders.lines = { { 0.1f, 0.3f }, { 0.5f, 0.9f } };

    AudioFileCopyCommand bare(doc, 200, 600, nullptr, 0, 0);
    bare.doCommand();
    EXPECT_TRUE(bare.sliders()->isEmpty());

    AudioFileCopyCommand copy(doc, 200, 600, nullptr, 0, AudioFileCopyCommand::WithSliders);
    copy.doCommand();
    EXPECT_EQ(static_cast<const EditDoubles::Snapshot*>(copy.sliders())->lines.size(), 2u);
    EXPECT_EQ(copy.sliderText(), "<Sliders count=\"2\"/>");
    // Given an earlier copy, the new one takes over its slider text, although its own range and
    // flags would bring no sliders.
    AudioFileCopyCommand again(doc, 0, 10, &copy, 0, 0);
    EXPECT_EQ(again.sliderText(), copy.sliderText());

    // [200, 600) holds [200, 300) and [500, 600); pasted at 1000 they open a gap there.
    AudioFilePasteIntoCommand paste(doc, 1000, copy);
    paste.doCommand();
    EXPECT_EQ(doc.sliders.frames(),
        (std::vector<std::pair<int, int>> { { 100, 300 }, { 500, 900 }, { 1000, 1100 }, { 1300, 1400 } }));
    paste.undo();
    EXPECT_EQ(doc.sliders.frames(), (std::vector<std::pair<int, int>> { { 100, 300 }, { 500, 900 } }));

    AudioFileDeleteCommand remove(doc, 200, 600);
    remove.doCommand();
    // The cut-out 400 frames shorten both sliders: 100 to 300 keeps 100 to 200, and 500 to 900
    // keeps 600 to 900, which moves to 200 to 500. They now touch but stay two sliders.
    EXPECT_EQ(doc.sliders.frames(), (std::vector<std::pair<int, int>> { { 100, 200 }, { 200, 500 } }));
    remove.undo();
    EXPECT_EQ(doc.sliders.frames(), (std::vector<std::pair<int, int>> { { 100, 300 }, { 500, 900 } }));
}

class CopyClipboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto path = dir.file("doc.wav");
        TestSupport::writeWav(
            path, std::vector<float>(3000, 0.25f), 1, 8000, TestSupport::SampleFormat::Pcm16);
        // A fatal failure here keeps the test body from running on a document without a file.
        ASSERT_TRUE(doc.store.openFile(path.string(), true));
        doc.withVideo = false;
        doc.withSecondTrack = false;
    }
    void TearDown() override { ClipboardManager::clearClipboard(); }
    // Declared first and so destroyed last: the clipboard is shared with other processes, and
    // TearDown clears it while the lock is still held.
    TestSupport::ClipboardLock lock;
    // Declared before the document, so the document lets go of its file before the directory is
    // removed.
    TestSupport::TempDir dir;
    Document doc;
};

TEST_F(CopyClipboardTest, ASecondRunKeepsItsOwnImageAndReplacesOthers)
{
    // The 1 asks for an image on the system clipboard; the copy at the end passes 0 and stays
    // inside the program.
    AudioFileCopyCommand copy(doc, 100, 1100, nullptr, 1, 0);
    copy.doCommand();
    const uint64_t stamp = copy.clipboardStamp();
    ASSERT_NE(stamp, 0u);
    uint64_t held = 0;
    ASSERT_TRUE(ClipboardManager::hasClipboardAudio(&held));
    EXPECT_EQ(held, stamp);

    // The clipboard still holds this copy's image, so a second run keeps it and its stamp.
    copy.doCommand();
    EXPECT_EQ(copy.clipboardStamp(), stamp);

    // Foreign text pushes the image out, so the next run has to place a new one under a new stamp.
    QGuiApplication::clipboard()->setText("other");
    copy.doCommand();
    EXPECT_NE(copy.clipboardStamp(), stamp);
    ASSERT_TRUE(ClipboardManager::hasClipboardAudio(&held));
    EXPECT_EQ(held, copy.clipboardStamp());
    ClipboardManager paste;
    ASSERT_TRUE(paste.openClipboardSoundFile());
    EXPECT_EQ(paste.soundFile().info().frames, 1000);
    // The slider text travels in the comment string of the sound file, so a paste can read it back
    // from the clipboard alone.
    EXPECT_STREQ(sf_get_string(paste.soundFile().handle(), SF_STR_COMMENT), copy.sliderText().c_str());

    AudioFileCopyCommand inside(doc, 0, 10, nullptr, 0, 0);
    inside.doCommand();
    // A stamp of 0 means that nothing was placed, and the earlier copy's image must still be
    // there.
    EXPECT_EQ(inside.clipboardStamp(), 0u);
    ASSERT_TRUE(ClipboardManager::hasClipboardAudio(&held));
    EXPECT_EQ(held, copy.clipboardStamp());
}

} // namespace
