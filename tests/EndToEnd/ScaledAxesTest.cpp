// The axes beside the views at display scales 1, 1.5 and 2 (and at 2 in German), on a screen of
// the same logical size: the frequency axis title and the time ruler's title are drawn whole, the
// time axes show their ticks as long and as far apart as at scale 1, in logical pixels, the time
// ruler's ticks stand at the times they mark, with one track and with two, the Waveform pane's
// "Amplitude" and the spectrum's "Intensity (dB)" are drawn whole, and at scale 1 the frequency
// axis keeps the width it always had. In a short window with turned scale texts, the titles that
// do not fit are elided with "…" inside their strips.
#include "ScaledProgramTest.h"

#include "Pictures.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TextInk.h"
#include "TestSupport/WavFixture.h"

#include <QJsonObject>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int rate = 48000;

// The width of the frequency axis at scale 1 in the default layout, in pixels: the width of its
// sample label "200000" with the margins, as before the axes followed the display scale.
constexpr int frequencyAxisWidthAtScale1 = 73;

bool lit(QRgb pixel)
{
    return qRed(pixel) >= 150 && qGreen(pixel) >= 150 && qBlue(pixel) >= 150;
}

// A time axis: its line, a row lit across the axis strip, and its ticks below it.
struct TimeAxis {
    int lineRow = -1;
    int lineRows = 0; // the thickness of the line
    std::map<int, int> ticks; // column to the lit rows below the line
};

// The fraction of the columns [left, right) of a row whose pixels are lit.
double litFraction(const QImage& image, int y, int left, int right)
{
    int count = 0;
    for (int x = left; x < right; ++x)
        count += lit(image.pixel(x, y)) ? 1 : 0;
    return double(count) / std::max(right - left, 1);
}

// The time axis whose line is lit across the columns [left, right): the first such line at or
// below the row `from`, or with `from` negative the lowest one.
TimeAxis findTimeAxis(const QImage& image, int from, int left, int right)
{
    TimeAxis axis;
    const auto lineRow
        = [&](int y) { return y >= 0 && y < image.height() && litFraction(image, y, left, right) >= 0.95; };
    if (from >= 0) {
        for (int y = from; y < image.height() && axis.lineRow < 0; ++y)
            axis.lineRow = lineRow(y) ? y : -1;
    } else {
        for (int y = image.height() - 1; y >= 0 && axis.lineRow < 0; --y)
            axis.lineRow = lineRow(y) ? y : -1;
        while (axis.lineRow > 0 && lineRow(axis.lineRow - 1))
            --axis.lineRow;
    }
    if (axis.lineRow < 0)
        return axis;
    while (lineRow(axis.lineRow + axis.lineRows))
        ++axis.lineRows;
    const int below = axis.lineRow + axis.lineRows;
    for (int x = left; x < right; ++x) {
        int length = 0;
        while (below + length < image.height() && lit(image.pixel(x, below + length)))
            ++length;
        if (length > 0 && !axis.ticks.count(x - 1))
            axis.ticks[x] = length;
    }
    return axis;
}

// Device pixels.
struct TickMeasures {
    int shortest = 0;
    int longest = 0;
    int medianStep = 0;
};

TickMeasures measure(const TimeAxis& axis)
{
    TickMeasures result;
    result.shortest = INT32_MAX;
    std::vector<int> steps;
    int previous = -1;
    for (const auto& [x, length] : axis.ticks) {
        result.shortest = std::min(result.shortest, length);
        result.longest = std::max(result.longest, length);
        if (previous >= 0)
            steps.push_back(x - previous);
        previous = x;
    }
    std::sort(steps.begin(), steps.end());
    result.medianStep = steps.empty() ? 0 : steps[steps.size() / 2];
    return result;
}

