// A playback position set while the spectrogram's range glides (after Page Down, Page Up,
// Ctrl+Right or Ctrl+Left) stays where it was set: by remote control, by a click on the time ruler
// or by a click in the spectrogram. The range still glides to the step's end, the position is the
// one set once the glide has ended, and Play pressed while the range still glides plays from it.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"
#include "WaveLanes.h"

#include "TestSupport/SignalGenerators.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr int kRate = 48000;
constexpr double kFileSeconds = 30.0;
// The range before each step, [12 s, 20 s), and the playback position then, outside it.
constexpr double kStartSeconds = 12.0;
constexpr double kLengthSeconds = 8.0;
constexpr double kCursorSeconds = 2.0;
// Where a seek by remote control goes.
constexpr double kSeekSeconds = 12.5;

struct Glide {
    const char* name;
    const char* keys;
    // The step in tenths of the range's length.
    double tenths;
};

const Glide glides[] = {
    { "PageForward", "Next", 9.5 },
    { "PageBack", "Prior", -9.5 },
    { "StepForward", "Ctrl+Right", 1.0 },
    { "StepBack", "Ctrl+Left", -1.0 },
};

enum class Seek { Remote, RulerClick, ViewClick };

struct Way {
    const char* name;
    Seek seek;
};

const Way ways[] = {
    { "Remote", Seek::Remote },
    { "RulerClick", Seek::RulerClick },
    { "ViewClick", Seek::ViewClick },
};

using Case = std::tuple<Glide, Way>;

class SeekDuringGlide : public RemoteProgramTest, public testing::WithParamInterface<Case> {
protected:
    struct Shown {
        double start = 0.0;
        double end = 0.0;
        double playback = 0.0;
    };

    Shown shown()
    {
        const QJsonObject view = remote.result("view.get");
        return { view.value("timelineStartSec").toDouble(), view.value("timelineEndSec").toDouble(),
            view.value("playbackSec").toDouble(-1.0) };
    }

    const Glide& glide() const { return std::get<0>(GetParam()); }
    const Way& way() const { return std::get<1>(GetParam()); }

    // Where the step's glide ends: a tenth of the length in whole frames, that many tenths,
    // truncated to frames.
    double target() const
    {
        const double tenth = std::round(0.1 * kLengthSeconds * kRate);
        return kStartSeconds + std::trunc(glide().tenths * tenth) / kRate;
    }

    bool atTarget(const Shown& s) const { return std::abs(s.start - target()) < 1e-3; }

    void openTone()
    {
        const std::string tone
            = writeRecording("tone.wav", TestSupport::sine(220.0, kRate, int(kFileSeconds * kRate), 0.1));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
        const auto window = mainWindow();
        ASSERT_TRUE(window);
        m_frame = *window->extents();
        WaveLanes::Views lanes;
        QImage last;
        ASSERT_TRUE(Pictures::waitForSettled([&] { return grabMainWindow("views"); },
            [&](const QImage& image) {
                lanes = WaveLanes::find(image);
                return lanes.ruler.size() == 1;
            },
            last))
            << "no time ruler; see views.png";
        m_ruler = lanes.ruler[0];
    }

    // The playback position at 2 s and the range at [12 s, 20 s), standing there.
    testing::AssertionResult place()
    {
        if (remote.result("transport.seek", { { "sec", kCursorSeconds } }).isEmpty())
            return testing::AssertionFailure() << "transport.seek: " << remote.lastReply();
        if (remote
                .result("view.set",
                    { { "timelineStartSec", kStartSeconds },
                        { "timelineEndSec", kStartSeconds + kLengthSeconds },
                        { "spectrogramStartSec", kStartSeconds },
                        { "spectrogramEndSec", kStartSeconds + kLengthSeconds } })
                .isEmpty())
            return testing::AssertionFailure() << "view.set: " << remote.lastReply();
        Shown s;
        if (!waitUntil(
                [&] {
                    s = shown();
                    return std::abs(s.start - kStartSeconds) < 0.01
                        && std::abs(s.end - s.start - kLengthSeconds) < 0.01
                        && std::abs(s.playback - kCursorSeconds) < 1e-6;
                },
                Deadlines::reaction))
            return testing::AssertionFailure() << "the range stands at " << s.start << " s to " << s.end
                                               << " s, the position at " << s.playback << " s";
        return testing::AssertionSuccess();
    }

