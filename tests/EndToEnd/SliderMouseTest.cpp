// The mouse on the note sliders in the spectrogram, pinned to the screen and on the timeline, at
// the display scales 1 and 2: a press on a slider's line drags its frequency (and leaves the
// playback cursor where it was), with Control to the nearest harmonic of the other slider; a
// press held on its label sounds the slider; a double click in a slider's column away from its
// line gives that slider the frequency under the pointer; the pointer over a slider's column
// shows its handles, again as soon as it moves on after resting; and a drag is one undo step,
// which Edit > Undo and Redo in a second window of the document take back and make again after
// the window the drag was made in has closed.
#include "NoteSliderProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

namespace {

constexpr int monitorRate = 48000;

struct MouseCase {
    const char* name;
    bool timeline;
    DisplayScale scale;
};

void PrintTo(const MouseCase& c, std::ostream* out)
{
    *out << c.name;
}

class SliderMouse : public NoteSliderProgramTest, public testing::WithParamInterface<MouseCase> {
protected:
    DisplayScale displayScale() const override { return GetParam().scale; }

    // A 4 s tone of the frequency open with two sliders, the first and the second given: pinned,
    // each takes half of the view; on the timeline the first over 0.3-1.8 s and the second over
    // 2.1-3.6 s. The lines drawn then, as many as given, are found on the screen, top to bottom.
    std::vector<DrawnLine> startWithSliders(Slider first, Slider second, size_t lines, double tone = 220.0)
    {
        const std::string audio = writeRecording("tone.wav", TestSupport::sine(tone, 48000, 4 * 48000, 0.1));
        startScaledProgram({ audio });
        if (HasFatalFailure())
            return {};
        const bool timeline = GetParam().timeline;
        first.begin = timeline ? 0.3 : 0.0;
        first.end = timeline ? 1.8 : 1.0;
        second.begin = timeline ? 2.1 : 1.0;
        second.end = timeline ? 3.6 : 2.0;
        if (!loadLayoutThroughTheDialog(writeLayout("two.tsy", { first, second }, timeline))) {
            ADD_FAILURE() << "the layout does not load";
            return {};
        }
        const QImage shown = screenWithLines("sliders", lines);
        EXPECT_FALSE(shown.isNull()) << "the slider lines are not drawn; see sliders.png";
        return shown.isNull() ? std::vector<DrawnLine>() : drawnLines(shown);
    }

    // Sliders of 300 Hz and 700 Hz, their lines found on the screen.
    void startWithTwoSliders()
    {
        const std::vector<DrawnLine> lines = startWithSliders({ 300.0 }, { 700.0 }, 2);
        ASSERT_EQ(lines.size(), 2u);
        high = lines[0];
        low = lines[1];
        ASSERT_LT(high.row, low.row);
    }

    int scaled(int pixels) const { return static_cast<int>(std::lround(pixels * displayScale().factor)); }
    int rowOf(double frequency) const { return rowOfFrequency(frequency, low.row, 300.0, high.row, 700.0); }

    DrawnLine high; // 700 Hz
    DrawnLine low; // 300 Hz
};

TEST_P(SliderMouse, ADragFromALineSetsItsFrequencyAndADoubleClickInAColumnSetsThatSlider)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    const double cursor = playbackSeconds();

    const int x = (low.from + low.to) / 2;
    screen().drag(x, low.row, x, rowOf(450.0));
    std::vector<Slider> sliders;
    EXPECT_TRUE(waitUntil(
        [&] {
            sliders = savedSliders();
            return sliders.size() == 2 && std::abs(sliders[0].frequency - 450.0) < 450.0 * 0.03;
        },
        Deadlines::reaction))
        << "after a drag from the 300 Hz line to 450 Hz the slider is at "
        << (sliders.empty() ? 0.0 : sliders[0].frequency) << " Hz";
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_NEAR(sliders[1].frequency, 700.0, 0.01);
    EXPECT_NEAR(playbackSeconds(), cursor, 0.01) << "the drag moved the playback cursor";

    // Twice at once, in the 700 Hz slider's column well below its line and away from its
    // handles.
    const int column = (high.from + high.to) / 2;
    screen().click(column, rowOf(400.0));
    screen().click(column, rowOf(400.0));
    EXPECT_TRUE(waitUntil(
        [&] {
            sliders = savedSliders();
            return sliders.size() == 2 && std::abs(sliders[1].frequency - 400.0) < 400.0 * 0.03;
        },
        Deadlines::reaction))
        << "after a double click at 400 Hz in its column the slider is at "
        << (sliders.size() == 2 ? sliders[1].frequency : 0.0) << " Hz";
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_NEAR(sliders[0].frequency, 450.0, 450.0 * 0.03) << "the double click moved the other slider";
}

