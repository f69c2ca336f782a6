/*
 * Checks what the window time lines have in common and how TimeRulerMarkers behaves as views come
 * and go. The first tests run against each listed implementation through the WindowTimeLine
 * interface, with a fresh object from its factory. The binding tests start with unbound markers,
 * bind local inputs, and unbind them before they are destroyed, because the markers outlive them.
 * State has to survive these changes, while inputs are reached just while bound.
 */
#include "FakeFreqViewInput.h"
#include "Markers/Timeline/RulerWaveInput.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Session/Document/PlainWindowTimeLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct Implementation {
    const char* name;
    std::function<std::unique_ptr<WindowTimeLine>()> make;
};

class EveryTimeLine : public ::testing::TestWithParam<Implementation> { };

TEST_P(EveryTimeLine, NegativeViewStartKeepsTheWidthFromFrameZero)
{
    struct Case {
        FrameRange asked;
        FrameRange shown;
    };
    // A negative start is moved to zero and the end by the same amount: -300..-100 becomes 0..200.
    // The width of kMin..kMax does not fit into 32 bits, so the end is held at kMax instead of
    // wrapping round.
    const Case cases[] = {
        { FrameRange(-50, 150), FrameRange(0, 200) },
        { FrameRange(-1, 0), FrameRange(0, 1) },
        { FrameRange(-300, -100), FrameRange(0, 200) },
        { FrameRange(kMin, kMax), FrameRange(0, kMax) },
        { FrameRange(0, 80), FrameRange(0, 80) },
        { FrameRange(20, 80), FrameRange(20, 80) },
    };
    for (const Case& c : cases) {
        const std::unique_ptr<WindowTimeLine> time = GetParam().make();
        // Gives a known range that differs from the results below, so the next call must report a
        // change even for a case that matches the starting state.
        time->setViewRange(FrameRange(5, 6));
        EXPECT_TRUE(time->setViewRange(c.asked)) << c.asked.start << ".." << c.asked.end;
        EXPECT_EQ(time->viewRange(), c.shown) << c.asked.start << ".." << c.asked.end;
        // Asking again with the uncorrected range is no change, since it leads to the same stored
        // range.
        EXPECT_FALSE(time->setViewRange(c.asked));
    }
}

TEST_P(EveryTimeLine, CopiesPositionsOfAnotherWindow)
{
    const std::unique_ptr<WindowTimeLine> from = GetParam().make();
    from->setViewRange(FrameRange(100, 900));
    from->setSelection(FrameRange(200, 300), 0, 0);
    from->setPlaybackCursor(250, false);
    const std::unique_ptr<WindowTimeLine> to = GetParam().make();
    to->copyPositionsFrom(*from);
    EXPECT_EQ(to->viewRange(), FrameRange(100, 900));
    EXPECT_EQ(to->selection(), FrameRange(200, 300));
    EXPECT_EQ(to->playbackCursorFrame(), 250);
}

TEST_P(EveryTimeLine, SampleRateGivesSecondsPerFrame)
{
    const std::unique_ptr<WindowTimeLine> time = GetParam().make();
    time->setSampleRate(8000);
    EXPECT_DOUBLE_EQ(time->secondsPerFrame(), 1.0 / 8000);
}

// Factories are stored rather than objects, so no state passes from one test to the next. The
// second lambda puts the implementation's name into the test name in place of a number.
INSTANTIATE_TEST_SUITE_P(Implementations, EveryTimeLine,
    ::testing::Values(Implementation { "Plain", [] { return std::make_unique<PlainWindowTimeLine>(); } },
        Implementation { "Markers", [] { return std::make_unique<TimeRulerMarkers>(); } }),
    [](const ::testing::TestParamInfo<Implementation>& info) { return std::string(info.param.name); });

TEST(PlainWindowTimeLine, NoRateGivesNoSecondsPerFrame)
{
    PlainWindowTimeLine time;
    time.setSampleRate(8000);
    time.setSampleRate(0);
    // A rate of zero must neither divide by zero nor leave the value of the earlier rate behind.
    EXPECT_EQ(time.secondsPerFrame(), 0.0);
    EXPECT_EQ(time.playbackCursorFrame(), 0);
}

