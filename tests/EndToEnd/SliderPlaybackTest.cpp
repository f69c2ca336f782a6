// Play sliders during playback: a 3.5 s silent recording with a 330 Hz slider over 0.5-1.3 s and a
// 550 Hz one over 2.0-2.8 s, played with Space while the sink's monitor records. With the
// layout's "playbackPlay" on, each slider sounds at its frequency while the cursor passes it, a
// second and a half apart, and nothing sounds before, between or after them; with it off the
// playback stays silent.
#include "NoteSliderProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"

#include <cmath>

namespace {

constexpr int monitorRate = 48000;
// Analysis blocks of 20 ms; a block is sounding above -70 dBFS (the silent file plays as digital
// silence).
constexpr int block = monitorRate / 50;
constexpr double soundingRms = 3.2e-4;

// The runs of sounding blocks, as [first, past last) sample, joined across gaps of up to 100 ms.
std::vector<std::pair<size_t, size_t>> soundingRuns(const std::vector<float>& samples)
{
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t at = 0; at + block <= samples.size(); at += block) {
        double sum = 0.0;
        for (size_t i = at; i < at + block; ++i)
            sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / block) < soundingRms)
            continue;
        if (!runs.empty() && at - runs.back().second <= size_t(5 * block))
            runs.back().second = at + block;
        else
            runs.push_back({ at, at + block });
    }
    return runs;
}

class SliderPlayback : public NoteSliderProgramTest {
protected:
    // The recording open with the two sliders; the sink's monitor records from then on. Returns
    // the recording once playback has run to its end and the sound has died away.
    std::vector<float> playedWithSliders(bool playbackPlay)
    {
        const std::string audio
            = writeRecording("silence.wav", std::vector<float>(size_t(3.5 * 48000), 0.0f));
        startScaledProgram({ audio });
        if (HasFatalFailure())
            return {};
        const std::string layout = writeLayout("two.tsy", { { 330.0, 0.5, 1.3 }, { 550.0, 2.0, 2.8 } }, true,
            std::string("playbackPlay=\"") + (playbackPlay ? "true" : "false")
                + "\" playBottomLabels=\"true\"");
        EXPECT_TRUE(loadLayoutThroughTheDialog(layout));
        EXPECT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
        if (HasFailure())
            return {};
        // Once through, not round and round.
        EXPECT_TRUE(choose("Tools", "Loop Playback")) << describeWindows();
        EXPECT_TRUE(waitUntil(
            [&] {
                const auto loop = menuItem("Tools", "Loop Playback");
                return loop && !loop->has(ATSPI_STATE_CHECKED);
            },
            Deadlines::reaction))
            << "Loop Playback stays on";
        const auto recorder = recordSink(monitorRate);
        if (HasFailure())
            return {};
        pressKeysInMainWindow("space");
        EXPECT_TRUE(waitUntil(
            [&] { return remote.result("transport.status").value("playing").toBool(); }, Deadlines::reaction))
            << "Space does not start playback: " << remote.lastReply();
        EXPECT_TRUE(waitUntil([&] { return !remote.result("transport.status").value("playing").toBool(); },
            Deadlines::reaction))
            << "playback does not end: " << remote.lastReply();
        // What the sink still holds, and a tail, arrive within the next two seconds.
        const size_t ended = recorder->sampleCount();
        waitUntil(
            [&] { return recorder->sampleCount() >= ended + size_t(2 * monitorRate); }, Deadlines::reaction);
        return recorder->samples();
    }
};

TEST_F(SliderPlayback, EachSliderSoundsAtItsFrequencyWhileTheCursorPassesIt)
{
    const std::vector<float> samples = playedWithSliders(true);
    ASSERT_FALSE(samples.empty());
    const auto runs = soundingRuns(samples);
    ASSERT_EQ(runs.size(), 2u) << "expected the two sliders and silence around them; log:\n" << runLog();
    const double apart = double(runs[1].first - runs[0].first) / monitorRate;
    // They begin 1.5 s apart; the cursor moves on the engine's steps, which a busy machine may
    // give late.
    EXPECT_GT(apart, 1.2) << "the sliders begin 1.5 s apart";
    EXPECT_LT(apart, 2.2) << "the sliders begin 1.5 s apart";
    // The first 0.3 s of each, at the slider's own frequency: 550 Hz lies 14 cents below C#5
    // (554.37 Hz), which the tone's bend makes up.
    const double expected[] = { 330.0, 550.0 };
    for (size_t i = 0; i < 2; ++i) {
        const size_t from = runs[i].first;
        const size_t to = std::min(runs[i].second, from + size_t(0.3 * monitorRate));
        const std::vector<float> start(
            samples.begin() + std::ptrdiff_t(from), samples.begin() + std::ptrdiff_t(to));
        EXPECT_NEAR(
            TestSupport::fundamentalOf(start, monitorRate, 50.0, 4000.0), expected[i], expected[i] * 0.003)
            << "slider " << i;
    }
}

TEST_F(SliderPlayback, WithPlaybackPlayOffThePlaybackStaysSilent)
{
    const std::vector<float> samples = playedWithSliders(false);
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(soundingRuns(samples).empty()) << "the sliders sounded; log:\n" << runLog();
}

} // namespace
