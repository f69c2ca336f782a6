// A time selection dragged in the spectrogram selects the note sliders that lie inside it, and
// the Notes menu's commands on the selected sliders act on them as one undo step each: three
// sliders at 0.2-0.8, 1.2-1.8 and 2.2-2.8 s, a selection over all three or over the middle one,
// then Space Evenly, Sort by Pitch or Delete, read back from the saved project, then Undo. A
// selection that covers sliders only in part selects none of them. Sliders pinned to the screen
// are selected by the part of the view the selection covers. Select All Note Sliders selects every
// one of them for the commands.
#include "NoteSliderProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <functional>
#include <ostream>
#include <sstream>

namespace {

using Slider = NoteSliderProgramTest::Slider;

const std::vector<Slider> threeSliders { { 500.0, 0.2, 0.8 }, { 300.0, 1.2, 1.8 }, { 400.0, 2.2, 2.8 } };
// Pinned, each takes a third of the view.
const std::vector<Slider> threePinned { { 500.0, 0.0, 1.0 }, { 300.0, 1.0, 2.0 }, { 400.0, 2.0, 3.0 } };

std::string describe(const std::vector<Slider>& sliders)
{
    std::ostringstream out;
    for (const Slider& s : sliders)
        out << " " << s.frequency << " Hz " << s.begin << "-" << s.end << " s;";
    return sliders.empty() ? " none" : out.str();
}

bool same(const std::vector<Slider>& a, const std::vector<Slider>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].frequency - b[i].frequency) > 0.01 || std::abs(a[i].begin - b[i].begin) > 0.001
            || std::abs(a[i].end - b[i].end) > 0.001)
            return false;
    }
    return true;
}

// What a command leaves of the three sliders, given the selection the drag made.
using Outcome = std::function<std::vector<Slider>(double start, double end)>;

struct CommandCase {
    const char* name;
    const char* command; // in the Notes menu
    Outcome overAll; // after a selection over the three
    Outcome overMiddle; // after a selection over the middle one only; none: it changes nothing
};

void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

class SliderSelection : public NoteSliderProgramTest {
protected:
    // A 4 s tone open with the three sliders on the timeline (or pinned), drawn, and Drag Selects
    // on.
    void startWithThreeSliders(bool timeline = true)
    {
        const std::string audio = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
        ASSERT_NO_FATAL_FAILURE(startScaledProgram({ audio }));
        ASSERT_TRUE(loadLayoutThroughTheDialog(
            writeLayout("three.tsy", timeline ? threeSliders : threePinned, timeline)));
        QImage shown = screenWithLines("sliders", 3);
        ASSERT_FALSE(shown.isNull()) << "the three slider lines are not drawn; see sliders.png";
        // Their outer edges (at 0.2 and 2.8 s; pinned, at a third and two thirds of the view) give
        // the axis across; the drag runs well above their lines.
        const std::vector<int> edges = boundaryColumns(shown);
        ASSERT_EQ(edges.size(), timeline ? 6u : 2u) << "see sliders.png";
        m_left = edges.front();
        m_right = edges.back();
        m_from = timeline ? 0.2 : 1.0;
        m_to = timeline ? 2.8 : 2.0;
        m_row = drawnLines(shown).front().row - 80;
        ASSERT_EQ(savedSliders().size(), 3u);
        ASSERT_TRUE(choose("Edit", "Drag Selects")) << describeWindows();
        ASSERT_TRUE(waitForEnabled("Edit", "Undo", false)) << "loading the layout left an undo step";
    }

    // The column of a time on the timeline, or of a place in slider widths when pinned.
    int columnOf(double place) const
    {
        return static_cast<int>(
            std::lround(m_left + (place - m_from) * (m_right - m_left) / (m_to - m_from)));
    }

    // Drags a selection from one time to the other in the spectrogram; returns the selection made
    // in seconds (empty with a failure when none was).
    std::pair<double, double> dragSelection(double from, double to)
    {
        focusMainWindow();
        screen().drag(columnOf(from), m_row, columnOf(to), m_row);
        if (m_from == 1.0) {
            // Pinned: the selection's seconds are those of the view, not of the sliders.
            const bool made = waitUntil(
                [&] {
                    return !remote.result("session.get")
                                .value("selection")
                                .toObject()
                                .value("isEmpty")
                                .toBool(true);
                },
                Deadlines::reaction);
            EXPECT_TRUE(made) << "no selection: " << remote.lastReply();
            return {};
        }
        QJsonObject selection;
        const bool made = waitUntil(
            [&] {
                selection = remote.result("session.get").value("selection").toObject();
                return !selection.value("isEmpty").toBool(true)
                    && std::abs(selection.value("endSec").toDouble() - to) < 0.05;
            },
            Deadlines::reaction);
        EXPECT_TRUE(made) << "no selection to " << to << " s: " << remote.lastReply();
        return { selection.value("startSec").toDouble(), selection.value("endSec").toDouble() };
    }

    // The command from the Notes menu, then the saved sliders once they differ from before.
    std::vector<Slider> afterCommand(const std::string& command, const std::vector<Slider>& before)
    {
        EXPECT_TRUE(waitForEnabled("Notes", command, true)) << command << " stays disabled";
        EXPECT_TRUE(choose("Notes", command)) << describeWindows();
        std::vector<Slider> now;
        waitUntil([&] { return !same(now = savedSliders(), before); }, Deadlines::reaction);
        return now;
    }

