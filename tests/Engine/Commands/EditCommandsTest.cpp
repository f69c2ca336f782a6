/*
 * Exercises the edit commands on real edit lists and compares block tables, lengths, lead-ins,
 * samples and undo results with expected values. The per-track tests work on a single DataManager.
 * The document tests use a CommandDocument implementation that owns two FileManagers opened from
 * WAV files, a video edit list, sliders and a progress listener. Commands act on it through that
 * interface, and it writes down the notifications they send, so a test can check both the edited
 * data and what was reported. Most commands pass through a CommandProcessor, which runs them and
 * then drives undo and redo.
 */
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/CountTransferFileManager.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Engine/Commands/AudioFileInsertGeneratedSoundCommand.h"
#include "Engine/Commands/AudioFileInsertSilenceCommand.h"
#include "Engine/Commands/AudioFileRecordCommand.h"
#include "Engine/Commands/CommandDocument.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/DataCopyCommand.h"
#include "Engine/Commands/DataDeleteCommand.h"
#include "Engine/Commands/DataInsertCommand.h"
#include "Engine/Commands/DataPasteOverCommand.h"
#include "Engine/Commands/FindLastRecordCommand.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Engine/States/SoundRenderer.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

using namespace FileManagerCommands;
using Table = DataManager::BlockIndexTable;

// The given blocks replace whatever the table's constructor set up for that end frame. They must
// therefore describe the whole table, starting with the block at frame 0.
Table tableOf(int32_t end, std::vector<Block> blocks)
{
    Table table(end);
    table.blocks = std::move(blocks);
    return table;
}

// --- per-track commands ------------------------------------------------------------------------

class TrackCommandsTest : public testing::Test {
protected:
    // Two blocks from different files meet at frame 500, so an edit range such as 100 to 700 has
    // to cut through a block boundary.
    void SetUp() override { edits.table() = tableOf(1000, { { 0, 0, 0 }, { 500, 1, -500 } }); }
    void expectOriginal()
    {
        EXPECT_EQ(edits.table().blocks, (std::vector<Block> { { 0, 0, 0 }, { 500, 1, -500 } }));
        EXPECT_EQ(edits.endFrame(), 1000);
        EXPECT_EQ(edits.leadIn(), 0);
    }

    // The order of these members matters: they are destroyed from last to first, so the history
    // drops its commands while the edit list they refer to still exists, and the edit list goes
    // before its store.
    CountTransferFileManager store;
    DataManager edits { &store };
    CommandProcessor history { 50 };
};

