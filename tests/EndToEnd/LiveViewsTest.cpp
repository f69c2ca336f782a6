// While a take records, the views show it as it arrives: a take of a sine draws its band in the
// spectrogram from the left, further to the right from one grab to the next, before Stop; and
// every column drawn while it records is drawn as after Stop, with no broadband line across it.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <optional>
#include <sstream>
#include <thread>

namespace {

class LiveViews : public RemoteProgramTest {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = 440;
        return options;
    }
};

TEST_F(LiveViews, TheSpectrogramOfATakeGrowsToTheRightWhileItRecords)
{
    startProgram({ "-r" });
    ASSERT_FALSE(HasFatalFailure());
    // Grabs a second or more apart, until one shows the tone's band further to the right than the
    // one before. The view widens as the take reaches its end, which draws the band shorter once
    // in a while, so the two grabs are compared, not the first and the last.
    std::ostringstream seen;
    double before = 0.0;
    int grabs = 0;
    const bool grew = waitUntil([&] {
        const auto taken = std::chrono::steady_clock::now();
        const QImage spectrogram = Pictures::spectrogram(grabViews("grab-" + std::to_string(++grabs)));
        const double extent = Pictures::colouredColumns(spectrogram);
        const double rows = Pictures::colouredRows(spectrogram);
        seen << " " << extent << " of the columns, " << rows << " of the rows;";
        // A tone shows as one band: a few rows of the spectrogram, not its whole height.
        const bool band = rows > 0.0 && rows < 0.25;
        const bool grows = band && before >= 0.02 && extent >= before + 0.02;
        before = band ? extent : 0.0;
        std::this_thread::sleep_until(taken + std::chrono::seconds(1));
        return grows;
    }, Deadlines::reaction);
    EXPECT_TRUE(grew) << "the spectrogram did not draw the take as it grew; the grabs showed colour in" << seen.str()
                      << " see grab-N.png in the kept folder; log:\n" << runLog();
}

// The spectrogram's time range in a grab of the views: the grab holds the right part of the
// spectrogram, whose columns are its pixels.
struct Shown {
    double start = 0.0;
    double end = 0.0;
    int pixels = 0;
    double cursor = 0.0;

    explicit Shown(const QJsonObject& view)
        : start(view.value("spectrogramStartSec").toDouble())
        , end(view.value("spectrogramEndSec").toDouble())
        , pixels(view.value("timePixels").toInt())
        , cursor(view.value("playbackSec").toDouble())
    {
    }
    bool sameRange(const Shown& other) const
    {
        return start == other.start && end == other.end && pixels == other.pixels;
    }
    // The grab's column of a time, and the time of a grab's column.
    double x(double seconds, const QImage& image) const
    {
        return (seconds - start) * pixels / (end - start) - (pixels - image.width());
    }
    double seconds(int x, const QImage& image) const
    {
        return start + (x + pixels - image.width()) * (end - start) / pixels;
    }
};

struct LiveGrab {
    std::string name;
    QImage spectrogram;
    Shown shown;
};