    // Edit > Undo brings the three sliders back.
    void expectUndoRestores()
    {
        ASSERT_TRUE(waitForEnabled("Edit", "Undo", true)) << "the command made no undo step";
        ASSERT_TRUE(choose("Edit", "Undo"));
        std::vector<Slider> now;
        EXPECT_TRUE(waitUntil([&] { return same(now = savedSliders(), threeSliders); }, Deadlines::reaction))
            << "after Undo:" << describe(now);
    }

private:
    int m_left = 0;
    int m_right = 0;
    double m_from = 0.0;
    double m_to = 0.0;
    int m_row = 0;
};

class SliderCommands : public SliderSelection, public testing::WithParamInterface<CommandCase> { };

TEST_P(SliderCommands, ActOnTheSlidersInsideTheSelectionAsOneUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(startWithThreeSliders());
    const CommandCase& c = GetParam();

    const auto [start, end] = dragSelection(0.1, 3.1);
    ASSERT_FALSE(HasFailure());
    std::vector<Slider> expected = c.overAll(start, end);
    std::vector<Slider> now = afterCommand(c.command, threeSliders);
    EXPECT_TRUE(same(now, expected)) << c.command << " over " << start << "-" << end << " s left"
                                     << describe(now) << " instead of" << describe(expected);
    ASSERT_NO_FATAL_FAILURE(expectUndoRestores());
    if (!c.overMiddle)
        return;

    const auto [middleStart, middleEnd] = dragSelection(1.1, 1.9);
    ASSERT_FALSE(HasFailure());
    expected = c.overMiddle(middleStart, middleEnd);
    now = afterCommand(c.command, threeSliders);
    EXPECT_TRUE(same(now, expected)) << c.command << " over " << middleStart << "-" << middleEnd << " s left"
                                     << describe(now) << " instead of" << describe(expected);
    ASSERT_NO_FATAL_FAILURE(expectUndoRestores());
}

// Space Evenly divides the selection among the selected sliders in their order (in 32-bit
// seconds, as the sliders keep them).
std::vector<Slider> spacedOver(std::vector<size_t> selected, double start, double end)
{
    std::vector<Slider> out = threeSliders;
    const float step = static_cast<float>((end - start) / double(selected.size()));
    float at = static_cast<float>(start);
    for (size_t index : selected) {
        out[index].begin = at;
        at += step;
        out[index].end = at;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(NotesMenu, SliderCommands,
    testing::Values(CommandCase { "SpaceEvenly", "Space Note Sliders Evenly Across Selection",
                        [](double s, double e) {
                            return spacedOver({ 0, 1, 2 }, s, e);
                        },
                        [](double s, double e) { return spacedOver({ 1 }, s, e); } },
        // The lowest takes the first place; a single selected slider has nothing to trade with.
        CommandCase { "SortByPitch", "Sort Note Sliders by Pitch",
            [](double, double) {
                return std::vector<Slider> { { 300.0, 0.2, 0.8 }, { 400.0, 1.2, 1.8 }, { 500.0, 2.2, 2.8 } };
            },
            nullptr },
        CommandCase { "Delete", "Delete Selected Note Sliders",
            [](double, double) { return std::vector<Slider> {}; },
            [](double, double) {
                return std::vector<Slider> { threeSliders[0], threeSliders[2] };
            } }),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST_F(SliderSelection, SelectAllNoteSlidersSelectsEveryOneForTheCommands)
{
    ASSERT_NO_FATAL_FAILURE(startWithThreeSliders());
    ASSERT_TRUE(choose("Notes", "Select All Note Sliders")) << describeWindows();
    const std::vector<Slider> now = afterCommand("Delete Selected Note Sliders", threeSliders);
    EXPECT_TRUE(now.empty()) << "Delete after Select All left" << describe(now);
    ASSERT_NO_FATAL_FAILURE(expectUndoRestores());
}

TEST_F(SliderSelection, ASelectionOverPartsOfSlidersSelectsNone)
{
    ASSERT_NO_FATAL_FAILURE(startWithThreeSliders());
    // Into the first and the second slider, over neither whole.
    dragSelection(0.5, 1.5);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(choose("Notes", "Delete Selected Note Sliders")) << describeWindows();
    // The menu runs its command as it answers, before the next request.
    const std::vector<Slider> now = savedSliders();
    EXPECT_TRUE(same(now, threeSliders)) << "Delete left" << describe(now);
    EXPECT_TRUE(waitForEnabled("Edit", "Undo", false)) << "a command that changed nothing made an undo step";
}

TEST_F(SliderSelection, ASelectionOverThePartOfTheViewThatAPinnedSliderTakesSelectsIt)
{
    ASSERT_NO_FATAL_FAILURE(startWithThreeSliders(false));
    // Over the middle third of the view and a little beyond.
    dragSelection(0.9, 2.1);
    ASSERT_FALSE(HasFailure());
    const std::vector<Slider> now = afterCommand("Delete Selected Note Sliders", threePinned);
    EXPECT_EQ(now.size(), 2u) << "Delete left" << describe(now);
    if (now.size() == 2) {
        EXPECT_NEAR(now[0].frequency, 500.0, 0.01);
        EXPECT_NEAR(now[1].frequency, 400.0, 0.01);
    }
}

} // namespace