TEST_F(TrackCommandsTest, EveryKindUndoesAndRedoes)
{
    // The copy takes 200 frames, 100 on each side of the boundary at 500. Its saved table keeps
    // the positions of the source list: the first block begins at 400 rather than at 0. The steps
    // below paste these frames.
    DataCopyCommand copy(edits, 400, 600);
    copy.doCommand();
    EXPECT_EQ(copy.savedTable().blocks, (std::vector<Block> { { 400, 0, 0 }, { 500, 1, -500 } }));

    struct Step {
        const char* name;
        // A factory rather than a finished command: each command is built when its step runs,
        // after the step before it has been undone, so it sees the original list.
        std::function<Command*()> make;
        int32_t endAfter;
    };
    // The expected ends follow from 1000 frames: deleting 100 to 700 leaves 400, pasting the 200
    // copied frames gives 1200, inserting 300 gives 1300, and pasting 200 over the 800 frames from
    // 100 to 900 gives 400. A delete from 300 to 300 is empty and keeps 1000, but must still undo
    // and redo.
    const Step steps[] = {
        { "delete", [&] { return new DataDeleteCommand(edits, 100, 700); }, 400 },
        { "pasteInto", [&] { return new DataPasteIntoCommand(edits, 50, copy.copiedFrames()); }, 1200 },
        { "insert",
            [&] {
                return new DataInsertCommand(
                    edits, 7, 0, 300, 1000, DataInsertCommand::Placement::ByTheEditList);
            },
            1300 },
        { "pasteOver", [&] { return new DataPasteOverCommand(edits, 100, 900, copy.copiedFrames()); }, 400 },
        { "emptyDelete", [&] { return new DataDeleteCommand(edits, 300, 300); }, 1000 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        history.execute(step.make());
        EXPECT_EQ(edits.endFrame(), step.endAfter);
        // The table after the first run is kept so that redo can be compared block by block; an
        // equal end frame alone would not show a wrongly split block.
        const auto done = edits.table().blocks;
        history.undo();
        expectOriginal();
        history.redo();
        EXPECT_EQ(edits.table().blocks, done);
        // This second undo restores the starting list for the next step, whose expected end
        // assumes 1000 frames.
        history.undo();
    }
    // Clearing the history destroys its commands, and their saved tables must leave the edit list
    // with them. The copy is a local object that is still alive, so its table is the one that
    // remains.
    history.clear();
    EXPECT_EQ(edits.savedTables().size(), 1u) << "only the copy's saved table is left";
}

TEST_F(TrackCommandsTest, DeleteInsideLeadInChangesOnlyTheLeadIn)
{
    // With a lead-in of 200, the range 50 to 150 lies wholly before the track's audio. The delete
    // shortens the lead-in by 100 and leaves the 1000 frames of the table alone.
    edits.setLeadIn(200);
    DataDeleteCommand remove(edits, 50, 150);
    remove.doCommand();
    EXPECT_EQ(remove.leadInChange(), -100);
    EXPECT_EQ(edits.leadIn(), 100);
    EXPECT_EQ(edits.endFrame(), 1000);
    remove.undo();
    EXPECT_EQ(edits.leadIn(), 200);
}

TEST_F(TrackCommandsTest, DescriptionAndXmlName)
{
    auto* remove = new DataDeleteCommand(edits, 10, 20);
    history.execute(remove);
    // The number after the @ is the end frame once the command has run: 1000 less the 10 deleted
    // frames.
    EXPECT_EQ(remove->description(), " [10,20]@990");
    std::string text;
    // The saved text names the class of the command that a saved table belongs to, so renaming the
    // class changes this output.
    edits.saveToText(text);
    EXPECT_NE(text.find("ptr=\"DataDeleteCommand\""), std::string::npos);
}

TEST(TrackCommandsLifetime, CommandsOutlivingTheirEditListTouchNothing)
{
    CountTransferFileManager store;
    auto edits = std::make_unique<DataManager>(&store);
    edits->resetToFile(0, 100);
    auto remove = std::make_unique<DataDeleteCommand>(*edits, 10, 20);
    // The edit list goes first on purpose. The command's destructor then has to cope with a list
    // that no longer exists, and getting through both resets is the whole check.
    edits.reset();
    remove.reset();
    SUCCEED();
}

// --- document-level commands -------------------------------------------------------------------

class FixedDeviceFormat : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

struct Line {
    float begin;
    float end;
};

// A snapshot holds its own copy of the lines, so later changes to the sliders don't reach it. The
// casts here and in Sliders rely on this being the one snapshot class that these tests hand to the
// commands.
class Snapshot : public SliderSnapshot {
public:
    bool hasNoteSliderFlag() const override { return noteMode; }
    bool isEmpty() const override { return lines.empty(); }
    void reset(bool mode) override
    {
        noteMode = mode;
        lines.clear();
    }
    void addSlidersFrom(const SliderSnapshot& other) override
    {
        const auto& more = static_cast<const Snapshot&>(other).lines;
        lines.insert(lines.end(), more.begin(), more.end());
    }
    bool noteMode = true;
    std::vector<Line> lines;
};

class Sliders : public SliderDataAccess {
public:
    std::unique_ptr<SliderSnapshot> takeSnapshot() const override
    {
        auto snapshot = std::make_unique<Snapshot>();
        snapshot->noteMode = noteMode;
        snapshot->lines = lines;
        return snapshot;
    }
    // Only the lines come back; noteMode keeps whatever value the test has set.
    void restoreSnapshot(const SliderSnapshot& snapshot) override
    {
        lines = static_cast<const Snapshot&>(snapshot).lines;
    }
    int lineCount() const override { return int(lines.size()); }
    float lineBegin(int i) const override { return lines[size_t(i)].begin; }
    float lineEnd(int i) const override { return lines[size_t(i)].end; }
    void setLineRange(int i, float b, float e) override { lines[size_t(i)] = { b, e }; }
    void removeLine(int i) override { lines.erase(lines.begin() + i); }
    // The copy goes in before line i, which leaves equal lines at i and i + 1 for a caller that
    // wants to split one. Passing an element of the same vector is fine, because insert has to
    // handle a value that refers into the vector itself.
    void insertLineCopy(int i) override { lines.insert(lines.begin() + i, lines[size_t(i)]); }
    void linesChanged() override { }
    // Rounding to whole frames lets the tests compare line ranges exactly instead of with float
    // tolerances.
    std::vector<std::pair<int, int>> frames() const
    {
        std::vector<std::pair<int, int>> out;
        for (const Line& line : lines)
            out.emplace_back(int(std::lround(line.begin)), int(std::lround(line.end)));
        return out;
    }
    bool noteMode = true;
    std::vector<Line> lines;
};

// Delivers a constant 0.25 until the given number of frames is used up, then returns 0. It asks
// for normalising with a peak of 0.5, so the inserted samples should be doubled to 0.5.
class Renderer : public SoundRenderer {
public:
    explicit Renderer(int64_t frames)
        : m_left(frames)
        , m_total(frames)
    {
    }
    int64_t totalFrames() const override { return m_total; }
    int32_t render(float* buffer, int32_t maxFrames) override
    {
        const int32_t n = int32_t(std::min<int64_t>(maxFrames, m_left));
        std::fill_n(buffer, n, 0.25f);
        m_left -= n;
        return n;
    }
    bool needsNormalising() const override { return true; }
    float peakMagnitude() const override { return 0.5f; }
    std::unique_ptr<SliderSnapshot> noteSliders(double) override { return nullptr; }

private:
    int64_t m_left;
    int64_t m_total;
};

class Progress : public WaveViewLoadListener {
public:
    void startProgressById(int id) override { texts.push_back(id); }
    bool isCancelled() const override { return false; }
    // Returning false is how this listener cancels. isCancelled stays false throughout, so a
    // cancellation can come only from the result of this call.
    bool setProgress(double, double) override { return !cancelNormalising; }
    void finish(bool) override { finished = true; }
    std::vector<int> texts;
    bool cancelNormalising = false;
    bool finished = false;
};

class Document : public CommandDocument {
public:
    Document()
    {
        // Each store gets its temporary folder before it opens a file. Both files have 1000 mono
        // frames at the device's 8000 Hz, but different levels, 0.5 and 0.1, so samples show which
        // track they came from.
        store.setTempFolder(dir.path().string());
        TestSupport::writeWav(
            dir.file("doc.wav"), std::vector<float>(1000, 0.5f), 1, 8000, TestSupport::SampleFormat::Pcm16);
        EXPECT_TRUE(store.openFile(dir.file("doc.wav").string(), true));
        second.setTempFolder(dir.path().string());
        TestSupport::writeWav(
            dir.file("two.wav"), std::vector<float>(1000, 0.1f), 1, 8000, TestSupport::SampleFormat::Pcm16);
        EXPECT_TRUE(second.openFile(dir.file("two.wav").string(), true));
    }
    FileManager& firstStore() override { return store; }
    // The second track and the video take part only when a test sets their flags; otherwise a
    // command sees a document with a single track.
    std::vector<DataManager*> otherTrackEditLists() override
    {
        std::vector<DataManager*> lists;
        if (withSecond)
            lists.push_back(&second.getDataManager());
        if (withVideo)
            lists.push_back(&video);
        return lists;
    }
    DataManager* videoEditList() override { return withVideo ? &video : nullptr; }
    // With a duration of 1.0 per frame, slider times and frame numbers are the same, so the slider
    // tests can be read directly in frames.
    double frameDuration() const override { return 1.0; }
    const FrameNumberFormatter& frameNumberFormatter() const override { return formatter; }
    SliderDataAccess* sliderData() override { return &sliders; }
    void addStreamOffsetChange(DataManager&, int32_t change) override { offsetChanges += change; }
    void onFramesInserted(const FrameRange& range) override
    {
        reports.push_back("inserted " + range.toString());
    }
    void onFramesDeleted(const FrameRange& range) override
    {
        reports.push_back("deleted " + range.toString());
    }
    void requestSelection(const FrameRange* range, int flag) override
    {
        // A null range is recorded as "none", which keeps a cleared selection distinct from an
        // empty range such as [0,0].
        reports.push_back("select " + (range != nullptr ? range->toString() : std::string("none")) + " "
            + std::to_string(flag));
    }
    std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener*) override
    {
        return std::make_unique<Renderer>(rendered);
    }
    WaveViewLoadListener* progressReporter() override { return &progress; }
    FrameRange activeViewFrameRange() const override { return view; }
    void setActiveViewFrameRange(const FrameRange& range) override { view = range; }
    void setPlaybackCursor(int32_t frame) override { cursor = frame; }

    // Members are declared so that each outlives its users: the folder and the device format come
    // before the stores that work with them, and the video store before the edit list that points
    // to it.
    TestSupport::TempDir dir;
    FixedDeviceFormat device;
    FileManager store { &device, nullptr };
    FileManager second { &device, nullptr };
    CountTransferFileManager videoStore;
    DataManager video { &videoStore };
    FrameNumberFormatter formatter { true, true, 0.0 };
    Sliders sliders;
    Progress progress;
    std::vector<std::string> reports;
    int32_t offsetChanges = 0;
    int64_t rendered = 300;
    bool withSecond = false;
    bool withVideo = false;
    FrameRange view { 0, 100 };
    int32_t cursor = -1;
};

