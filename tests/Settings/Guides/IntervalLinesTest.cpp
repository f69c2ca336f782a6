/*
 * Tests lines of constant F2 to F1 ratio drawn across a chart in pixel coordinates. setGeometry()
 * has to come first: it builds the 31 lines from the chart size, the two axis ranges, the scale
 * and the language. The tests then check names, hit testing, projection of a point onto a line,
 * and keeping a point above the unison line. Expected positions are worked out by hand from the
 * axis scales and checked with a separate distance helper.
 */
#include "Settings/Guides/IntervalLines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kHit = 4.0;

// The line is a*x - b*y + c = 0, with a minus before b. invLength scales the result to pixels, so
// it can be compared with the hit distance.
double distance(const IntervalLines& lines, int index, double x, double y)
{
    const auto& [a, b, c, invLength] = lines.lineEquation(index);
    return invLength * std::fabs(a * x - b * y + c);
}

// A linear chart 500 x 400 with the F1 axis from x = 100: x = 100 + 0.4 F1, y = 399 - 0.1 F2.
IntervalLines linearChart(double hitDistance = kHit, std::pair<double, double> yRange = { 0.0, 4000.0 })
{
    IntervalLines lines(hitDistance);
    // 400 px for 1000 Hz give the 0.4, and 400 px for 4000 Hz the 0.1. The last two arguments
    // select linear scales and English names.
    lines.setGeometry(500, 400, 100, 400, { 0.0, 1000.0 }, yRange, false, true);
    return lines;
}

} // namespace