// The ticks of a time axis stand on one grid of equal steps that starts at the column `origin`,
// where the axis' time starts: to the pixel, as much as the tick lines are wide.
testing::AssertionResult ticksOnTheirTimes(const TimeAxis& axis, int origin, double tolerance)
{
    const TickMeasures measures = measure(axis);
    if (axis.ticks.size() < 2 || measures.medianStep <= 0)
        return testing::AssertionFailure() << "too few ticks";
    const int last = axis.ticks.rbegin()->first;
    const double step = (last - origin) / std::round((last - origin) / double(measures.medianStep));
    for (const auto& [x, length] : axis.ticks) {
        const double off = (x - origin) - std::round((x - origin) / step) * step;
        if (std::abs(off) > tolerance)
            return testing::AssertionFailure()
                << "the tick at " << x << " is " << off << " pixels off the grid of " << step
                << " pixels from " << origin;
    }
    if (axis.ticks.begin()->first > origin + tolerance)
        return testing::AssertionFailure()
            << "the first tick is at " << axis.ticks.begin()->first << ", not at " << origin;
    return testing::AssertionSuccess();
}

// A scale strip left of a view: its axis line (a column lit down the strip) and its left edge,
// where the strip's background meets what lies left of it.
struct ScaleStrip {
    int left = -1;
    int axisLine = -1;
    int top = 0;
    int bottom = 0; // the axis line's last row
};

// The longest stretch of lit pixels of the column x within the rows [y0, y1).
std::pair<int, int> longestLitRun(const QImage& image, int x, int y0, int y1)
{
    std::pair<int, int> longest { 0, -1 };
    for (int y = y0; y < y1;) {
        int end = y;
        while (end < y1 && lit(image.pixel(x, end)))
            ++end;
        if (end - y > longest.second - longest.first + 1)
            longest = { y, end - 1 };
        y = end + 1;
    }
    return longest;
}

// The strip whose axis line is the leftmost column of [x0, x1) lit down at least minRun rows of
// [y0, y1); an empty strip (axisLine -1) when there is none. Its left edge lies beyond the ticks,
// the `ticks` columns left of the line.
ScaleStrip findScaleStrip(
    const QImage& image, QRgb background, int x0, int x1, int y0, int y1, int minRun, int ticks)
{
    ScaleStrip strip;
    for (int x = x0; x < x1 && strip.axisLine < 0; ++x) {
        const auto [top, bottom] = longestLitRun(image, x, y0, y1);
        if (bottom - top + 1 >= minRun)
            strip = ScaleStrip { x, x, top, bottom };
    }
    if (strip.axisLine < 0)
        return strip;
    const auto backgroundShare = [&](int x) {
        int count = 0;
        for (int y = strip.top; y <= strip.bottom; ++y)
            count += image.pixel(x, y) == background ? 1 : 0;
        return double(count) / (strip.bottom - strip.top + 1);
    };
    strip.left = std::max(strip.axisLine - ticks, 0);
    while (strip.left > 0 && backgroundShare(strip.left - 1) >= 0.5)
        --strip.left;
    return strip;
}

// The strip of the spectrogram's frequency axis: its axis line is the spectrogram's left edge, lit
// down the whole view, the longest such line in the left half of the views.
ScaleStrip frequencyStrip(const QImage& views, QRgb background, int ticks)
{
    int longest = 0;
    for (int x = 0; x < views.width() / 2; ++x) {
        const auto [top, bottom] = longestLitRun(views, x, 0, views.height());
        longest = std::max(longest, bottom - top + 1);
    }
    return findScaleStrip(views, background, 0, views.width() / 2, 0, views.height(), longest * 4 / 5, ticks);
}

// The rows of the first line of text from the row `from` down, in the columns [x0, x1): from its
// first lit row to the last before a blank one.
std::pair<int, int> firstTextRows(const QImage& image, int x0, int x1, int from, int to)
{
    const auto rowLit = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (lit(image.pixel(x, y)))
                return true;
        return false;
    };
    int top = from;
    while (top < to && !rowLit(top))
        ++top;
    int bottom = top;
    while (bottom + 1 < to && rowLit(bottom + 1))
        ++bottom;
    return { top, bottom };
}

