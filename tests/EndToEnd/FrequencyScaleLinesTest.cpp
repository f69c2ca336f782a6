// On a linear frequency axis the background lines of the frequency views stand where the frequency
// scale beside them labels its ticks, and follow the ticks when the axis is zoomed; without the
// scale they stand at the lines' spacing (1000 Hz by default). Read in the spectrum, which draws
// its lines over its own background.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <QImage>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The grey of the background lines ("Background Line", 3C3C3C).
bool lineGrey(QRgb pixel)
{
    const int r = qRed(pixel);
    return std::abs(r - 60) <= 6 && std::abs(qGreen(pixel) - r) <= 4 && std::abs(qBlue(pixel) - r) <= 4;
}

bool dark(QRgb pixel)
{
    return std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 20;
}

// The middles of the runs of rows in [top, bottom] for which the test holds.
std::vector<double> rowRuns(int top, int bottom, const std::function<bool(int)>& holds)
{
    std::vector<double> rows;
    for (int y = top; y <= bottom;) {
        int end = y;
        while (end <= bottom && holds(end))
            ++end;
        if (end > y)
            rows.push_back((y + end - 1) / 2.0);
        y = end + 1;
    }
    return rows;
}

// A vertical stretch of the picture.
using Rows = Pictures::ColumnRun;

// The rows inside a stretch, clear of its first and last two, where a line or tick on its edge (as
// the tick of a round frequency just beyond the axis) may lie.
struct Inside {
    int top;
    int bottom;
};

Inside inside(const Rows& rows)
{
    return Inside { rows.top + 2, rows.bottom - 2 };
}

// The rows of the scale's labelled ticks inside the spectrum's rows: the ticks long enough to
// reach four columns left of the axis line (the others stop short of it).
std::vector<double> labelledTicks(const QImage& views, const Rows& axis, const Inside& rows)
{
    return rowRuns(std::max(axis.top, rows.top), std::min(axis.bottom, rows.bottom),
        [&](int y) { return Pictures::bright(views.pixel(axis.x - 4, y)); });
}

// The spectrum's rows: the longest run of its background or lines in the column three quarters
// across the views.
Rows spectrumRows(const QImage& views)
{
    const int x = views.width() * 3 / 4;
    Rows rows { x, 0, -1 };
    for (int y = 0; y < views.height();) {
        int end = y;
        while (end < views.height() && (dark(views.pixel(x, end)) || lineGrey(views.pixel(x, end))))
            ++end;
        if (end - y > rows.height())
            rows = Rows { x, y, end - 1 };
        y = end + 1;
    }
    return rows;
}

// The rows of the horizontal background lines inside the spectrum's rows: those on which most of
// the right half of the views shows the lines' grey (the level lines cross them one column each).
std::vector<double> lineRows(const QImage& views, const Rows& spectrum)
{
    const int from = views.width() / 2;
    const int to = views.width() - 30;
    const Inside rows = inside(spectrum);
    return rowRuns(rows.top, rows.bottom, [&](int y) {
        int grey = 0;
        for (int x = from; x < to; ++x)
            grey += lineGrey(views.pixel(x, y)) ? 1 : 0;
        return grey * 10 >= (to - from) * 8;
    });
}

bool sameRows(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1.0)
            return false;
    return true;
}

std::string describe(const std::vector<double>& rows)
{
    std::ostringstream text;
    for (double row : rows)
        text << row << " ";
    return rows.empty() ? std::string("none") : text.str();
}

class FrequencyScaleLines : public RemoteProgramTest {
protected:
    // A tone in a window of 1080 by 675 pixels showing the spectrum alone, on a linear frequency
    // axis; the pointer rests away from the views.
    void openSpectrum()
    {
        const std::string tone
            = writeRecording("tone.wav", TestSupport::harmonics(220.0, 48000, 3 * 48000, { 0.3, 0.2, 0.1 }));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video"))
            << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
        ASSERT_FALSE(remote.result("window.setSize", { { "width", 1080 }, { "height", 675 } }).isEmpty())
            << remote.lastReply();
        for (const char* action : { "ID_DISPLAY_SHOWONLYSPECTRUM", "ID_TOOLBAR_SCALELINEAR" })
            ASSERT_FALSE(remote.result("action.trigger", { { "name", action } }).isEmpty()) << remote.lastReply();
        screen().moveTo(1910, 1070);
    }


