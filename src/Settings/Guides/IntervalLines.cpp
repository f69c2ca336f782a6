/*
 * Lays lines of constant frequency ratio over a chart of F1 against F2 and answers mouse questions
 * about them. setGeometry stores the chart's size and ranges, sets up both axes and rebuilds all
 * lines, so it has to run again whenever one of these or the language changes. Each line is kept
 * in two forms: an equation for measuring distances and a slope with intercept for projecting a
 * point. The lists run parallel to the interval table, and one index serves them all.
 */
#include "Settings/Guides/IntervalLines.h"

#include <algorithm>
#include <cmath>

namespace {

// The lowest frequency either axis accepts.
constexpr double kLowestFrequency = 1.0;
// Start value for the search in hitTest, where hitDistance sets the real limit.
constexpr double kNoDistance = 1000000.0;

struct Interval {
    // F2 divided by F1.
    double ratio;
    const char* english;
    const char* german; // empty: the English name
};

const Interval kIntervals[] = {
    { 1.0, "unison 1:1", "Prime 1:1" },
    { 2.0, "octave 2:1", "Oktave 2:1" },
    { 3.0, "1 oct. + fifth 3:1", "1 Okt. + Quinte 3:1" },
    { 4.0, "2 octaves 4:1", "2 Oktaven 4:1" },
    { 5.0, "2 oct. + major third 5:1", "2 Okt. + gr. Terz 5:1" },
    { 6.0, "2 oct. + fifth 6:1", "2 Okt. + Quinte 6:1" },
    { 7.0, "2 oct. + minor seventh 7:1", "2 Okt. + kl. Septime 7:1" },
    { 8.0, "3 octaves 8:1", "3 Oktaven 8:1" },
    { 9.0, "3 oct. + major second 9:1", "3 Okt. + gr. Sekunde 9:1" },
    { 10.0, "3 oct. + major third 10:1", "3 Okt. + gr. Terz 10:1" },
    { 11.0, "3 oct. + fourth 11:1", "3 Okt. + Quarte 11:1" },
    { 12.0, "3 oct. + fifth 12:1", "3 Okt. + Quinte 12:1" },
    { 3.0 / 2.0, "fifth 3:2", "Quinte 3:2" },
    { 4.0 / 3.0, "fourth 4:3", "Quarte 4:3" },
    { 8.0 / 3.0, "1 oct. + fourth", "1 Okt. + Quarte" },
    { 16.0 / 3.0, "2 oct. + fourth", "2 Okt. + Quarte" },
    { 5.0 / 4.0, "major third 5:4", "gr. Terz 5:4" },
    { 5.0 / 2.0, "1 oct. + major third 5:4", "1 Okt. + gr. Terz 5:4" },
    { 7.0 / 2.0, "7:2", "" },
    { 9.0 / 2.0, "9:2", "" },
    { 7.0 / 3.0, "7:3", "" },
    { 10.0 / 3.0, "10:3", "" },
    { 7.0 / 4.0, "7:4", "" },
    { 9.0 / 4.0, "9:4", "" },
    { 7.0 / 5.0, "7:5", "" },
    { 9.0 / 5.0, "9:5", "" },
    { 7.0 / 6.0, "7:6", "" },
    { 8.0 / 7.0, "8:7", "" },
    { 9.0 / 7.0, "9:7", "" },
    { 10.0 / 7.0, "Tritone 10:7", "Tritonus 10:7" },
    { 9.0 / 8.0, "9:8", "" },
};

int roundToPixel(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

// Afterwards the minimum lies at position 0 and the maximum at pixelLength. A logarithmic axis of
// 400 pixels from 100 to 1600 Hz spans 4 octaves, so it has 100 pixels per unit and puts 400 Hz at
// 200.
void IntervalLines::FrequencyAxis::set(bool isLog, int pixels, double minimum, double maximum)
{
    logarithmic = isLog;
    pixelLength = std::max(pixels, 1);
    if (!std::isfinite(minimum))
        minimum = 0.0;
    if (!std::isfinite(maximum))
        maximum = 0.0;
    if (logarithmic) {
        minimum = std::max(minimum, kLowestFrequency);
        maximum = std::max(maximum, kLowestFrequency);
    }
    if (maximum < minimum)
        std::swap(minimum, maximum);
    // Keeps the span from being 0, since pixelsPerUnit divides by it.
    if (std::fabs(maximum - minimum) < 1.0)
        maximum = minimum + 1.0;
    // Has to be set before the calls of unit, which on a logarithmic axis count octaves from it.
    reference = minimum;
    const double start = unit(minimum);
    const double end = unit(maximum);
    centreUnit = (start + end) / 2.0;
    pixelsPerUnit = pixelLength / (end - start);
}

double IntervalLines::FrequencyAxis::unit(double frequency) const
{
    if (!logarithmic)
        return frequency;
    // A frequency without a logarithm is placed at the reference, the low end of the axis.
    return frequency > 0.0 ? std::log2(frequency / reference) : 0.0;
}

double IntervalLines::FrequencyAxis::position(double frequency) const
{
    return (unit(frequency) - centreUnit) * pixelsPerUnit + pixelLength / 2.0;
}

IntervalLines::IntervalLines(double distance)
    : hitDistance(distance)
{
}

void IntervalLines::setGeometry(int chartWidth, int chartHeight, int plotLeft, int yPixels,
    std::pair<double, double> f1Range, std::pair<double, double> f2Range, bool logScale, bool english)
{
    width = chartWidth;
    height = chartHeight;
    leftOffset = plotLeft;
    xRange = f1Range;
    yRange = f2Range;
    xAxis.set(logScale, chartWidth - plotLeft, f1Range.first, f1Range.second);
    yAxis.set(logScale, yPixels, f2Range.first, f2Range.second);
    useEnglish = english;
    // Comes last, because building the lines reads the ranges, axes and language set above.
    rebuild();
}

void IntervalLines::rebuild()
{
    ratios.clear();
    lineEquations.clear();
    slopeIntercepts.clear();
    names.clear();
    for (const Interval& interval : kIntervals)
        addInterval(interval.english, interval.german, interval.ratio);
}

void IntervalLines::addInterval(const char* english, const char* german, double ratio)
{
    names.emplace_back(useEnglish || german[0] == '\0' ? english : german);
    ratios.push_back(static_cast<float>(ratio));

    // The line through (100, 100 ratio) and (200, 200 ratio) in Hz.
    const double m = (200.0 * ratio - 100.0 * ratio) / 100.0;
    // Comes out as 0 apart from rounding, with m equal to the ratio. A line through the origin
    // stays straight on logarithmic axes too, so two end points describe it on either scale.
    const double k = 100.0 * ratio - 100.0 * m;

    double x0 = leftOffset;
    double startF2 = m * xRange.first + k;
    if (startF2 < yRange.first) {
        // Enters through the bottom edge.
        startF2 = yRange.first;
        // With ratio 2, F1 from 100 Hz and F2 from 300 Hz, the left edge would give 200 Hz, below
        // the chart; the line therefore starts at F1 = 150 Hz.
        const double startF1 = m == 0.0 ? 0.0 : (yRange.first - k) / m;
        x0 = leftOffset + xAxis.position(startF1);
    }
    const double x1 = width;
    const double endF2 = m * xRange.second + k;
    // Pixel rows grow downwards while positions grow with frequency, so the lowest frequency lands
    // on row pixelLength - 1.
    const auto downwards = [this](double f2) { return yAxis.pixelLength - 1.0 - yAxis.position(f2); };
    const double y0 = downwards(startF2);
    const double y1 = downwards(endF2);

    const double a = y1 - y0;
    const double b = x1 - x0;
    const double c = x1 * y0 - y1 * x0;
    // Points on the line satisfy a * x - b * y + c = 0. The last value scales the result to
    // pixels, and with x1 right of x0 the sign is negative below the line on screen.
    lineEquations.push_back({ a, b, c, 1.0 / std::sqrt(a * a + b * b) });

    // Here y counts upwards from the chart's bottom, unlike in the equation above.
    const double slope = ((height - y1) - (height - y0)) / (x1 - x0);
    slopeIntercepts.push_back({ slope, (height - y0) - slope * x0 });
}

// Measures to the endless line, not just its visible part. Of equally near lines the earlier wins,
// and -1 means none is within hitDistance.
int IntervalLines::hitTest(int x, int y) const
{
    int found = -1;
    double best = kNoDistance;
    for (size_t i = 0; i < lineEquations.size(); ++i) {
        const auto& [a, b, c, invLength] = lineEquations[i];
        const double d = invLength * std::fabs(a * x - b * y + c);
        if (d < best && d <= hitDistance) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    return found;
}

bool IntervalLines::projectOntoLine(int index, int& x, int& y) const
{
    if (index < 0 || static_cast<size_t>(index) >= slopeIntercepts.size())
        return false;
    const auto& [m, k] = slopeIntercepts[index];
    // A line of no horizontal extent has no slope form to project onto.
    if (!std::isfinite(m) || !std::isfinite(k))
        return false;
    // Drops a perpendicular onto the line. With height 100, slope 1 and intercept 0, the point
    // (10, 60) has upY 40, its foot is (25, 25), and the result is (25, 75).
    const double upY = height - y;
    const double footX = (x + (upY - k) * m) / (1.0 + m * m);
    const double footY = (k + m * x + m * m * upY) / (1.0 + m * m);
    x = roundToPixel(footX);
    y = roundToPixel(height - footY);
    return true;
}

// Returns true when the point may stay. A point below the unison line, where F2 is less than F1,
// is moved to the nearest point on that line and gives false.
bool IntervalLines::keepAboveUnison(int& x, int& y) const
{
    if (lineEquations.empty())
        return true;
    const auto& [a, b, c, invLength] = lineEquations.front();
    if (!(static_cast<float>(invLength * (c + a * x - b * y)) < 0.0f))
        return true;
    projectOntoLine(0, x, y);
    return false;
}

// An index outside the list gives an empty name, so the -1 of hitTest can be passed straight in.
std::string IntervalLines::nameAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= names.size())
        return {};
    return names[static_cast<size_t>(index)];
}
