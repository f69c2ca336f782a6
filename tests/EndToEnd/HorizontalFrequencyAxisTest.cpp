// A frequency axis turned horizontal: the spectrogram (time running down) and the spectrum alone
// draw frequency to the right, as the status bar reads it under the pointer, and the frequency
// scale below the view reads the frequency the view shows above it.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

struct Orientation {
    const char* name;
    const char* mode; // the display mode's action
    const char* horizontal; // the action that turns the view's frequency axis
    bool timeRunsDown; // the view shows time along its height
};

const Orientation orientations[] = {
    { "Spectrogram", "ID_DISPLAY_SHOWONLYSPECTROGRAM", "ID_SCALEHORIZONTAL_SPECTROGRAM", true },
    { "SpectrumAlone", "ID_DISPLAY_SHOWONLYSPECTRUM", "ID_SCALEHORIZONTAL_SPECTRUM", false },
};

class HorizontalFrequencyAxis : public RemoteProgramTest, public testing::WithParamInterface<Orientation> {
protected:
    // The readout with the pointer at a screen point (moved there from a pixel beside it, so
    // that the view under it hears a move).
    std::map<std::string, std::string> readoutAt(int x, int y)
    {
        screen().moveTo(x + 1, y);
        screen().moveTo(x, y);
        remote.call("app.waitIdle");
        return statusBarFields();
    }

    // The hovered frequency in Hz; 0 while the status bar shows none.
    double frequencyAt(int x, int y)
    {
        std::map<std::string, std::string> fields;
        waitUntil(
            [&] {
                fields = readoutAt(x, y);
                return fields.count("Frequency:") == 1;
            },
            Deadlines::reaction);
        return fields.count("Frequency:") ? std::atof(fields["Frequency:"].c_str()) : 0.0;
    }

    static bool lit(QRgb pixel)
    {
        return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 300;
    }
};

TEST_P(HorizontalFrequencyAxis, FrequencyRunsToTheRightInTheViewAndItsScale)
{
    const Orientation& o = GetParam();
    writeUserSettings("  <Options enableHoverCursor=\"true\" showSpectrogramOrientation=\"true\" />\n");
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_TRUE(triggerAction(o.mode));
    ASSERT_TRUE(triggerAction(o.horizontal));
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 2.0 } }).isEmpty()) << remote.lastReply();
    remote.call("app.waitIdle");
    const auto views = viewsArea();
    ASSERT_TRUE(views);

    // The frequency view fills the top of the views: along a row there the frequency rises to
    // the right; down a column it stays, and time runs down the spectrogram.
    const int row = views->y + views->height / 6;
    const int lower = views->y + views->height / 3;
    const int left = views->x + views->width * 3 / 10;
    const int right = views->x + views->width * 7 / 10;
    const double f1 = frequencyAt(left, row);
    const double f2 = frequencyAt(right, row);
    ASSERT_GT(f1, 0.0);
    EXPECT_GT(f2, 2.0 * f1) << "from " << f1 << " Hz at x " << left << " to " << f2 << " Hz at x " << right;
    const std::map<std::string, std::string> upper = readoutAt(left, row);
    const std::map<std::string, std::string> below = readoutAt(left, lower);
    ASSERT_EQ(upper.count("Frequency:"), 1U);
    EXPECT_EQ(below.count("Frequency:") ? below.at("Frequency:") : "", upper.at("Frequency:"));
    if (o.timeRunsDown) {
        ASSERT_EQ(upper.count("Time:"), 1U);
        ASSERT_EQ(below.count("Time:"), 1U);
        EXPECT_LT(std::atof(upper.at("Time:").c_str()), std::atof(below.at("Time:").c_str()))
            << upper.at("Time:") << " above " << below.at("Time:");
    }

    // The column of the 220 Hz partial (the axis is logarithmic) is lit in the view, the column
    // of 100 Hz is dark.
    const auto columnOf = [&](double hz) {
        return left + int(std::lround((right - left) * std::log(hz / f1) / std::log(f2 / f1)));
    };
    const int partial = columnOf(220.0);
    const int empty = columnOf(100.0);
    EXPECT_NEAR(frequencyAt(partial, row), 220.0, 12.0);
    // The pointer leaves the views, and with it the hover lines.
    screen().moveTo(views->x + views->width / 2, views->y - 8);
    remote.call("app.waitIdle");
    const QImage grab = settledViews("views", [&](const QImage& image) {
        const int y = row - views->y;
        const auto litNear = [&](int x) {
            for (int dx = -2; dx <= 2; ++dx)
                if (lit(image.pixel(x - views->x + dx, y)))
                    return true;
            return false;
        };
        return litNear(partial) && !litNear(empty);
    });
    ASSERT_FALSE(grab.isNull()) << "the partial's column " << partial << " is not lit or the column " << empty
                                << " of 100 Hz is; see views.png";

    // Down the partial's column, out of the view over its frequency scale up to what lies below
    // (the piano's white keys, the wave view's waveform), every row reads the partial's frequency.
    std::set<std::string> read;
    for (int y = row; y < views->y + views->height - 1; y += 2) {
        const QRgb pixel = grab.pixel(partial - views->x, y - views->y);
        if (std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 240 || (qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 100))
            break;
        const std::map<std::string, std::string> fields = readoutAt(partial, y);
        if (fields.count("Frequency:"))
            read.insert(fields.at("Frequency:"));
    }
    EXPECT_EQ(read.size(), 1U) << "the rows read " << testing::PrintToString(read) << "; see views.png";
}

INSTANTIATE_TEST_SUITE_P(Views, HorizontalFrequencyAxis, testing::ValuesIn(orientations),
    [](const testing::TestParamInfo<Orientation>& info) { return std::string(info.param.name); });

} // namespace
