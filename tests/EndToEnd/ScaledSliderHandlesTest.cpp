// A note slider's handles and label at the display scales of high-density screens: the program
// started with QT_SCALE_FACTOR 1 and then 1.5 or 2 on a screen of 2880 by 1800 pixels, one pinned
// slider at 300 Hz over silence, the pointer over its place. At every scale the handles stand as
// far from the slider's line in logical pixels as at scale 1 (the top and the bottom handle half
// a label and 15 pixels beyond it, the sizer 38 pixels below it), and its label is as tall.
#include "NoteSliderProgramTest.h"

#include "Polling.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

bool sliderRed(QRgb p)
{
    return qRed(p) >= 200 && qGreen(p) <= 60 && qBlue(p) <= 60;
}

bool labelWhite(QRgb p)
{
    return qRed(p) >= 235 && qGreen(p) >= 235 && qBlue(p) >= 235;
}

// What the screen shows of the slider, in logical pixels from its line.
struct SliderMarks {
    double topHandle = 0; // the top handle's middle above the line
    double bottomHandle = 0; // the bottom handle's middle below it
    double sizer = 0; // the sizer's middle below it
    double labelHeight = 0;
};

std::ostream& operator<<(std::ostream& out, const SliderMarks& marks)
{
    return out << "top handle " << marks.topHandle << " above the line, bottom handle " << marks.bottomHandle
               << " and sizer " << marks.sizer << " below it, label " << marks.labelHeight << " high";
}

// The runs of rows with red marks in the columns from..to within reach of the line's row, away
// from the line itself, top to bottom, as their middles.
std::vector<double> redRuns(const QImage& screen, int from, int to, int lineRow, int reach)
{
    std::vector<double> middles;
    int runTop = -1;
    for (int y = std::max(0, lineRow - reach); y <= std::min(screen.height() - 1, lineRow + reach); ++y) {
        bool red = false;
        if (std::abs(y - lineRow) > 3) {
            for (int x = std::max(0, from); x <= std::min(to, screen.width() - 1) && !red; ++x)
                red = sliderRed(screen.pixel(x, y));
        }
        if (red && runTop < 0)
            runTop = y;
        if (!red && runTop >= 0) {
            middles.push_back((runTop + y - 1) / 2.0);
            runTop = -1;
        }
    }
    return middles;
}

class ScaledSliderHandles : public NoteSliderProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    TestWorld::Options worldOptions() const override { return screenForScales(); }

    // The program at the scale in a fresh home (a former run ends first, as File > Exit ends it)
    // with the slider loaded, and the marks it shows while the pointer moves over its place.
    std::optional<SliderMarks> marksAt(double factor, const std::string& name)
    {
        if (started) {
            remote.call("app.quit");
            EXPECT_TRUE(waitForExit()) << describeWindows();
            world().freshHome();
        }
        started = true;
        world().setProgramEnvironment({ "QT_SCALE_FACTOR=" + QString::number(factor).toStdString() });
        const std::string audio = writeRecording("silence.wav", std::vector<float>(4 * 48000, 0.0f));
        startScaledProgram({ audio });
        if (HasFatalFailure())
            return std::nullopt;
        EXPECT_TRUE(loadLayoutThroughTheDialog(writeLayout(name + ".tsy", { { 300.0, 0.0, 1.0 } }, false)));
        const QImage shown = screenWithLines(name + "-line", 1);
        if (shown.isNull()) {
            ADD_FAILURE() << "the slider's line is not drawn; see " << name << "-line.png";
            return std::nullopt;
        }
        const DrawnLine line = drawnLines(shown).front();
        if (line.labelRight < 0) {
            ADD_FAILURE() << "no label beside the line; see " << name << "-line.png";
            return std::nullopt;
        }
        // The label: the white box that ends where the line begins.
        const int labelColumn = line.labelRight - int(std::lround(2 * factor));
        int labelTop = line.row;
        while (labelTop > 0 && labelWhite(shown.pixel(labelColumn, labelTop - 1)))
            --labelTop;
        int labelBottom = line.row;
        while (labelBottom + 1 < shown.height() && labelWhite(shown.pixel(labelColumn, labelBottom + 1)))
            ++labelBottom;

        // The handles stand in the middle of the slider's place, which reaches left of the line's
        // run beyond its label; the pointer comes over it, well above them, until a grab shows the
        // three of them.
        const int x = (line.from + line.to) / 2;
        const int y = line.row - int(std::lround(90 * factor));
        const int from = line.from - int(std::lround(150 * factor));
        const int reach = int(std::lround(70 * factor));
        std::vector<double> runs;
        QImage handles;
        waitUntil(
            [&] {
                screen().moveTo(x + 3, y);
                remote.call("app.waitIdle");
                screen().moveTo(x, y);
                for (int i = 0; i < 10; ++i) {
                    handles = screen().grab();
                    runs = redRuns(handles, from, line.to, line.row, reach);
                    if (runs.size() == 3)
                        return true;
                }
                return false;
            },
            Deadlines::reaction);
        handles.save(QString::fromStdString((world().folder() / (name + "-handles.png")).string()));
        if (runs.size() != 3 || runs[0] > line.row || runs[1] < line.row) {
            ADD_FAILURE() << runs.size() << " handles around the line at row " << line.row << "; see " << name
                          << "-handles.png";
            return std::nullopt;
        }
        SliderMarks marks;
        marks.topHandle = (line.row - runs[0]) / factor;
        marks.bottomHandle = (runs[1] - line.row) / factor;
        marks.sizer = (runs[2] - line.row) / factor;
        marks.labelHeight = (labelBottom - labelTop + 1) / factor;
        return marks;
    }

    bool started = false;
};

TEST_P(ScaledSliderHandles, StandWhereTheyStandAtScaleOne)
{
    const std::optional<SliderMarks> atOne = marksAt(1.0, "scale-1");
    ASSERT_TRUE(atOne);
    // At scale 1: the sizer 38 pixels below the line, the two handles alike either side of it.
    EXPECT_NEAR(atOne->sizer, 38.0, 1.5) << *atOne;
    EXPECT_NEAR(atOne->topHandle, atOne->bottomHandle, 1.5) << *atOne;
    EXPECT_NEAR(atOne->topHandle, 15.0 + atOne->labelHeight / 2.0, 2.5) << *atOne;

    const std::optional<SliderMarks> scaled = marksAt(GetParam().factor, "scaled");
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->sizer, atOne->sizer, 1.0) << *scaled << "; at 1: " << *atOne;
    EXPECT_NEAR(scaled->topHandle, atOne->topHandle, 1.5) << *scaled << "; at 1: " << *atOne;
    EXPECT_NEAR(scaled->bottomHandle, atOne->bottomHandle, 1.5) << *scaled << "; at 1: " << *atOne;
    EXPECT_NEAR(scaled->labelHeight, atOne->labelHeight, 1.5) << *scaled << "; at 1: " << *atOne;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledSliderHandles,
    testing::Values(DisplayScale { "OneAndAHalf", 1.5, "en" }, DisplayScale { "Two", 2.0, "en" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

} // namespace