TEST_F(LiveViews, EveryColumnDrawnWhileASteadyToneRecordsIsDrawnAsAfterStop)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ "-r" }));
    // A grab every 2 s of the take, each once the view has kept its range for half a second
    // (it widens as the take reaches its end), and the whole program stopped twice for a moment
    // in between, as a busy machine does: the audio of the pause arrives at once.
    std::vector<LiveGrab> grabs;
    double next = 3.0;
    int pauses = 0;
    std::optional<Shown> previous;
    auto stableSince = std::chrono::steady_clock::now();
    const bool recorded = waitUntil([&] {
        const QJsonObject view = remote.result("view.get");
        const Shown before(view);
        const auto now = std::chrono::steady_clock::now();
        if (!previous || !previous->sameRange(before))
            stableSince = now;
        previous = before;
        if (pauses < 2 && before.cursor >= 5.5 + 4.0 * pauses) {
            program().signal(SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            program().signal(SIGCONT);
            ++pauses;
            return false;
        }
        if (before.cursor < next || before.pixels <= 0
            || now - stableSince < std::chrono::milliseconds(500))
            return false;
        const std::string name = "live-" + std::to_string(int(next));
        const QImage spectrogram = Pictures::spectrogram(grabViews(name));
        if (Shown(remote.result("view.get")).sameRange(before) && !spectrogram.isNull())
            grabs.push_back({ name, spectrogram, before });
        next += 2.0;
        return next > 14.0;
    }, std::chrono::seconds(120), std::chrono::milliseconds(50));
    ASSERT_TRUE(recorded) << "the take did not reach " << next << " s; log:\n" << runLog();
    ASSERT_GE(grabs.size(), 4u) << "the view kept changing while the grabs were taken";

    ASSERT_FALSE(remote.result("transport.stop").value("playing").toBool(true)) << remote.lastReply();
    const double duration = remote.result("session.get").value("durationSec").toDouble();
    ASSERT_GT(duration, 13.0) << remote.lastReply();
    // After Stop the spectrogram is laid out over the take and drawn to its end.
    QImage after;
    std::optional<Shown> afterShown;
    int band = -1;
    const bool drawn = waitUntil([&] {
        const Shown shown(remote.result("view.get"));
        after = Pictures::spectrogram(grabViews("stopped"));
        if (after.isNull() || shown.pixels <= 0 || !Shown(remote.result("view.get")).sameRange(shown))
            return false;
        afterShown = shown;
        const int x = int(std::lround(shown.x(duration - 0.5, after)));
        band = Pictures::mostLitRow(after, x - 20, x);
        return x > 20 && band > 0;
    }, Deadlines::reaction);
    ASSERT_TRUE(drawn) << "the spectrogram after Stop does not show the take; see stopped.png";
    // The rows far from the tone: beyond a tenth of the height from its band.
    const int margin = after.height() / 10;
    const std::vector<double> afterLit = Pictures::litOutside(after, band - margin, band + margin);

    std::ostringstream stripes;
    int stripeCount = 0;
    int compared = 0;
    for (const LiveGrab& grab : grabs) {
        const std::vector<double> live = Pictures::litOutside(grab.spectrogram, band - margin, band + margin);
        // The cursor is the last line across the rows: nothing is drawn after it.
        int cursor = int(live.size());
        while (cursor > 0 && live[size_t(cursor - 1)] < 0.5)
            --cursor;
        const double last = std::min(
            { grab.shown.seconds(cursor - 4, grab.spectrogram), grab.shown.cursor, duration - 0.5 });
        int stripeStart = -1;
        for (int x = 0; x <= grab.spectrogram.width(); ++x) {
            bool stripe = false;
            const double seconds = grab.shown.seconds(x, grab.spectrogram);
            const int at = int(std::lround(afterShown->x(seconds, after)));
            if (x < grab.spectrogram.width() && seconds >= 0.0 && seconds <= last && at >= 2
                && at + 2 < after.width()) {
                ++compared;
                const double stopped
                    = *std::max_element(afterLit.begin() + at - 2, afterLit.begin() + at + 3);
                stripe = live[size_t(x)] > stopped + 0.25;
            }
            if (stripe && stripeStart < 0)
                stripeStart = x;
            if (!stripe && stripeStart >= 0) {
                if (stripeCount++ < 12)
                    stripes << " " << grab.name << ".png at "
                            << grab.shown.seconds(stripeStart, grab.spectrogram) << " s (x " << stripeStart
                            << " to " << x - 1 << ");";
                stripeStart = -1;
            }
        }
    }
    EXPECT_GT(compared, 2000) << "too few columns compared";
    EXPECT_EQ(stripeCount, 0) << "lines across the rows far from the tone, drawn while recording and not "
                                 "after Stop (stopped.png):"
                              << stripes.str();
}

} // namespace