std::vector<float> readAll(FileManager& store)
{
    std::vector<float> out(size_t(store.getEndFrame()));
    store.readFrames(out.data(), 0, store.getEndFrame(), false, false);
    return out;
}

TEST(DocumentCommandsTest, InsertSilenceKeepsTracksAlignedAndUndoes)
{
    Document document;
    document.withSecond = true;
    document.withVideo = true;
    // The constructor gives the video no content, so it gets the same 1000 frames as the audio
    // tracks here; all three must then grow to 1250.
    document.video.resetToFile(0, 1000);
    CommandProcessor history(50);
    auto* insert = new AudioFileInsertSilenceCommand(document, 250, 400, true);
    history.execute(insert);
    EXPECT_EQ(document.store.getEndFrame(), 1250);
    EXPECT_EQ(document.second.getEndFrame(), 1250);
    EXPECT_EQ(document.video.endFrame(), 1250);
    const std::vector<float> frames = readAll(document.store);
    // The 250 silent frames fill 400 to 649, so 399 and 650 are the audio on either side. Those
    // two are compared with a tolerance because the file stores 16-bit samples, while silence is
    // exactly 0.
    EXPECT_NEAR(frames[399], 0.5f, 1e-4);
    EXPECT_EQ(frames[400], 0.0f);
    EXPECT_EQ(frames[649], 0.0f);
    EXPECT_NEAR(frames[650], 0.5f, 1e-4);
    EXPECT_EQ(insert->name(), "Insert silence at 400.000");
    EXPECT_EQ(document.reports.back(), "select [400,650] 0");

    history.undo();
    EXPECT_EQ(document.store.getEndFrame(), 1000);
    EXPECT_EQ(document.second.getEndFrame(), 1000);
    EXPECT_EQ(document.video.endFrame(), 1000);
    EXPECT_EQ(document.reports.back(), "select [0,0] 0");
    history.redo();
    EXPECT_EQ(readAll(document.store), frames);
}

