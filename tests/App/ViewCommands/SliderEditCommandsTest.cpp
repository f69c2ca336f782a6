// The undoable note-slider edits of the program's window on documents with real note sliders:
// each edit changes the sliders, undo restores them and redo repeats the edit; the commands are
// disabled where they have nothing to act on, and a MIDI import is one undoable step.
#include "SliderProgramFixture.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Profiles/ActionID.h"
#include "Profiles/Profile.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using ProgramWindowTest::waitFor;

class SliderEditCommands : public SliderProgramFixture {};

using Lines = std::vector<std::tuple<float, float, int, int>>;

// What the edits change: frequency, start time and the two series of each slider in use.
Lines linesOf(const SliderData& sliders)
{
    Lines lines;
    for (int i = 0; i < sliders.numSliders && i < int(sliders.sliders.size()); ++i) {
        const SliderLine& s = sliders.sliders[size_t(i)];
        lines.emplace_back(s.frequency, s.begin, s.numOvertones, s.numUndertones);
    }
    return lines;
}

// Two note sliders one after the other, the higher first, both selected.
void setTwoSelectedNotes(SliderData& sliders)
{
    sliders.setNoteSliderMode(true);
    sliders.sliders.clear();
    for (auto [begin, end, hz] : { std::tuple { 0.0f, 0.5f, 440.0f }, std::tuple { 0.5f, 1.0f, 220.0f } }) {
        SliderLine line;
        line.begin = begin;
        line.end = end;
        line.frequency = hz;
        line.setNumOvertones(3);
        line.isSelected = true;
        sliders.sliders.push_back(line);
    }
    sliders.numSliders = 2;
    sliders.selectedSliders = { 0, 1 };
    sliders.selectionRangeStart = 0.0;
    sliders.selectionRangeEnd = 2.0;
}

TEST_F(SliderEditCommands, EachEditIsUndoneAndRedoneThroughTheDocumentsHistory)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    SessionHandle& session = window->activeView()->session();
    // A slider inserted at the selection takes the selection's pitch (the default 220 Hz
    // where it is unvoiced): let the pitch track finish first.
    PitchCache& pitch = session.document().pitchCache();
    ASSERT_TRUE(waitFor([&] { return !pitch.isUpdating(); }));
    const double median = pitch.medianPitch(FrameRange(0, 8000));
    const float inserted = median > 0.0 ? float(median) : 220.0f;
    struct Case {
        int id;
        std::function<void(const Lines& before, const Lines& after)> check;
    };
    const Case cases[] = {
        // Note sliders: the selected span is cleared of sliders first and later ones move on.
        { ActionID::ID_INSERTNOTESLIDER,
            [inserted](const Lines&, const Lines& a) {
                EXPECT_EQ(a, (Lines { { inserted, 0.0f, 0, 0 }, { 220.0f, 0.5f, 3, 0 } }));
            } },
        { ActionID::ID_TOOLS_DELETENOTESLIDER, [](const Lines&, const Lines& a) { EXPECT_TRUE(a.empty()); } },
        { ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
            [](const Lines&, const Lines& a) {
                ASSERT_EQ(a.size(), 2u);
                EXPECT_FLOAT_EQ(std::get<1>(a[1]), 1.0f);
            } },
        { ActionID::ID_SLIDERS_SORTASCENDING,
            [](const Lines&, const Lines& a) {
                ASSERT_EQ(a.size(), 2u);
                EXPECT_LT(std::get<0>(a[0]), std::get<0>(a[1]));
            } },
        { ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
            [](const Lines&, const Lines& a) {
                ASSERT_EQ(a.size(), 2u);
                EXPECT_EQ(std::get<2>(a[0]), 0);
                EXPECT_GT(std::get<3>(a[0]), 0);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        setTwoSelectedNotes(*sliders);
        session.viewData().timeLine().setSelection(FrameRange(0, 8000), 0, 0);
        const Lines before = linesOf(*sliders);
        ASSERT_TRUE(updated(c.id)->isEnabled());
        trigger(c.id);
        const Lines after = linesOf(*sliders);
        ASSERT_NE(after, before);
        c.check(before, after);
        EXPECT_TRUE(session.isModified());

        trigger(ActionID::ID_EDIT_UNDO);
        EXPECT_EQ(linesOf(*sliders), before);
        trigger(ActionID::ID_EDIT_REDO);
        EXPECT_EQ(linesOf(*sliders), after);
    }
}

TEST_F(SliderEditCommands, EditsAreDisabledWithoutASelectionOrSliders)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    SessionHandle& session = window->activeView()->session();
    session.viewData().timeLine().setSelection(FrameRange(), 0, 0);
    for (int id : { ActionID::ID_INSERTNOTESLIDER, ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
             ActionID::ID_SLIDERS_SORTASCENDING, ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL })
        EXPECT_FALSE(updated(id)->isEnabled()) << id;

    sliders->setNoteSliderMode(true);
    sliders->sliders.clear();
    sliders->numSliders = 0;
    EXPECT_FALSE(updated(ActionID::ID_TOOLS_DELETENOTESLIDER)->isEnabled());
    setTwoSelectedNotes(*sliders);
    EXPECT_TRUE(updated(ActionID::ID_TOOLS_DELETENOTESLIDER)->isEnabled());

    // An edit that changes nothing leaves no step to undo.
    for (SliderLine& line : sliders->sliders)
        line.isSelected = false;
    sliders->selectedSliders.clear();
    const int steps = session.document().history().size();
    trigger(ActionID::ID_TOOLS_DELETENOTESLIDER);
    EXPECT_EQ(session.document().history().size(), steps);
}

TEST_F(SliderEditCommands, AMidiImportIsOneUndoableStep)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    setTwoSelectedNotes(*sliders);
    const auto path = temp.file("notes.mid");
    dialogs.midiAnswer = QString::fromStdString(path.string());
    trigger(ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI);
    ASSERT_TRUE(std::filesystem::exists(path));

    setPinned(*sliders, { 100.0f });
    const Lines before = linesOf(*sliders);
    SessionHandle& session = window->activeView()->session();
    const int steps = session.document().history().size();
    dialogs.openAnswer = dialogs.midiAnswer;
    trigger(ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE);
    ASSERT_EQ(sliders->numSliders, 2);
    const Lines imported = linesOf(*sliders);
    EXPECT_EQ(session.document().history().size(), steps + 1);

    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_EQ(linesOf(*sliders), before);
    trigger(ActionID::ID_EDIT_REDO);
    EXPECT_EQ(linesOf(*sliders), imported);

    // A cancelled import records nothing.
    dialogs.openAnswer.clear();
    trigger(ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE);
    EXPECT_EQ(session.document().history().size(), steps + 1);
}

} // namespace
