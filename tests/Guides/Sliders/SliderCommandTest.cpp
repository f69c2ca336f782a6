#include "Analysis/Display/FrequencyConverter.h"
#include "Guides/Sliders/Commands/InsertSliderAtSelectionCommand.h"
#include "Guides/Sliders/Commands/SliderCommand.h"
#include "Guides/Sliders/Commands/SliderEditWindow.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"
#include "SliderTestSupport.h"

#include <gtest/gtest.h>

using FileManagerCommands::InsertSliderAtSelectionCommand;
using FileManagerCommands::SliderCommand;
using SliderTests::placeNotes;

namespace {

class Window : public SliderEditWindow {
public:
    SliderData* sliderData() override { return &data; }
    void clearModifiedFlags() override { ++cleared; }
    void requestViewUpdate() override { ++updates; }
    FrameRange timeSelection() const override { return selection; }
    // One frame is a millisecond, so a selection of frames 1000 to 2000 means 1.0 to 2.0 seconds.
    double secondsPerFrame() const override { return 0.001; }

    SliderData data;
    FrameRange selection;
    // These counters show how often a command asked the window to clear its modified flags and to
    // redraw.
    int cleared = 0;
    int updates = 0;
};

// Fields not given here keep their defaults. The merging cases count on an entry starting without
// overtones.
SliderSnapshotEntry note(float frequency, float begin, float end)
{
    SliderSnapshotEntry entry;
    entry.frequency = frequency;
    entry.begin = begin;
    entry.end = end;
    return entry;
}

} // namespace

TEST(SliderCommands, MoveUndoAndRedoRestoreWholeStates)
{
    auto window = std::make_shared<Window>();
    SliderData& data = window->data;
    data.setNumSliders(16, false);
    // Lowering the count keeps all 16 records. Record 10 is now out of use, and its 555 Hz shows
    // that a snapshot carries such records too.
    data.setNumSliders(3, false);
    data.sliders[10].frequency = 555.0f;
    data.sliders[1].setNumOvertones(2);
    // The overtone lines have to be rebuilt after the number changes, because the next statement
    // dereferences the line of harmonic 2.
    data.rebuildLines(data.sliders[1]);
    data.sliders[1].setHarmonicSelected(*data.sliders[1].lineForHarmonic(2), true);
    data.sliders[1].isSelected = true;
    data.updateSelectionRatios();
    data.currentSlider = 1;
    data.currentHarmonic = 2;

    SliderDataSnapshot before;
    // Has to be taken before the first edit, with the selection and the current slider already
    // set, as these are part of the state to restore.
    data.takeSnapshot(before);
    data.sliders[1].begin = 1.5f;
    data.sliders[1].end = 2.5f;
    data.sliders[1].isSelected = false;
    data.currentSlider = 0;
    // Widens the view to 6, where three sliders of one unit each had given 3, so that undo has a
    // mapping to restore as well.
    data.setDisplayRange(0.0, 6.0, nullptr, true);
    data.sortAndRefresh();
    // The command is given only the earlier state, so it is made while the window's data still
    // holds the edited one.
    SliderCommand command(window, before, SliderCommand::MoveSlider);
    EXPECT_EQ(command.name(), "Move note slider");

    command.undo();
    EXPECT_FLOAT_EQ(data.sliders[1].begin, 1.0f);
    EXPECT_EQ(data.sliders[1].numOvertones, 2);
    EXPECT_EQ(data.sliders[1].selectedHarmonics, std::vector<int32_t> { 2 });
    EXPECT_TRUE(data.sliders[1].isSelected);
    EXPECT_EQ(data.selectedSliders, std::vector<int32_t> { 1 });
    EXPECT_EQ(data.currentSlider, 1);
    EXPECT_DOUBLE_EQ(data.displayMapping.width, 3.0);
    ASSERT_EQ(data.sliders.size(), 16u);
    EXPECT_FLOAT_EQ(data.sliders[10].frequency, 555.0f);
    // One undo clears the flags once and asks for one redraw, however much of the data it
    // replaces.
    EXPECT_EQ(window->cleared, 1);
    EXPECT_EQ(window->updates, 1);

    command.doCommand();
    EXPECT_FLOAT_EQ(data.sliders[1].begin, 1.5f);
    EXPECT_FALSE(data.sliders[1].isSelected);
    EXPECT_EQ(data.currentSlider, 0);
    EXPECT_DOUBLE_EQ(data.displayMapping.width, 6.0);
}