// A window's time line is made before its views: it keeps its state unbound, drives the views'
// inputs while they are bound, and never reaches them once they are gone.
TEST(TimeRulerMarkersBinding, DrivesOnlyTheInputsBoundAtTheTime)
{
    TimeRulerMarkers markers;
    markers.setSampleRate(1000);
    markers.setSelection(FrameRange(10, 20), 0, 0);
    markers.setPlaybackCursor(15, false);
    EXPECT_EQ(markers.selection(), FrameRange(10, 20));
    EXPECT_EQ(markers.playbackCursorFrame(), 15);

    {
        FakeFreqViewInput freq;
        // Held in an optional so that it can be destroyed while the frequency input is still alive
        // and bound.
        auto wave = std::make_optional<RulerWaveInput>();
        wave->setUpdateLevel(WaveViewInput::kNothingPending);
        markers.bindFrequencyInput(&freq);
        markers.bindWaveInput(&*wave);

        // A different selection from the one set while unbound, because an equal one would not
        // lower any level.
        markers.setSelection(FrameRange(30, 40), 0, 0);
        EXPECT_EQ(freq.selection, FrameRange(30, 40));
        EXPECT_EQ(freq.level, 4);
        EXPECT_EQ(wave->updateLevel(), 1);

        // The selection left levels 4 and 1. Both lie below the 5 and 3 that a cursor move asks
        // for, so without this reset the move would not show.
        freq.level = FreqViewTimeLineInput::kNothingPending;
        wave->setUpdateLevel(WaveViewInput::kNothingPending);
        markers.setPlaybackCursor(35, true);
        EXPECT_EQ(freq.level, 5);
        EXPECT_EQ(wave->updateLevel(), 3);

        // The marker follows the binding too.
        freq.setShownFrames(FrameRange(100, 200));
        EXPECT_EQ(markers.freqViewMarker().markerRange(), FrameRange(100, 200));

        // The wave view goes first (it is made later than the frequency views).
        markers.bindWaveInput(nullptr);
        wave.reset();
        markers.setSelection(FrameRange(50, 60), 0, 0);
        EXPECT_EQ(freq.selection, FrameRange(50, 60));
        // Unbound while the input still exists; it is destroyed at the end of this block and the
        // markers live on.
        markers.bindFrequencyInput(nullptr);
    }
    // Under the address sanitizer a use of either gone input fails here.
    markers.setSelection(FrameRange(70, 80), 1, 10);
    markers.setPlaybackCursor(75, false);
    markers.setAnalyzerDisplayMode(2);
    markers.setDocumentEnd(500, true, true, 0);
    EXPECT_EQ(markers.selection(), FrameRange(70, 80));
    // The document end moves the cursor from 75 to 500 with no view bound.
    EXPECT_EQ(markers.playbackCursorFrame(), 500);
    // Without a frequency input the marker answers with a default range instead of the last one
    // shown.
    EXPECT_EQ(markers.freqViewMarker().markerRange(), FrameRange());
}

// After a stored marker change the views' inputs ask for their updates: the frequency views at
// level 6, the wave view and the time ruler at level 2; a level never rises, and unbound inputs are
// not reached.
TEST(TimeRulerMarkersBinding, AMarkerChangeAsksTheBoundInputsForTheirUpdates)
{
    TimeRulerMarkers markers;
    // Called before anything is bound, to show that it copes without inputs.
    markers.requestMarkerUpdate();
    FakeFreqViewInput freq;
    RulerWaveInput wave;
    markers.bindFrequencyInput(&freq);
    markers.bindWaveInput(&wave);
    struct Case {
        int before;
        int frequency;
        int waves;
    };
    // From 8 the levels drop to 6 and 2. From 1, already below both, they stay at 1.
    for (const Case c : { Case { 8, 6, 2 }, Case { 1, 1, 1 } }) {
        freq.level = c.before;
        wave.setUpdateLevel(c.before);
        markers.rulerInput().setUpdateLevel(c.before);
        markers.requestMarkerUpdate();
        EXPECT_EQ(freq.level, c.frequency) << c.before;
        EXPECT_EQ(wave.updateLevel(), c.waves) << c.before;
        EXPECT_EQ(markers.rulerInput().updateLevel(), c.waves) << c.before;
    }
    // The inputs were declared after the markers and are destroyed before them, so the pointers
    // are taken back first.
    markers.bindFrequencyInput(nullptr);
    markers.bindWaveInput(nullptr);
}

} // namespace
