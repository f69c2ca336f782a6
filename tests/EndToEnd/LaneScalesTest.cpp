// The amplitude scales of a wave view with two lanes: the first lane's scale carries the title
// "Amplitude", the second one's, beside the same numbers, none.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QImage>

#include <filesystem>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The waveform's colour: blue well above red.
bool waveform(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 80;
}

struct LaneRows {
    int first = -1;
    int last = -1;
};

// The first two runs of waveform rows from the top of the column: the two lanes of the wave view.
std::vector<LaneRows> laneRuns(const QImage& views, int x)
{
    std::vector<LaneRows> runs;
    for (int y = 0; y < views.height() && runs.size() < 2; ++y) {
        if (!waveform(views.pixel(x, y)))
            continue;
        LaneRows run { y, y };
        while (run.last + 1 < views.height() && waveform(views.pixel(x, run.last + 1)))
            ++run.last;
        runs.push_back(run);
        y = run.last;
    }
    return runs;
}

// The pixels of the area that differ from its most common colour, leaving out the rows that
// differ nearly all across (the lines between lanes): the ink of a text in it.
int ink(const QImage& views, int left, int right, int top, int bottom)
{
    std::map<QRgb, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ++counts[views.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            std::tie(background, most) = std::tie(colour, count);
    const auto differs = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
            + std::abs(qBlue(pixel) - qBlue(background))
            > 100;
    };
    int total = 0;
    for (int y = top; y < bottom; ++y) {
        int row = 0;
        for (int x = left; x < right; ++x)
            row += differs(views.pixel(x, y)) ? 1 : 0;
        if (row < (right - left) * 8 / 10)
            total += row;
    }
    return total;
}

class LaneScales : public RemoteProgramTest { };

TEST_F(LaneScales, OnlyTheFirstLaneOfTheWaveViewShowsTheAmplitudeTitle)
{
    const std::string tone = writeRecording(
        "tone.wav", TestSupport::harmonics(220.0, 48000.0, 3 * 48000, { 0.4, 0.25, 0.15 }));
    const std::string take = writeRecording(
        "take.wav", TestSupport::harmonics(330.0, 48000.0, 3 * 48000, { 0.4, 0.25, 0.15 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
    ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("track.add", { { "path", QString::fromStdString(take) }, { "align", false } }).isEmpty())
        << remote.lastReply();
    const QJsonObject shown = remote.result("action.trigger", { { "name", "ID_VIEW_WAVEVIEW" } });
    ASSERT_TRUE(shown.value("checked").toBool()) << remote.lastReply();

    // The wave view stands at the top of the views, its two lanes one above the other, with their
    // scales left of the waveform. The lanes are measured across the middle, clear of the lane
    // headers' name and offset boxes.
    const fs::path path = world().folder() / "lanes.png";
    QImage views;
    std::vector<LaneRows> lanes;
    int left = -1;
    const bool found = waitUntil([&] {
        if (remote.result("window.grab", { { "target", "view" }, { "path", QString::fromStdString(path.string()) } })
                .isEmpty())
            return false;
        views = QImage(QString::fromStdString(path.string()));
        if (views.isNull())
            return false;
        lanes = laneRuns(views, views.width() / 2);
        if (lanes.size() < 2)
            return false;
        const int y = (lanes[0].first + lanes[0].last) / 2;
        left = views.width() / 2;
        while (left > 0 && waveform(views.pixel(left - 1, y)))
            --left;
        return left > 100;
    },
        Deadlines::reaction);
    ASSERT_TRUE(found) << "no wave view with two lanes; see lanes.png";

    // The title stands at the top of its lane's scale, left of the numbers, which keep to the axis.
    const int titleLeft = left - 70;
    const int titleRight = left - 30;
    const int first = ink(views, titleLeft, titleRight, 0, lanes[0].first);
    const int second = ink(views, titleLeft, titleRight, lanes[0].last + 1, lanes[1].first);
    EXPECT_GE(first, 20) << "the first lane's scale has no title; see lanes.png";
    EXPECT_EQ(second, 0) << "the second lane's scale has a title; see lanes.png";
}

} // namespace