TEST_P(SliderMouse, HoldingALabelSoundsItsSlider)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    ASSERT_GE(high.labelRight, 0) << "no label beside the 700 Hz line; see sliders.png";
    const double cursor = playbackSeconds();
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());

    screen().press(high.labelRight - scaled(4), high.row);
    const std::vector<float> second = firstSecondOfSound(*recorder);
    screen().release();
    ASSERT_FALSE(second.empty()) << "nothing reached the sink while the label was held; log:\n" << runLog();
    EXPECT_NEAR(TestSupport::fundamentalOf(second, monitorRate, 50.0, 4000.0), 700.0, 7.0);
    EXPECT_NEAR(playbackSeconds(), cursor, 0.01) << "the press moved the playback cursor";
    const std::vector<Slider> sliders = savedSliders();
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_NEAR(sliders[1].frequency, 700.0, 0.01) << "holding the label moved the slider";
}

// Red marks in the slider's column above its line, clear of it: the handles it shows while the
// pointer is over its column, away from its parts.
bool showsHandles(const QImage& screen, const NoteSliderProgramTest::DrawnLine& line, double scale)
{
    const int reach = static_cast<int>(std::lround(50 * scale));
    const int clear = static_cast<int>(std::lround(6 * scale));
    int red = 0;
    for (int y = std::max(0, line.row - reach); y < line.row - clear; ++y) {
        // The handles stand in the middle of the slider's place, which reaches left of the line's
        // run beyond its label.
        const int from = std::max(0, line.from - static_cast<int>(std::lround(150 * scale)));
        for (int x = from; x <= std::min(line.to, screen.width() - 1); ++x) {
            const QRgb p = screen.pixel(x, y);
            red += qRed(p) >= 200 && qGreen(p) <= 60 && qBlue(p) <= 60 ? 1 : 0;
        }
    }
    return red >= 4;
}

TEST_P(SliderMouse, TheHandlesComeBackWhenThePointerMovesOnOverASliderItRestedOn)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    const double scale = displayScale().factor;
    ASSERT_FALSE(showsHandles(screen().grab(), low, scale)) << "handles before the pointer came";
    // In the 300 Hz slider's column, well above its line and its handles.
    const int x = (low.from + low.to) / 2;
    const int y = low.row - scaled(80);
    // Whether the screen shows the handles within the second they stay after a move.
    const auto shownSoon = [&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
        QImage shown;
        do {
            shown = screen().grab();
            if (showsHandles(shown, low, scale))
                return true;
        } while (std::chrono::steady_clock::now() < until);
        shown.save(QString::fromStdString((world().folder() / "no-handles.png").string()));
        return false;
    };

    // Coming into the column shows them; the pointer comes in again until a grab sees them.
    EXPECT_TRUE(waitUntil(
        [&] {
            screen().moveTo((high.from + high.to) / 2, y);
            remote.call("app.waitIdle");
            screen().moveTo(x, y);
            return shownSoon();
        },
        Deadlines::reaction))
        << "no handles while the pointer is over the slider; see no-handles.png";
    // A second after the pointer rests they go.
    ASSERT_TRUE(waitUntil([&] { return !showsHandles(screen().grab(), low, scale); }, Deadlines::reaction))
        << "the handles stay while the pointer rests";

    // The pointer moves on within the column: they show again. One fault drew them only once
    // something else asked for a frame, which may not come for as long as the pointer stays.
    int attempt = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            screen().moveTo(x + (attempt++ % 2 == 0 ? 2 : -2), y);
            return shownSoon();
        },
        Deadlines::reaction))
        << "no handles while the pointer moves on over the slider; see no-handles.png";
}

// Where a Control drag of the 300 Hz slider's line leaves the pointer, and the harmonic of the
// 200 Hz slider (with four overtones) nearest to it, where the line lands.
struct Jump {
    double pointer;
    double harmonic;
};