// The window's analysis reads the second track through its own store, which takes that store's
// lock: a document edit changes the second track's edit list under that lock as well.
TEST(DocumentCommandsTest, TheSecondTrackChangesUnderItsOwnStoresLock)
{
    Document document;
    document.withSecond = true;
    CommandProcessor history(50);
    std::atomic<bool> editing { true };
    std::atomic<int> reads { 0 };
    std::atomic<int> wrongFrames { 0 };
    std::thread reader([&] {
        // The reader covers frames 200 to 799, across the insert position at 400. The track is
        // never shorter than 1000 frames, so the range exists whether the silence is in or out.
        std::vector<float> frames(600);
        while (editing.load()) {
            document.second.readFrames(frames.data(), 200, 600, false, false);
            // A frame may be 0 while the silence is inserted or about 0.1 from the file; another
            // value means that the read saw neither state.
            for (float value : frames)
                if (value != 0.0f && std::abs(value - 0.1f) > 1e-4f)
                    ++wrongFrames;
            ++reads;
        }
    });
    // At least 50 rounds run, and more until the reader has finished 100 reads, so a slow start of
    // the thread can't let the edits end before any read has met them.
    for (int round = 0; round < 50 || reads.load() < 100; ++round) {
        history.execute(new AudioFileInsertSilenceCommand(document, 250, 400, true));
        history.undo();
    }
    editing = false;
    reader.join();
    EXPECT_EQ(wrongFrames.load(), 0);
    EXPECT_EQ(document.second.getEndFrame(), 1000);
}