TEST(SliderCommands, UndoAcrossAModeSwitchTradesTheListsBack)
{
    auto window = std::make_shared<Window>();
    SliderData& data = window->data;
    placeNotes(data, { { 0.0f, 1.0f, 100.0f }, { 1.0f, 2.0f, 200.0f } });
    SliderDataSnapshot before;
    data.takeSnapshot(before);
    data.deleteSlider(&data.sliders[0]);
    SliderCommand command(window, before, SliderCommand::DeleteSlider);

    // Switches the data to pinned sliders after the command was made. The snapshot is of timeline
    // notes, so undo has to bring back that mode along with the deleted note.
    data.setNoteSliderMode(false);
    ASSERT_FALSE(data.temporal);
    command.undo();
    EXPECT_TRUE(data.temporal);
    ASSERT_EQ(data.sliders.size(), 2u);
    EXPECT_FLOAT_EQ(data.sliders[0].frequency, 100.0f);
}

TEST(SliderCommands, InsertAtSelectionSplitsAnOverlappingNote)
{
    auto window = std::make_shared<Window>();
    SliderData& data = window->data;
    placeNotes(data, { { 0.0f, 4.0f, 100.0f } });
    window->selection = FrameRange(1000, 2000);
    InsertSliderAtSelectionCommand command(window, 0, 330.0f);
    // The selection of 1 to 2 seconds falls inside the note of 0 to 4, which is cut into 0 to 1
    // and 2 to 4 with the new note between them.
    command.execute();
    ASSERT_EQ(data.sliders.size(), 3u);
    EXPECT_FLOAT_EQ(data.sliders[0].end, 1.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].frequency, 330.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].begin, 1.0f);
    EXPECT_FLOAT_EQ(data.sliders[1].end, 2.0f);
    EXPECT_FLOAT_EQ(data.sliders[2].begin, 2.0f);
    EXPECT_FLOAT_EQ(data.sliders[2].end, 4.0f);
    EXPECT_EQ(command.name(), "Insert note slider");

    command.undo();
    // Undo gives back the one uncut note rather than just taking out the inserted one, which would
    // leave two pieces.
    ASSERT_EQ(data.sliders.size(), 1u);
    EXPECT_FLOAT_EQ(data.sliders[0].end, 4.0f);
    command.doCommand();
    EXPECT_EQ(data.sliders.size(), 3u);
}

TEST(SliderCommands, MergingOverlappingNotes)
{
    struct Case {
        std::vector<SliderSnapshotEntry> notes;
        std::vector<SliderSnapshotEntry> expected;
        // Runs parallel to expected, with one number of overtones for each merged note.
        std::vector<int> overtones;
    };
    // First, 440 is twice 220, so where they overlap, from 1 to 2, one note with one overtone
    // remains, and the part before it stands alone. Second, equal notes that touch are joined,
    // even when given in reverse order. Third, notes with a gap between them stay as they are.
    const Case cases[] = {
        { { note(220.0f, 0.0f, 2.0f), note(440.0f, 1.0f, 2.0f) },
            { note(220.0f, 0.0f, 1.0f), note(220.0f, 1.0f, 2.0f) }, { 0, 1 } },
        { { note(220.0f, 1.0f, 2.0f), note(220.0f, 0.0f, 1.0f) }, { note(220.0f, 0.0f, 2.0f) }, { 0 } },
        { { note(220.0f, 0.0f, 1.0f), note(330.0f, 2.0f, 3.0f) },
            { note(220.0f, 0.0f, 1.0f), note(330.0f, 2.0f, 3.0f) }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SliderDataSnapshot snapshot(true);
        for (const SliderSnapshotEntry& entry : c.notes)
            snapshot.addSlider(entry);
        snapshot.mergeOverlappingNotes(false);
        // Stops the test on a wrong size, since the loop below indexes the entries by the expected
        // count.
        ASSERT_EQ(snapshot.entries.size(), c.expected.size());
        EXPECT_EQ(snapshot.numSliders, c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(snapshot.entries[i].frequency, c.expected[i].frequency) << i;
            EXPECT_FLOAT_EQ(snapshot.entries[i].begin, c.expected[i].begin) << i;
            EXPECT_FLOAT_EQ(snapshot.entries[i].end, c.expected[i].end) << i;
            EXPECT_EQ(snapshot.entries[i].numOvertones, c.overtones[i]) << i;
        }
    }
}

TEST(SliderCommands, MergingWithNoteSnapTakesTheUpperNote)
{
    SliderDataSnapshot snapshot(true);
    snapshot.addSlider(note(219.0f, 0.0f, 1.0f));
    // 661 / 219 is about 3.02, so the upper note is taken as the third harmonic, which makes two
    // overtones.
    snapshot.addSlider(note(661.0f, 0.0f, 1.0f));
    snapshot.mergeOverlappingNotes(true);
    ASSERT_EQ(snapshot.entries.size(), 1u);
    EXPECT_EQ(snapshot.entries[0].numOvertones, 2);
    const double upper = FrequencyConverter::getInstance().getNearestTemperedFrequency(661.0);
    // The upper note is snapped and the fundamental derived from it. With A4 at 440 Hz, 661 snaps
    // to about 659.26, and a third of that is 219.75, not the 220 that snapping 219 would give.
    EXPECT_NEAR(snapshot.entries[0].frequency, upper / 3.0, 1e-3);
}