// The stretches of ink of a title in the area, read along its rows, or down its columns when
// the title is turned.
std::vector<TestSupport::InkRun> titleStretches(const QImage& image, const QRect& area, bool turned)
{
    const auto ink = [&](int x, int y) { return lit(image.pixel(x, y)); };
    if (turned)
        return TestSupport::inkRuns(area.top(), area.bottom(), area.left(), area.right(),
            [&](int along, int across) { return ink(across, along); });
    return TestSupport::inkRuns(area.left(), area.right(), area.top(), area.bottom(),
        [&](int along, int across) { return ink(along, across); });
}

// No pixel of the area is lit.
bool unlit(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (lit(image.pixel(x, y)))
                return false;
    return true;
}

const DisplayScale scales[] = {
    { "Scale1", 1.0, "en" },
    { "Scale1_5", 1.5, "en" },
    { "Scale2", 2.0, "en" },
    { "Scale2German", 2.0, "de" },
};

class ScaledAxes : public ScaledProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    DisplayScale displayScale() const override { return GetParam(); }

    // A 1 kHz tone with a sweep from 100 to 4,000 Hz, four seconds long.
    std::string writeSound(const std::string& name)
    {
        const int frames = 4 * rate;
        std::vector<float> samples = TestSupport::sine(1000.0, rate, static_cast<size_t>(frames), 0.3);
        double phase = 0.0;
        for (int i = 0; i < frames; ++i) {
            phase += 2.0 * M_PI * (100.0 + 3900.0 * i / frames) / rate;
            samples[static_cast<size_t>(i)] += static_cast<float>(0.3 * std::sin(phase));
        }
        const auto path = world().folder() / name;
        TestSupport::writeWav(path, samples, 1, rate, TestSupport::SampleFormat::Pcm16);
        return path.string();
    }

    void trigger(const char* action)
    {
        EXPECT_FALSE(remote.result("action.trigger", { { "name", action } }).isEmpty()) << remote.lastReply();
    }

    // The views once two grabs in a row agree and the condition holds for them ("<name>.png"),
    // with the spectrogram drawn: its tone and sweep in colour.
    template <typename Condition> QImage settledViews(const std::string& name, Condition&& condition)
    {
        remote.result("app.waitIdle");
        QImage last;
        const bool settled = Pictures::waitForSettled([&] { return grabScaledViews(name); },
            [&](const QImage& image) {
                const QImage upper = Pictures::spectrogram(image);
                const QImage middle = upper.copy(upper.width() * 2 / 5, 0, upper.width() / 5, upper.height());
                return Pictures::colouredColumns(middle) > 0.9 && condition(image);
            },
            last);
        return settled ? last : QImage();
    }

    double scale() const { return GetParam().factor; }
    int px(double logical) const { return static_cast<int>(std::lround(logical * scale())); }

    // The time ruler's axis at the bottom of the views, its ticks a tenth of a second apart on the
    // grid from its first column, and its title ending inside the ruler: below its ticks, the last
    // column shows none of it.
    void expectRulerAxis(const QImage& views, const QJsonObject& view)
    {
        const QRgb background = views.pixel(views.width() - 1, views.height() - 1);
        const double pixelsPerSecond = views.width()
            / (view.value("timelineEndSec").toDouble() - view.value("timelineStartSec").toDouble());
        const TimeAxis axis = findTimeAxis(views, -1, 0, views.width());
        ASSERT_GE(axis.lineRow, 0) << "no time axis below the time ruler";
        EXPECT_NEAR(measure(axis).medianStep, 0.1 * pixelsPerSecond, 1.0);
        EXPECT_TRUE(ticksOnTheirTimes(axis, 0, scale()));
        const int titleTop = axis.lineRow + axis.lineRows + measure(axis).longest;
        int titleInk = 0;
        for (int y = titleTop; y < views.height(); ++y) {
            EXPECT_EQ(views.pixel(views.width() - 1, y), background)
                << "the ruler's title is cut in row " << y;
            for (int x = views.width() - px(40); x < views.width(); ++x)
                titleInk += lit(views.pixel(x, y)) ? 1 : 0;
        }
        EXPECT_GT(titleInk, 10 * scale() * scale());
    }
};