    // The seek of the case. A click on the ruler (which shows the whole file) lands left of the
    // box of the range shown, wherever it glides (a press in the box takes the box), and one in
    // the spectrogram in its middle; `round` moves it a little, so that the clicks of two rounds
    // make no double click.
    // Returns where the position goes: the time asked for or clicked on the ruler; for a click in
    // the spectrogram, the middle of the range before the step and its end, with how far from
    // there it may be.
    std::pair<double, double> seek(int round)
    {
        switch (way().seek) {
        case Seek::Remote:
            remote.result("transport.seek", { { "sec", kSeekSeconds } });
            return { kSeekSeconds, 1e-4 };
        case Seek::RulerClick: {
            const double seconds = std::min(kStartSeconds, target()) - 1.5 - 0.5 * round;
            screen().click(m_frame.x + m_ruler.columnOf(seconds, 0.0, kFileSeconds), m_frame.y + m_ruler.middle);
            // Two pixels of the ruler.
            return { seconds, 2.0 * kFileSeconds / std::max(1, m_ruler.right - m_ruler.left) };
        }
        case Seek::ViewClick:
            screen().click(
                m_frame.x + (m_ruler.left + m_ruler.right) / 2 + 30 * round, m_frame.y + m_ruler.middle / 2);
            break;
        }
        const double from = std::min(kStartSeconds, target());
        const double to = std::max(kStartSeconds, target()) + kLengthSeconds;
        return { (from + to) / 2.0, (to - from) / 2.0 };
    }

    // Presses the step's keys and, once the range has begun to glide, seeks. Returns the view as
    // first read with the moved position, the range still short of the step's end (so the seek
    // came while it glided); a machine too busy to seek within the glide tries again.
    testing::AssertionResult seekWhileGliding(int round, Shown& moved)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (testing::AssertionResult placed = place(); !placed)
                return placed;
            pressKeysInMainWindow(glide().keys);
            Shown s;
            if (!waitUntil(
                    [&] {
                        s = shown();
                        return std::abs(s.start - kStartSeconds) > 1e-3;
                    },
                    Deadlines::reaction, std::chrono::milliseconds(5)))
                return testing::AssertionFailure() << "the range does not move from " << kStartSeconds << " s";
            if (atTarget(s))
                continue;
            const auto [expected, tolerance] = seek(round);
            if (!waitUntil(
                    [&] {
                        moved = shown();
                        return std::abs(moved.playback - kCursorSeconds) > 1e-6;
                    },
                    Deadlines::reaction, std::chrono::milliseconds(5)))
                return testing::AssertionFailure() << "the seek does not move the position from "
                                                   << kCursorSeconds << " s";
            if (std::abs(moved.playback - expected) > tolerance)
                return testing::AssertionFailure() << "the seek put the position at " << moved.playback
                                                   << " s, not at " << expected << " s";
            if (!atTarget(moved))
                return testing::AssertionSuccess();
            remote.result("app.waitIdle");
        }
        return testing::AssertionFailure() << "no seek landed while the range glided";
    }

    // The range stands at the step's end.
    testing::AssertionResult glideEnds(Shown& s)
    {
        if (!waitUntil(
                [&] {
                    s = shown();
                    return atTarget(s);
                },
                Deadlines::reaction, std::chrono::milliseconds(10)))
            return testing::AssertionFailure() << "the range does not reach " << target() << " s; it stands at "
                                               << s.start << " s";
        remote.result("app.waitIdle");
        s = shown();
        return testing::AssertionSuccess();
    }

    Accessible::Rect m_frame;
    WaveLanes::Lane m_ruler;
};

TEST_P(SeekDuringGlide, TheSetPositionStaysAndPlayStartsThere)
{
    ASSERT_NO_FATAL_FAILURE(openTone());

    // The glide ends by itself.
    Shown moved;
    ASSERT_TRUE(seekWhileGliding(0, moved));
    Shown after;
    ASSERT_TRUE(glideEnds(after));
    EXPECT_NEAR(after.playback, moved.playback, 1e-4) << "the end of the glide moved the position";
    EXPECT_NEAR(after.end - after.start, kLengthSeconds, 1e-3);

    // Play while it still glides.
    ASSERT_TRUE(seekWhileGliding(1, moved));
    const auto played = std::chrono::steady_clock::now();
    const QJsonObject status = remote.result("transport.play");
    ASSERT_TRUE(status.value("playing").toBool()) << remote.lastReply();
    EXPECT_NEAR(status.value("playbackSec").toDouble(-1.0), moved.playback, 0.05)
        << "play does not start at the position set, " << moved.playback << " s";
    // It plays on from there.
    double position = -1.0;
    EXPECT_TRUE(waitUntil(
        [&] {
            position = remote.result("transport.status").value("playbackSec").toDouble(-1.0);
            return position > moved.playback + 0.05;
        },
        Deadlines::reaction, std::chrono::milliseconds(20)))
        << "the position stays at " << position << " s";
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - played).count();
    EXPECT_LE(position, moved.playback + elapsed + 0.1)
        << "playback is ahead of where it started, " << moved.playback << " s, by more than the time since";
    remote.result("transport.stop");
}

INSTANTIATE_TEST_SUITE_P(Glides, SeekDuringGlide, testing::Combine(testing::ValuesIn(glides), testing::ValuesIn(ways)),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