TEST_P(SliderMouse, AControlDragJumpsToTheOtherSlidersNearestHarmonic)
{
    // The five lines of the 200 Hz slider, three of them red (found as lines), and the 300 Hz
    // line, over a tone of 110 Hz below them all.
    const std::vector<DrawnLine> lines = startWithSliders({ 200.0, 0, 0, 4 }, { 300.0 }, 4, 110.0);
    ASSERT_EQ(lines.size(), 4u);
    // The 300 Hz line stands in the second slider's place, right of the others; the 400 Hz line
    // is the lowest above it of the others.
    const auto moved = std::max_element(
        lines.begin(), lines.end(), [](const DrawnLine& a, const DrawnLine& b) { return a.from < b.from; });
    std::optional<DrawnLine> second;
    for (const DrawnLine& line : lines)
        if (line.from < moved->from && line.row < moved->row && (!second || line.row > second->row))
            second = line;
    ASSERT_TRUE(second) << "no 400 Hz line above the 300 Hz one; see sliders.png";
    const auto rowOf = [&](double hz) { return rowOfFrequency(hz, moved->row, 300.0, second->row, 400.0); };

    const int x = (moved->from + moved->to) / 2;
    int row = moved->row;
    for (const Jump jump : { Jump { 420.0, 400.0 }, Jump { 770.0, 800.0 }, Jump { 580.0, 600.0 } }) {
        SCOPED_TRACE("to " + std::to_string(jump.pointer) + " Hz");
        screen().dragHolding("Ctrl", x, row, x, rowOf(jump.pointer));
        std::vector<Slider> sliders;
        EXPECT_TRUE(waitUntil(
            [&] {
                sliders = savedSliders();
                return sliders.size() == 2 && std::abs(sliders[1].frequency - jump.harmonic) < 0.5;
            },
            Deadlines::reaction))
            << "the slider is at " << (sliders.size() == 2 ? sliders[1].frequency : 0.0) << " Hz, not on "
            << jump.harmonic << " Hz";
        ASSERT_EQ(sliders.size(), 2u);
        EXPECT_NEAR(sliders[0].frequency, 200.0, 0.01) << "the drag moved the reference slider";
        row = rowOf(jump.harmonic);
    }
}

TEST_P(SliderMouse, ADragIsOneUndoStepThatAnotherWindowTakesBackAfterItsOwnClosed)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoSliders());
    const auto firstFrequency = [&] {
        const std::vector<Slider> sliders = savedSliders();
        return sliders.size() == 2 ? sliders[0].frequency : 0.0;
    };
    const auto settlesAt = [&](double hz) {
        return waitUntil([&] { return std::abs(firstFrequency() - hz) < hz * 0.03; }, Deadlines::reaction);
    };
    const int x = (low.from + low.to) / 2;
    screen().drag(x, low.row, x, rowOf(450.0));
    ASSERT_TRUE(settlesAt(450.0)) << "after the drag the slider is at " << firstFrequency() << " Hz";

    // Window > Duplicate to Second Window, then the window of the drag closes.
    const auto windows = [&] { return remote.call("session.list").value("result").toArray(); };
    ASSERT_EQ(windows().size(), 1) << remote.lastReply();
    const QJsonValue dragged = windows().first().toObject().value("session");
    ASSERT_FALSE(
        remote.result("action.trigger", { { "name", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return windows().size() == 2; }, Deadlines::reaction)) << remote.lastReply();
    // The document stays open in the second window, so closing this one loses nothing; the reads
    // of the sliders save the document, which the drag may mark modified again after the last one.
    ASSERT_FALSE(remote.result("session.close", { { "session", dragged }, { "discardChanges", true } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return windows().size() == 1; }, Deadlines::reaction))
        << remote.lastReply() << "\n"
        << describeWindows();

    ASSERT_TRUE(waitForEnabled("Edit", "Undo", true)) << "the drag left no undo step";
    ASSERT_TRUE(choose("Edit", "Undo"));
    EXPECT_TRUE(settlesAt(300.0)) << "after Undo the slider is at " << firstFrequency() << " Hz";
    ASSERT_TRUE(waitForEnabled("Edit", "Redo", true));
    ASSERT_TRUE(choose("Edit", "Redo"));
    EXPECT_TRUE(settlesAt(450.0)) << "after Redo the slider is at " << firstFrequency() << " Hz";
}

INSTANTIATE_TEST_SUITE_P(ModesAndScales, SliderMouse,
    testing::Values(MouseCase { "PinnedAt1", false, { "1x", 1.0, "en" } },
        MouseCase { "TimelineAt1", true, { "1x", 1.0, "en" } },
        MouseCase { "PinnedAt2", false, { "2x", 2.0, "en" } },
        MouseCase { "TimelineAt2", true, { "2x", 2.0, "en" } }),
    [](const testing::TestParamInfo<MouseCase>& info) { return info.param.name; });

} // namespace
