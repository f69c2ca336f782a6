// The mouse on the note sliders in the spectrogram, pinned to the screen and on the timeline, at
// the display scales 1 and 2: a press on a slider's line drags its frequency (and leaves the
// playback cursor where it was), a press held on its label sounds the slider, and a double click
// in a slider's column away from its line gives that slider the frequency under the pointer.
#include "NoteSliderProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"

#include <cmath>
#include <ostream>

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

    // A 4 s tone open with two sliders, 300 Hz and 700 Hz: pinned, each takes half of the view;
    // on the timeline 300 Hz over 0.3-1.8 s and 700 Hz over 2.1-3.6 s. Their lines are found on
    // the screen, the higher first.
    void startWithTwoSliders()
    {
        const std::string audio = writeRecording("tone.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.1));
        ASSERT_NO_FATAL_FAILURE(startScaledProgram({ audio }));
        const std::string layout = GetParam().timeline
            ? writeLayout("two.tsy", { { 300.0, 0.3, 1.8 }, { 700.0, 2.1, 3.6 } }, true)
            : writeLayout("two.tsy", { { 300.0, 0.0, 1.0 }, { 700.0, 1.0, 2.0 } }, false);
        ASSERT_TRUE(loadLayoutThroughTheDialog(layout));
        const QImage shown = screenWithLines("sliders", 2);
        ASSERT_FALSE(shown.isNull()) << "the two slider lines are not drawn; see sliders.png";
        const std::vector<DrawnLine> lines = drawnLines(shown);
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

INSTANTIATE_TEST_SUITE_P(ModesAndScales, SliderMouse,
    testing::Values(MouseCase { "PinnedAt1", false, { "1x", 1.0, "en" } },
        MouseCase { "TimelineAt1", true, { "1x", 1.0, "en" } },
        MouseCase { "PinnedAt2", false, { "2x", 2.0, "en" } },
        MouseCase { "TimelineAt2", true, { "2x", 2.0, "en" } }),
    [](const testing::TestParamInfo<MouseCase>& info) { return info.param.name; });

} // namespace
