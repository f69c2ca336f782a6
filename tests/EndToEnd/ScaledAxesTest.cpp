// The axes beside the views at display scales 1, 1.5 and 2 (and at 2 in German), on a screen of
// the same logical size: the frequency axis title and the time ruler's title are drawn whole, the
// time axes show their ticks as long and as far apart as at scale 1, in logical pixels, and at
// scale 1 the frequency axis keeps the width it always had.
#include "ScaledProgramTest.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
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
    std::string writeSound()
    {
        const int frames = 4 * rate;
        std::vector<float> samples = TestSupport::sine(1000.0, rate, static_cast<size_t>(frames), 0.3);
        double phase = 0.0;
        for (int i = 0; i < frames; ++i) {
            phase += 2.0 * M_PI * (100.0 + 3900.0 * i / frames) / rate;
            samples[static_cast<size_t>(i)] += static_cast<float>(0.3 * std::sin(phase));
        }
        const auto path = world().folder() / "tone.wav";
        TestSupport::writeWav(path, samples, 1, rate, TestSupport::SampleFormat::Pcm16);
        return path.string();
    }
};

TEST_P(ScaledAxes, TitlesAreWholeAndTicksKeepTheirLogicalSizes)
{
    const double scale = GetParam().factor;
    ASSERT_NO_FATAL_FAILURE(startScaledProgram({ writeSound() }));
    const QImage views = grabScaledViews("views");
    ASSERT_FALSE(views.isNull());
    const QRgb background = views.pixel(views.width() - 1, views.height() - 1);

    // The frequency axis: its line is the spectrogram's left edge, the first column left of the
    // middle that is lit almost all the way down; the axis strip reaches left from there.
    const int top = views.height() / 5;
    const int bottom = views.height() * 7 / 10;
    const auto columnFraction = [&](int x, auto&& condition) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            count += condition(views.pixel(x, y)) ? 1 : 0;
        return double(count) / (bottom - top);
    };
    int axisLine = views.width() / 2;
    while (axisLine > 0 && columnFraction(axisLine, lit) < 0.9)
        --axisLine;
    ASSERT_GT(axisLine, 0) << "no frequency axis";
    int left = axisLine - 1;
    while (left > 0 && columnFraction(left - 1, [&](QRgb pixel) { return pixel == background; }) >= 0.5)
        --left;
    const int width = axisLine - left + 1;
    if (scale == 1.0 && GetParam().language == std::string("en"))
        EXPECT_EQ(width, frequencyAxisWidthAtScale1);
    // Its title is right-aligned at the top: some of it is drawn, and none of it reaches the
    // strip's left edge, where a title too wide for the strip was cut.
    const int titleRows = static_cast<int>(std::lround(30 * scale));
    int titleInk = 0;
    for (int y = 0; y < titleRows; ++y) {
        for (int x = left; x < axisLine - static_cast<int>(2 * scale); ++x)
            titleInk += lit(views.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(views.pixel(left, y), background) << "the title reaches the axis' left edge in row " << y;
    }
    EXPECT_GT(titleInk, 20 * scale * scale);

    // The spectrogram's time axis lies below it, the time ruler's at the bottom. Their minor ticks
    // are a tenth of a second apart, one pixel long and the labelled ones three (each drawn with
    // its end point), in logical pixels: to a device pixel, as the lengths are whole device pixels.
    const QJsonObject view = remote.result("view.get");
    const double spectrogramPixelsPerSecond = view.value("timePixels").toDouble()
        / (view.value("spectrogramEndSec").toDouble() - view.value("spectrogramStartSec").toDouble());
    const double rulerPixelsPerSecond
        = views.width() / (view.value("timelineEndSec").toDouble() - view.value("timelineStartSec").toDouble());
    const int axisFrom = views.width() * 3 / 10;
    const int axisTo = views.width() - static_cast<int>(100 * scale);
    const TimeAxis spectrogramAxis = findTimeAxis(views, (top + bottom) / 2, axisFrom, axisTo);
    const TimeAxis rulerAxis = findTimeAxis(views, -1, axisFrom, axisTo);
    ASSERT_GE(spectrogramAxis.lineRow, 0) << "no time axis below the spectrogram";
    ASSERT_GT(rulerAxis.lineRow, spectrogramAxis.lineRow) << "no time axis below the time ruler";
    for (const auto& [axis, pixelsPerSecond, name] :
        { std::tuple { &spectrogramAxis, spectrogramPixelsPerSecond, "spectrogram" },
            std::tuple { &rulerAxis, rulerPixelsPerSecond, "time ruler" } }) {
        SCOPED_TRACE(name);
        const TickMeasures ticks = measure(*axis);
        EXPECT_GE(axis->ticks.size(), 20u);
        EXPECT_NEAR(ticks.shortest, 2 * scale, 1.0);
        EXPECT_NEAR(ticks.longest, 4 * scale, 1.0);
        EXPECT_NEAR(ticks.medianStep, 0.1 * pixelsPerSecond, 1.0);
    }

    // The time ruler's title ends inside the ruler: below its ticks, the last column shows none
    // of it.
    const int titleTop = rulerAxis.lineRow + rulerAxis.lineRows + measure(rulerAxis).longest;
    int rulerTitleInk = 0;
    for (int y = titleTop; y < views.height(); ++y) {
        EXPECT_EQ(views.pixel(views.width() - 1, y), background) << "the ruler's title is cut in row " << y;
        for (int x = views.width() - static_cast<int>(40 * scale); x < views.width(); ++x)
            rulerTitleInk += lit(views.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(rulerTitleInk, 10 * scale * scale);
}

INSTANTIATE_TEST_SUITE_P(Displays, ScaledAxes, testing::ValuesIn(scales),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

} // namespace