    // The settled picture for which the condition holds; the last one when none does before the
    // deadline (the test then judges it and fails).
    QImage settledView(const std::string& name, const std::function<bool(const QImage&)>& condition)
    {
        remote.result("app.waitIdle");
        QImage last;
        Pictures::waitForSettled([&] { return grabProgramViews(name); }, condition, last);
        return last;
    }

    // The rows of the scale's labelled ticks inside the spectrum's rows.
    static std::vector<double> ticksOf(const QImage& views)
    {
        return labelledTicks(views, Pictures::frequencyScaleAxis(views), inside(spectrumRows(views)));
    }

    // The lines stand at the scale's labelled ticks, and there are enough of them to tell. A tick
    // offered a label that the axis title leaves no room for is drawn short, and keeps its line:
    // one more line may stand a step above the highest labelled tick.
    static bool linesAtTicks(const QImage& views)
    {
        std::vector<double> ticks = ticksOf(views);
        const std::vector<double> lines = lineRows(views, spectrumRows(views));
        if (Pictures::frequencyScaleAxis(views).height() <= 200 || ticks.size() < 4)
            return false;
        const double step = (ticks.back() - ticks.front()) / double(ticks.size() - 1);
        if (lines.size() == ticks.size() + 1 && std::abs(lines.front() - (ticks.front() - step)) <= 1.0)
            ticks.insert(ticks.begin(), lines.front());
        return sameRows(lines, ticks);
    }

    static std::string explain(const QImage& views)
    {
        return "labelled ticks at " + describe(ticksOf(views)) + "; lines at "
            + describe(lineRows(views, spectrumRows(views)));
    }
};

TEST_F(FrequencyScaleLines, TheLinesFollowTheScalesTicksAndTheirSpacingWithoutIt)
{
    ASSERT_NO_FATAL_FAILURE(openSpectrum());
    const QImage first = settledView("linked", linesAtTicks);
    ASSERT_TRUE(linesAtTicks(first)) << explain(first) << "; see linked.png";
    const std::vector<double> firstTicks = ticksOf(first);

    // Zoomed in, the scale labels other frequencies at other rows, and the lines go with them.
    ASSERT_FALSE(remote.result("view.setFrequencyRange", { { "minHz", 100.0 }, { "maxHz", 2100.0 } }).isEmpty())
        << remote.lastReply();
    const QImage zoomed = settledView("zoomed", [&](const QImage& views) {
        return linesAtTicks(views) && !sameRows(ticksOf(views), firstTicks);
    });
    EXPECT_TRUE(linesAtTicks(zoomed)) << explain(zoomed) << "; see zoomed.png";
    EXPECT_FALSE(sameRows(ticksOf(zoomed), firstTicks))
        << "the scale kept its ticks; see linked.png and zoomed.png";

    // Without the scale: a line at each multiple of 1000 Hz in the range, at its row.
    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_VIEW_FREQUENCYSCALE" } }).isEmpty())
        << remote.lastReply();
    const QJsonObject range = remote.result("view.getFrequencyRange");
    const double minHz = range.value("minHz").toDouble();
    const double maxHz = range.value("maxHz").toDouble();
    ASSERT_GT(maxHz, minHz) << remote.lastReply();
    const auto expected = [&](const Rows& spectrum) {
        std::vector<double> rows;
        const Inside within = inside(spectrum);
        for (double f = 1000.0 * std::ceil(minHz / 1000.0); f <= maxHz; f += 1000.0) {
            const double row = spectrum.bottom + 0.5 - (f - minHz) / (maxHz - minHz) * spectrum.height();
            if (row >= within.top && row <= within.bottom)
                rows.push_back(row);
        }
        std::reverse(rows.begin(), rows.end());
        return rows;
    };
    const auto atSpacing = [&](const QImage& views) {
        const Rows spectrum = spectrumRows(views);
        const std::vector<double> lines = lineRows(views, spectrum);
        const std::vector<double> wanted = expected(spectrum);
        if (Pictures::frequencyScaleAxis(views).height() > 200 || lines.size() != wanted.size() || wanted.empty())
            return false;
        for (size_t i = 0; i < lines.size(); ++i)
            if (std::abs(lines[i] - wanted[i]) > 2.0)
                return false;
        return true;
    };
    const QImage unlinked = settledView("without-scale", atSpacing);
    EXPECT_TRUE(atSpacing(unlinked)) << "lines at " << describe(lineRows(unlinked, spectrumRows(unlinked)))
                                     << ", wanted at " << describe(expected(spectrumRows(unlinked)))
                                     << "; see without-scale.png";
}

} // namespace