TEST_P(ScaledAxes, TitlesAreWholeAndTicksKeepTheirLogicalSizes)
{
    ASSERT_NO_FATAL_FAILURE(startScaledProgram({ writeSound("tone.wav") }));
    const QImage views = settledViews("views", [](const QImage&) { return true; });
    ASSERT_FALSE(views.isNull()) << "the views do not settle; see views.png";
    const QRgb background = views.pixel(views.width() - 1, views.height() - 1);

    // The frequency axis: its line is the spectrogram's left edge; the axis strip reaches left
    // from there.
    const ScaleStrip frequency = frequencyStrip(views, background, px(4));
    ASSERT_GE(frequency.axisLine, 0) << "no frequency axis";
    const int axisLine = frequency.axisLine;
    const int left = frequency.left;
    if (scale() == 1.0 && GetParam().language == std::string("en"))
        EXPECT_EQ(axisLine - left + 1, frequencyAxisWidthAtScale1);
    // Its title is right-aligned at the top: some of it is drawn, and none of it reaches the
    // strip's left edge, where a title too wide for the strip was cut.
    const int titleRows = px(30);
    int titleInk = 0;
    for (int y = 0; y < titleRows; ++y) {
        for (int x = left; x < axisLine - static_cast<int>(2 * scale()); ++x)
            titleInk += lit(views.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(views.pixel(left, y), background) << "the title reaches the axis' left edge in row " << y;
    }
    EXPECT_GT(titleInk, 20 * scale() * scale());

    // The spectrogram's time axis lies below it, the time ruler's at the bottom. Their minor ticks
    // are a tenth of a second apart, one pixel long and the labelled ones three (each drawn with
    // its end point), in logical pixels: to a device pixel, as the lengths are whole device pixels.
    const QJsonObject view = remote.result("view.get");
    const double spectrogramPixelsPerSecond = view.value("timePixels").toDouble()
        / (view.value("spectrogramEndSec").toDouble() - view.value("spectrogramStartSec").toDouble());
    const double rulerPixelsPerSecond
        = views.width() / (view.value("timelineEndSec").toDouble() - view.value("timelineStartSec").toDouble());
    const int axisFrom = views.width() * 3 / 10;
    const int axisTo = views.width() - px(100);
    const TimeAxis spectrogramAxis
        = findTimeAxis(views, (frequency.top + frequency.bottom) / 2, axisFrom, axisTo);
    const TimeAxis rulerAxis = findTimeAxis(views, -1, axisFrom, axisTo);
    ASSERT_GE(spectrogramAxis.lineRow, 0) << "no time axis below the spectrogram";
    ASSERT_GT(rulerAxis.lineRow, spectrogramAxis.lineRow) << "no time axis below the time ruler";
    for (const auto& [axis, pixelsPerSecond, name] :
        { std::tuple { &spectrogramAxis, spectrogramPixelsPerSecond, "spectrogram" },
            std::tuple { &rulerAxis, rulerPixelsPerSecond, "time ruler" } }) {
        SCOPED_TRACE(name);
        const TickMeasures ticks = measure(*axis);
        EXPECT_GE(axis->ticks.size(), 20u);
        EXPECT_NEAR(ticks.shortest, 2 * scale(), 1.0);
        EXPECT_NEAR(ticks.longest, 4 * scale(), 1.0);
        EXPECT_NEAR(ticks.medianStep, 0.1 * pixelsPerSecond, 1.0);
    }
    {
        SCOPED_TRACE("one track");
        expectRulerAxis(views, view);
    }

    // With the Waveform and the Spectrum panes on, the waveform's amplitude strip stands above the
    // frequency strip, the spectrum with its intensity axis right of the spectrogram.
    trigger("ID_VIEW_WAVEVIEW");
    trigger("ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM");
    const auto intensityAxisOf = [&](const QImage& image) {
        return findTimeAxis(image, image.height() / 2, image.width() * 3 / 4, image.width() * 23 / 25);
    };
    const QImage panes = settledViews("views-panes", [&](const QImage& image) {
        return frequencyStrip(image, background, px(4)).top > 0 && intensityAxisOf(image).lineRow >= 0;
    });
    ASSERT_FALSE(panes.isNull()) << "no waveform and spectrum panes show; see views-panes.png";
    const ScaleStrip below = frequencyStrip(panes, background, px(4));
    const ScaleStrip amplitude = findScaleStrip(
        panes, background, below.axisLine - px(3), below.axisLine + px(3), 0, below.top - 1, px(20), px(4));
    ASSERT_GE(amplitude.axisLine, 0) << "no amplitude axis above the frequency axis; see views-panes.png";
    {
        // "Amplitude" right-aligned at the strip's top, whole: not elided, clear of the left edge of
        // the scale column, which the amplitude strip shares with the frequency strip.
        SCOPED_TRACE("the amplitude title");
        const int titleRight = amplitude.axisLine - px(4);
        const auto [top, bottom]
            = firstTextRows(panes, below.left, titleRight, amplitude.top, amplitude.bottom);
        const std::vector<TestSupport::InkRun> ink
            = titleStretches(panes, QRect(QPoint(below.left, top), QPoint(titleRight, bottom)), false);
        EXPECT_GE(ink.size(), 5u) << "see views-panes.png";
        EXPECT_FALSE(TestSupport::endsInEllipsis(ink)) << "see views-panes.png";
        EXPECT_TRUE(unlit(panes, QRect(QPoint(below.left, top), QPoint(below.left, bottom))))
            << "cut at the strip's edge; see views-panes.png";
    }
    {
        // "Intensity (dB)" right-aligned on the label row under the spectrum, whole: it ends
        // inside the strip, not in an ellipsis.
        SCOPED_TRACE("the intensity title");
        const TimeAxis intensity = intensityAxisOf(panes);
        int first = panes.width() * 3 / 4;
        while (first > 0 && lit(panes.pixel(first - 1, intensity.lineRow)))
            --first;
        int last = panes.width() * 23 / 25;
        while (last + 1 < panes.width() && lit(panes.pixel(last + 1, intensity.lineRow)))
            ++last;
        const auto [top, bottom] = firstTextRows(panes, first, last + 1,
            intensity.lineRow + intensity.lineRows + measure(intensity).longest, panes.height());
        const std::vector<TestSupport::InkRun> ink
            = titleStretches(panes, QRect(QPoint(first, top), QPoint(last, bottom)), false);
        EXPECT_GE(ink.size(), 5u) << "see views-panes.png";
        EXPECT_FALSE(TestSupport::endsInEllipsis(ink)) << "see views-panes.png";
        EXPECT_TRUE(unlit(panes, QRect(QPoint(last, top), QPoint(last, bottom))))
            << "cut at the strip's end; see views-panes.png";
    }

    // A second track adds a lane to each view, whose headers take their left edges; the time
    // ruler's axis still starts where its columns do.
    ASSERT_FALSE(remote
                     .result("track.add",
                         { { "path", QString::fromStdString(writeSound("take.wav")) }, { "align", false } })
                     .isEmpty())
        << remote.lastReply();
    const QImage lanes = settledViews("views-lanes", [](const QImage&) { return true; });
    ASSERT_FALSE(lanes.isNull());
    {
        SCOPED_TRACE("two tracks");
        expectRulerAxis(lanes, remote.result("view.get"));
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, ScaledAxes, testing::ValuesIn(scales),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

using ScaledShortAxes = ScaledAxes;

// A window so short that its panes leave the spectrogram and the spectrum less height than their
// turned titles need: "Frequency (Hz)" and "Intensity (dB)" are elided with "…" in whole letters,
// neither reaching an end of its strip.
TEST_P(ScaledShortAxes, TurnedTitlesAreElidedInsideTheirStrips)
{
    ASSERT_NO_FATAL_FAILURE(startScaledProgram({ writeSound("tone.wav") }));
    trigger("ID_VIEW_WAVEVIEW");
    trigger("ID_SCALEHORIZONTAL_SPECTRUM");
    trigger("ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM");
    trigger("ID_VERTICALSCALETEXT");
    ASSERT_FALSE(remote.result("window.setSize", { { "width", 1080 }, { "height", 300 } }).isEmpty())
        << remote.lastReply();
    const QImage views
        = settledViews("views-short", [&](const QImage& image) { return image.height() < px(250); });
    ASSERT_FALSE(views.isNull()) << "see views-short.png";
    const QRgb background = views.pixel(views.width() - 1, views.height() - 1);

    const ScaleStrip frequency = frequencyStrip(views, background, px(4));
    // Below the spectrogram and its time axis, the spectrum: its intensity axis runs up from the
    // left end of its frequency axis.
    const int axisFrom = views.width() * 3 / 10;
    const int axisTo = views.width() * 9 / 10;
    const TimeAxis time = findTimeAxis(views, frequency.bottom, axisFrom, axisTo);
    ASSERT_GE(time.lineRow, 0) << "no time axis below the spectrogram; see views-short.png";
    const TimeAxis spectrum = findTimeAxis(views, time.lineRow + time.lineRows + px(20), axisFrom, axisTo);
    ASSERT_GE(spectrum.lineRow, 0) << "no spectrum below the spectrogram; see views-short.png";
    int corner = axisFrom;
    while (corner > 0 && lit(views.pixel(corner - 1, spectrum.lineRow)))
        --corner;
    const ScaleStrip intensity = findScaleStrip(views, background, corner - px(2), corner + px(2),
        time.lineRow + time.lineRows, spectrum.lineRow + 1, px(20), px(4));
    ASSERT_GE(intensity.axisLine, 0) << "no intensity axis left of the spectrum; see views-short.png";
    for (const auto& [strip, name] :
        { std::pair { frequency, "the frequency title" }, std::pair { intensity, "the intensity title" } }) {
        SCOPED_TRACE(name);
        // The turned title runs down left of the ticks (four pixels long at most), from the
        // strip's top: the columns of ink left of them, up to the first blank one.
        const int top = strip.top;
        const int bottom = strip.bottom;
        const auto blank = [&](int x) { return unlit(views, QRect(QPoint(x, top), QPoint(x, bottom))); };
        const int right = strip.axisLine - px(4) - 1;
        int left = right;
        while (left > 0 && blank(left))
            --left;
        while (left > 0 && !blank(left - 1))
            --left;
        const QRect area(QPoint(left, top), QPoint(right, bottom));
        const std::vector<TestSupport::InkRun> ink = titleStretches(views, area, true);
        EXPECT_TRUE(TestSupport::endsInEllipsis(ink))
            << "in the columns " << area.left() << " to " << area.right() << " and the rows " << area.top()
            << " to " << area.bottom() << "; see views-short.png";
        EXPECT_TRUE(unlit(views, QRect(area.topLeft(), area.topRight()))
            && unlit(views, QRect(area.bottomLeft(), area.bottomRight())))
            << "cut at an end of the strip; see views-short.png";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledShortAxes,
    testing::Values(DisplayScale { "Scale2", 2.0, "en" }, DisplayScale { "Scale2German", 2.0, "de" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

} // namespace