TEST(IntervalLines, EmptyBeforeGeometry)
{
    // Without geometry there are no lines: queries miss, and points pass through unchanged.
    const IntervalLines lines(kHit);
    int x = 10;
    int y = 20;
    EXPECT_EQ(lines.hitTest(x, y), -1);
    EXPECT_FALSE(lines.projectOntoLine(0, x, y));
    EXPECT_TRUE(lines.keepAboveUnison(x, y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(lines.nameAt(0), "");
}

TEST(IntervalLines, NamesByLanguage)
{
    IntervalLines lines(kHit);
    lines.setGeometry(500, 400, 100, 400, { 0.0, 1000.0 }, { 0.0, 4000.0 }, false, false);
    ASSERT_EQ(lines.lineCount(), 31);
    // Valid indices run from 0 to 30, and those just outside give an empty name. Ratios without a
    // named interval read the same in both languages.
    const struct {
        int index;
        const char* german;
        const char* english;
    } cases[] = {
        { 0, "Prime 1:1", "unison 1:1" },
        { 14, "1 Okt. + Quarte", "1 oct. + fourth" },
        { 18, "7:2", "7:2" },
        { 28, "9:7", "9:7" },
        { 29, "Tritonus 10:7", "Tritone 10:7" },
        { 30, "9:8", "9:8" },
        { 31, "", "" },
        { -1, "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines.nameAt(c.index), c.german) << c.index;
    // Setting the geometry again switches the language while every index keeps its interval.
    lines.setGeometry(500, 400, 100, 400, { 0.0, 1000.0 }, { 0.0, 4000.0 }, false, true);
    for (const auto& c : cases)
        EXPECT_EQ(lines.nameAt(c.index), c.english) << c.index;
    EXPECT_FLOAT_EQ(lines.ratioAt(13), static_cast<float>(4.0 / 3.0));
}

TEST(IntervalLines, LinearChartLinesPassThroughTheirRatio)
{
    const IntervalLines lines = linearChart();
    // F1 500 Hz is x = 300; unison F2 500 Hz is y = 349, the octave's 1000 Hz is y = 299.
    EXPECT_NEAR(distance(lines, 0, 300, 349), 0.0, 1e-9);
    EXPECT_NEAR(distance(lines, 1, 300, 299), 0.0, 1e-9);
    EXPECT_EQ(lines.hitTest(300, 349), 0);
    EXPECT_EQ(lines.hitTest(300, 299), 1);
    // Every line starts at the chart's lower left corner: the first in the table wins.
    EXPECT_EQ(lines.hitTest(100, 399), 0);
    EXPECT_EQ(lines.hitTest(101, 0), -1);
}

TEST(IntervalLines, HitDistanceIsInclusive)
{
    // The point is 6 px below the unison line, which falls by 1 px in 4, so the distance is 6 /
    // sqrt(1 + 1/16), about 5.82 px. With that exact limit it is a hit; with the next smaller
    // double it is not.
    const double d = distance(linearChart(), 0, 300, 355);
    ASSERT_GT(d, 1.0);
    EXPECT_EQ(linearChart(d).hitTest(300, 355), 0);
    EXPECT_EQ(linearChart(std::nextafter(d, 0.0)).hitTest(300, 355), -1);
}

TEST(IntervalLines, UnisonEntersThroughTheBottomWhenF2StartsHigher)
{
    const IntervalLines lines = linearChart(kHit, { 500.0, 4500.0 });
    // F2 = F1 = 500 Hz on the bottom edge: x = 300, y = 399.
    EXPECT_NEAR(distance(lines, 0, 300, 399), 0.0, 1e-9);
    EXPECT_EQ(lines.hitTest(300, 399), 0);
    // The lines would meet at 0 Hz, which now lies below the chart, so the corner no longer hits
    // anything.
    EXPECT_EQ(lines.hitTest(100, 399), -1);
}

TEST(IntervalLines, LogarithmicChart)
{
    IntervalLines lines(kHit);
    lines.setGeometry(500, 400, 100, 400, { 100.0, 1000.0 }, { 100.0, 1000.0 }, true, true);
    // Equal ranges: unison is the diagonal, the octave lies log2(2) / log2(10) x 400 px above it.
    const double octave = 400.0 / std::log2(10.0);
    EXPECT_NEAR(distance(lines, 0, 300, 199), 0.0, 1e-9);
    EXPECT_NEAR(distance(lines, 1, 300, 199 - octave), 0.0, 1e-9);
    EXPECT_EQ(lines.hitTest(300, 199), 0);
    // The octave is about 120.4 px, so y = 78.6 is rounded to 79, well within the 4 px limit.
    EXPECT_EQ(lines.hitTest(300, static_cast<int>(std::lround(199 - octave))), 1);
}

TEST(IntervalLines, ProjectionLandsOnTheLine)
{
    const IntervalLines lines = linearChart();
    const struct {
        int index, x, y;
    } cases[] = { { 0, 300, 349 }, { 0, 300, 300 }, { 1, 250, 380 }, { 12, 450, 100 }, { 30, 120, 10 } };
    for (const auto& c : cases) {
        int x = c.x;
        int y = c.y;
        ASSERT_TRUE(lines.projectOntoLine(c.index, x, y));
        EXPECT_LE(distance(lines, c.index, x, y), 1.0) << c.index << " " << c.x << "," << c.y;
        const double moved = std::hypot(x - c.x, y - c.y);
        // The point must take the shortest way, not just move vertically. From (300, 300) the
        // unison line is 49 px away vertically but only 47.5 px at a right angle. Results are
        // whole pixels, hence the tolerance of 1.
        EXPECT_NEAR(moved, distance(lines, c.index, c.x, c.y), 1.0) << c.index << " " << c.x << "," << c.y;
    }
    int x = 300;
    int y = 349;
    ASSERT_TRUE(lines.projectOntoLine(0, x, y));
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 349);
    // A refused index must leave the coordinates as they were.
    for (int index : { -1, 31 }) {
        x = 5;
        y = 6;
        EXPECT_FALSE(lines.projectOntoLine(index, x, y));
        EXPECT_EQ(x, 5);
        EXPECT_EQ(y, 6);
    }
}

TEST(IntervalLines, KeepAboveUnison)
{
    const IntervalLines lines = linearChart();
    int x = 300;
    int y = 200;
    EXPECT_TRUE(lines.keepAboveUnison(x, y));
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);

    // At x = 300 the unison line is at y = 349, and y grows downwards, so 390 is below it. The
    // point is moved onto the line, and false reports the move.
    x = 300;
    y = 390;
    EXPECT_FALSE(lines.keepAboveUnison(x, y));
    EXPECT_LE(distance(lines, 0, x, y), 1.0);
}

TEST(IntervalLines, DegenerateChartGivesNoProjection)
{
    IntervalLines lines(kHit);
    // No room right of the axis: every line stands upright and has no slope form.
    lines.setGeometry(100, 400, 100, 400, { 0.0, 1000.0 }, { 0.0, 4000.0 }, false, true);
    // As with an unknown index, the point must come back unchanged.
    int x = 50;
    int y = 60;
    EXPECT_FALSE(lines.projectOntoLine(0, x, y));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(lines.hitTest(50, 60), -1);
}
