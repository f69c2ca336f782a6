// Page Down and Page Up move the spectrogram's range by a page (9.5 tenths of its length), Ctrl+Right
// and Ctrl+Left by a tenth of it: the range glides there within a moment, keeping its length, and
// the playback position stays where it was.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr double kFileSeconds = 30.0;
// The range before each step: [12 s, 20 s).
constexpr double kStartSeconds = 12.0;
constexpr double kLengthSeconds = 8.0;

struct Step {
    const char* name;
    const char* keys;
    // The step in tenths of the range's length.
    double tenths;
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << step.name;
}

const Step steps[] = {
    { "PageForward", "Next", 9.5 },
    { "PageBack", "Prior", -9.5 },
    { "StepForward", "Ctrl+Right", 1.0 },
    { "StepBack", "Ctrl+Left", -1.0 },
};

class ScrollGlide : public RemoteProgramTest, public testing::WithParamInterface<Step> {
protected:
    struct Range {
        double start = 0.0;
        double end = 0.0;
        double playback = 0.0;
    };

    Range shown()
    {
        const QJsonObject view = remote.result("view.get");
        return { view.value("timelineStartSec").toDouble(), view.value("timelineEndSec").toDouble(),
            view.value("playbackSec").toDouble() };
    }

    // Puts the range at [12 s, 20 s) and waits until it stands there.
    testing::AssertionResult placeRange()
    {
        if (remote
                .result("view.set",
                    { { "timelineStartSec", kStartSeconds },
                        { "timelineEndSec", kStartSeconds + kLengthSeconds },
                        { "spectrogramStartSec", kStartSeconds },
                        { "spectrogramEndSec", kStartSeconds + kLengthSeconds } })
                .isEmpty())
            return testing::AssertionFailure() << "view.set: " << remote.lastReply();
        Range range;
        if (!waitUntil(
                [&] {
                    range = shown();
                    return std::abs(range.start - kStartSeconds) < 0.01
                        && std::abs(range.end - range.start - kLengthSeconds) < 0.01;
                },
                Deadlines::reaction))
            return testing::AssertionFailure() << "the range stands at " << range.start << " s to "
                                               << range.end << " s: " << remote.lastReply();
        return testing::AssertionSuccess();
    }
};

TEST_P(ScrollGlide, TheRangeGlidesOneStepAndKeepsItsLength)
{
    const Step& step = GetParam();
    const std::string tone
        = writeRecording("tone.wav", TestSupport::sine(220.0, kRate, int(kFileSeconds * kRate), 0.1));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 1.0 } }).isEmpty()) << remote.lastReply();

    // A tenth of the length in whole frames, the step that many tenths, truncated to frames.
    const double tenth = std::round(0.1 * kLengthSeconds * kRate);
    const double target = kStartSeconds + std::trunc(step.tenths * tenth) / kRate;

    // The range is asked for many times while it moves; a machine too busy to draw a frame within
    // the glide may show only its end, and the step is then tried again.
    std::vector<Range> seen;
    bool between = false;
    for (int attempt = 0; attempt < 3 && !between; ++attempt) {
        ASSERT_TRUE(placeRange());
        ASSERT_NO_FATAL_FAILURE(pressKeysInMainWindow(step.keys));
        seen.clear();
        ASSERT_TRUE(waitUntil(
            [&] {
                seen.push_back(shown());
                return std::abs(seen.back().start - target) < 1e-3;
            },
            Deadlines::reaction, std::chrono::milliseconds(10)))
            << "the range does not reach " << target << " s; it stands at " << seen.back().start << " s to "
            << seen.back().end << " s";
        between = std::any_of(seen.begin(), seen.end(), [&](const Range& range) {
            return std::min(kStartSeconds, target) + 0.01 < range.start
                && range.start < std::max(kStartSeconds, target) - 0.01;
        });
    }
    std::ostringstream starts;
    for (const Range& range : seen)
        starts << range.start << " ";
    EXPECT_TRUE(between) << "the range jumped to the step's end; its starts as asked: " << starts.str();
    for (const Range& range : seen) {
        EXPECT_NEAR(range.end - range.start, kLengthSeconds, 1e-3) << "the range's starts: " << starts.str();
        EXPECT_DOUBLE_EQ(range.playback, 1.0) << "the playback position moved with the range";
    }

    // It stays at the step's end.
    remote.result("app.waitIdle");
    const Range after = shown();
    EXPECT_NEAR(after.start, target, 1e-3);
    EXPECT_NEAR(after.end, target + kLengthSeconds, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollGlide, testing::ValuesIn(steps),
    [](const testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

} // namespace
