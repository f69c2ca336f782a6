// A file opens with the spectrogram over its first seconds, as many as the setting
// "initialTimeRangeSeconds" says (10 by default), or over the whole file when it is shorter; the
// time ruler shows the whole file beside it, with the box over that start. A file reopened at the
// range it was left in (the default of "Reopen files at their last time range") comes back there.
#include "RemoteProgramTest.h"
#include "WaveLanes.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

constexpr int kRate = 48000;

struct Case {
    const char* name;
    double fileSeconds;
    // The setting in the user's settings file; 0 leaves the default.
    int settingSeconds;
    double shownSeconds;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = {
    { "ALongFileAtTheDefault", 30.0, 0, 10.0 },
    { "ALongFileAtTheSetting", 30.0, 4, 4.0 },
    { "AFileShorterThanTheRange", 6.0, 0, 6.0 },
};

// The light columns of a row: the box's frame and the edges of the spectrogram's range.
std::vector<int> lightColumns(const QImage& image, int y, int from, int to)
{
    std::vector<int> columns;
    for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 170)
            columns.push_back(x);
    }
    return columns;
}

bool near(const std::vector<int>& columns, int x)
{
    return std::any_of(columns.begin(), columns.end(), [x](int c) { return std::abs(c - x) <= 3; });
}

class InitialTimeRange : public RemoteProgramTest {
protected:
    std::string writeTone(double seconds)
    {
        return writeRecording("tone.wav", TestSupport::sine(220.0, kRate, int(seconds * kRate), 0.1));
    }

    void open(const std::string& tone)
    {
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
    }

    // The spectrogram's range once it has been laid out.
    std::pair<double, double> spectrogramRange()
    {
        const QJsonObject view = laidOutView();
        return { view.value("spectrogramStartSec").toDouble(), view.value("spectrogramEndSec").toDouble() };
    }

    // Whether a settled grab ("<name>.png") shows the time ruler's one lane over the whole file,
    // with the box from start to end.
    bool rulerShowsBox(const std::string& name, double start, double end, double fileSeconds)
    {
        remote.result("app.waitIdle");
        QImage last;
        return Pictures::waitForSettled([&] { return grabMainWindow(name); },
            [&](const QImage& image) {
                const WaveLanes::Views lanes = WaveLanes::find(image);
                if (lanes.ruler.size() != 1)
                    return false;
                const WaveLanes::Lane& ruler = lanes.ruler[0];
                // The box's frame may stand just outside the waveform's columns at either end.
                const std::vector<int> light
                    = lightColumns(image, ruler.middle, ruler.left - 3, ruler.right + 3);
                return near(light, ruler.columnOf(start, 0.0, fileSeconds))
                    && near(light, ruler.columnOf(end, 0.0, fileSeconds));
            },
            last);
    }
};

class InitialTimeRangeCases : public InitialTimeRange, public testing::WithParamInterface<Case> { };

TEST_P(InitialTimeRangeCases, TheSpectrogramShowsTheStartAndTheRulerTheWholeFile)
{
    const Case& c = GetParam();
    if (c.settingSeconds > 0)
        writeUserSettings(
            "  <Options initialTimeRangeSeconds=\"" + std::to_string(c.settingSeconds) + "\" />\n");
    ASSERT_NO_FATAL_FAILURE(open(writeTone(c.fileSeconds)));

    const auto [start, end] = spectrogramRange();
    // A column of the spectrogram either way.
    const double column = c.shownSeconds / 100.0;
    EXPECT_NEAR(start, 0.0, column) << remote.lastReply();
    EXPECT_NEAR(end, c.shownSeconds, column) << remote.lastReply();
    // The box stands over the spectrogram's whole columns.
    EXPECT_TRUE(rulerShowsBox("opened", start, end, c.fileSeconds))
        << "the time ruler does not show the whole file with the box over the first " << c.shownSeconds
        << " s; see opened.png";
}

INSTANTIATE_TEST_SUITE_P(Files, InitialTimeRangeCases, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(InitialTimeRange, AFileReopensAtTheRangeItWasLeftIn)
{
    const std::string tone = writeTone(30.0);
    ASSERT_NO_FATAL_FAILURE(open(tone));
    ASSERT_FALSE(remote
                     .result("view.set",
                         { { "spectrogramStartSec", 14.0 }, { "spectrogramEndSec", 22.0 },
                             { "timelineStartSec", 14.0 }, { "timelineEndSec", 22.0 } })
                     .isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("app.quit").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitForExit()) << describeWindows();

    ASSERT_NO_FATAL_FAILURE(open(tone));
    const auto [start, end] = spectrogramRange();
    EXPECT_NEAR(start, 14.0, 0.1) << remote.lastReply();
    EXPECT_NEAR(end, 22.0, 0.1) << remote.lastReply();
    EXPECT_TRUE(rulerShowsBox("reopened", start, end, 30.0))
        << "the time ruler does not show the whole file with the box over 14 s to 22 s; see reopened.png";
}

} // namespace