TEST(DocumentCommandsTest, InsertingNothingAddsNoBlock)
{
    Document document;
    CommandProcessor history(50);
    // A length of 0 at frame 300, inside the only block: that block must not be split there,
    // neither on the first run nor on redo.
    history.execute(new AudioFileInsertSilenceCommand(document, 0, 300, false));
    EXPECT_EQ(document.store.getDataManager().table().blocks.size(), 1u);
    history.undo();
    history.redo();
    EXPECT_EQ(document.store.getDataManager().table().blocks.size(), 1u);
    EXPECT_EQ(document.store.getEndFrame(), 1000);
}

TEST(DocumentCommandsTest, InsertMovesNoteSlidersWithTheAudio)
{
    Document document;
    document.sliders.lines = { { 100, 200 }, { 150, 200 }, { 100, 150 } };
    CommandProcessor history(50);
    history.execute(new AudioFileInsertSilenceCommand(document, 100, 150, false));
    // The 100 frames go in at 150. The first line spans that point and splits into 100 to 150 and
    // 250 to 300; the second begins there and moves by 100; the third ends there and stays.
    EXPECT_EQ(document.sliders.frames(),
        (std::vector<std::pair<int, int>> { { 100, 150 }, { 250, 300 }, { 250, 300 }, { 100, 150 } }));
    history.undo();
    EXPECT_EQ(document.sliders.frames(),
        (std::vector<std::pair<int, int>> { { 100, 200 }, { 150, 200 }, { 100, 150 } }));
    document.sliders.noteMode = false;
    history.execute(new AudioFileInsertSilenceCommand(document, 100, 150, false));
    EXPECT_EQ(document.sliders.frames().size(), 3u) << "harmonic sliders stay";
}

TEST(DocumentCommandsTest, DeletionShiftOfLines)
{
    Sliders sliders;
    sliders.lines = { { 50, 150 }, { 150, 300 }, { 120, 180 }, { 300, 400 }, { 10, 90 } };
    // Deleting 100 to 200 trims the line that reaches in from the left to end at 100, and moves
    // 150 to 300 to 100 to 200 because only its part from 200 on survives. The line from 120 to
    // 180 lies inside and disappears, 300 to 400 moves back by 100, and 10 to 90 is untouched.
    AudioFileModifyFileLengthCommand::shiftForDeletion(sliders, FrameRange(100, 200), 1.0);
    EXPECT_EQ(sliders.frames(),
        (std::vector<std::pair<int, int>> { { 50, 100 }, { 100, 200 }, { 200, 300 }, { 10, 90 } }));
}

