// Notes > Play Selected Notes from outside: a key of the on-screen keyboard selected with a
// Control-click sounds only once the command plays the selection, at its note, until Stop Playing
// Notes; with nothing selected the command sounds nothing.
#include "GuideProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int monitorRate = 48000;

// How far the frequency lies from the nearest note of the equal-tempered scale on A4 = 440 Hz,
// in semitones.
double offTheScale(double frequency)
{
    const double semitones = 12.0 * std::log2(frequency / 440.0);
    return std::abs(semitones - std::round(semitones));
}

class PlaySelectedNotes : public GuideProgramTest {
protected:
    void SetUp() override
    {
        GuideProgramTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startWithGuides());
        // The sound font is looked for once the window is drawn.
        ASSERT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
    }

    // The peak of what the monitor recorded in the seconds after sample from, once they are there.
    static float peakAfter(const TestSupport::MonitorRecorder& recorder, std::size_t from, double seconds)
    {
        const auto length = static_cast<std::size_t>(seconds * monitorRate);
        waitUntil([&] { return recorder.sampleCount() >= from + length; }, Deadlines::reaction);
        const std::vector<float> samples = recorder.samples();
        float peak = 0.0f;
        for (std::size_t i = from; i < std::min(samples.size(), from + length); ++i)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }

    void command(const char* name) { remote.result("action.trigger", { { "name", name } }); }
};

TEST_F(PlaySelectedNotes, ASelectedKeySoundsWhileTheSelectionPlays)
{
    QImage window;
    Pictures::waitForSettled([&] { return grabMainWindow("window"); },
        [](const QImage& image) { return Pictures::whitePianoKey(image).has_value(); }, window);
    const std::optional<QPoint> key = Pictures::whitePianoKey(window);
    ASSERT_TRUE(key) << "no white key of the keyboard in the grab; see window.png";
    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());

    // Selecting the key sounds nothing.
    const QPoint onKey = toScreen(*key);
    screen().clickWith("Ctrl", onKey.x(), onKey.y());
    remote.call("app.waitIdle");
    EXPECT_LT(peakAfter(*recorder, recorder->sampleCount(), 1.0), 0.01f) << "the selected key sounds at once";

    // The selection plays.
    const std::size_t before = recorder->sampleCount();
    command("ID_TOOLS_STARTTONEGENERATOR");
    std::vector<float> second;
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<float> samples = recorder->samples();
        const std::vector<float> after(samples.begin() + std::ptrdiff_t(std::min(before, samples.size())), samples.end());
        const TestSupport::HeardSound heard = TestSupport::analyseHeard(after, monitorRate);
        if (heard.peak < 0.01f || after.size() < heard.begin + monitorRate)
            return false;
        second.assign(after.begin() + std::ptrdiff_t(heard.begin), after.begin() + std::ptrdiff_t(heard.begin + monitorRate));
        return true;
    }, Deadlines::reaction))
        << "Play Selected Notes sounds nothing; log:\n" << runLog();
    const double frequency = TestSupport::fundamentalOf(second, monitorRate, 25.0, 4200.0);
    EXPECT_LT(offTheScale(frequency), 0.05) << frequency << " Hz is no note of the keyboard";

    // Stop Playing Notes ends it: a second of silence follows.
    command("ID_TOOLS_STOPTONEGENERATOR");
    EXPECT_TRUE(waitUntil([&] { return peakAfter(*recorder, recorder->sampleCount(), 1.0) < 0.005f; }, Deadlines::reaction))
        << "the selection sounds on after Stop Playing Notes";

    // Without a selection the command sounds nothing.
    command("ID_TOOLS_DESELECTALLTONES");
    remote.call("app.waitIdle");
    const std::size_t quiet = recorder->sampleCount();
    command("ID_TOOLS_STARTTONEGENERATOR");
    EXPECT_LT(peakAfter(*recorder, quiet, 2.0), 0.005f) << "Play Selected Notes sounds without a selection";
}

} // namespace