TEST(DocumentCommandsTest, RecordCommandOfAnInsertedTakeAndItsVideo)
{
    Document document;
    document.withVideo = true;
    document.video.resetToFile(0, 600);
    FileManager& store = document.store;
    ASSERT_TRUE(store.createRecordingFile());
    std::vector<short> take(200, 1000);
    // The length is in bytes: 200 samples of two bytes make 400. The append also adds the take to
    // the edit list, so the track already has 1200 frames before the command runs.
    store.appendInput(take.data(), 400, nullptr, true);
    const int32_t fileEnd = store.fileSize(store.getRecordingFileNumber());
    CommandProcessor history(50);
    // The take is named by its place in the recording file, its last 200 frames, and by the
    // document position 1000, where the opened audio ends.
    auto* record = new AudioFileRecordCommand(
        document, store.getRecordingFileNumber(), fileEnd - 200, fileEnd, 1000, 1, true, 0, 5);
    history.execute(record);
    EXPECT_EQ(store.getEndFrame(), 1200) << "the first run does not insert the take again";
    // The video has 600 frames, so 400 frames of gap bring it to 1000 before the 200 of the take
    // follow.
    EXPECT_EQ(document.video.endFrame(), 1200) << "a gap file reaches the take, then the video take";
    EXPECT_EQ(document.reports.back(), "select none 1");

    FindLastRecordCommand finder;
    history.visitDoneBackwards(finder);
    EXPECT_EQ(finder.found(), record);

    history.undo();
    EXPECT_EQ(store.getEndFrame(), 1000);
    EXPECT_EQ(document.video.endFrame(), 600);
    // Unlike the first run, redo really has to insert the take, since undo removed it from the
    // track. The sample read at frame 1000 below shows that the recorded audio is back in its
    // place.
    history.redo();
    EXPECT_EQ(store.getEndFrame(), 1200);
    std::vector<float> frames(10);
    store.readFrames(frames.data(), 1000, 10, false, false);
    EXPECT_NEAR(frames[0], 1000.0f / 32768.0f, 1e-6);
}

TEST(DocumentCommandsTest, GeneratedSoundIsNormalisedOrCancelledWithoutTrace)
{
    Document document;
    CommandProcessor history(50);
    history.execute(new AudioFileInsertGeneratedSoundCommand(document, 300, 1000, 1, true));
    EXPECT_EQ(document.store.getEndFrame(), 1300);
    std::vector<float> frames(300);
    document.store.readFrames(frames.data(), 1000, 300, false, false);
    // The renderer's 0.25 divided by its peak of 0.5 gives 0.5, at the first as well as the last
    // inserted frame.
    EXPECT_FLOAT_EQ(frames[0], 0.5f);
    EXPECT_FLOAT_EQ(frames[299], 0.5f);
    // Two phases report progress, rendering and then normalising, each with its own text id.
    EXPECT_EQ(document.progress.texts, (std::vector<int> { 34, 39 }));
    EXPECT_EQ(document.cursor, 1000);
    EXPECT_EQ(document.view, FrameRange(1000, 1100)) << "a short view starts at the inserted range";

    // The second command renders its sound but is cancelled while normalising. It must not enter
    // the history, and the track keeps the 1300 frames that the first command left.
    document.progress.cancelNormalising = true;
    history.execute(new AudioFileInsertGeneratedSoundCommand(document, 300, 1300, 2, true));
    EXPECT_EQ(history.size(), 1);
    EXPECT_EQ(document.store.getEndFrame(), 1300);
    EXPECT_TRUE(document.progress.finished);
}

} // namespace
