/*
 * Passes a window rectangle and a screen area to WindowPlacement::fitted and compares the result
 * with a table. The rows fix the rules: the size is raised to at least 640 x 480, cut to the area,
 * and the position then shifted until the window lies inside.
 */
#include "MainWindow/Window/WindowPlacement.h"

#include "QRectPrinter.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    const char* what;
    QRect window;
    QRect available;
    QRect expected;
};

TEST(WindowPlacementTest, KeepsWhatFitsAndFitsTheRestOntoTheArea)
{
    // An area below a desktop's panel, as a screen of 1440 x 900 logical pixels has it.
    const QRect area(0, 30, 1440, 870);
    // Past the edges, x becomes 1440 - 800 = 640 and y becomes 30 + 870 - 600 = 300. The small
    // window at 1400 grows to 640 wide first and then moves to 1440 - 640 = 800. Without an area
    // the window comes back unchanged, however small.
    const Placement cases[] = {
        { "fits", QRect(100, 80, 1200, 750), area, QRect(100, 80, 1200, 750) },
        { "fills the area", area, area, area },
        { "wider and taller than the area", QRect(0, 0, 2200, 1400), area, area },
        { "taller only, moved up", QRect(200, 400, 800, 1000), area, QRect(200, 30, 800, 870) },
        { "past the right and bottom edges", QRect(1000, 800, 800, 600), area, QRect(640, 300, 800, 600) },
        { "left of and above the area", QRect(-300, -50, 800, 600), area, QRect(0, 30, 800, 600) },
        { "too small to use", QRect(10, 40, 843, 110), area, QRect(10, 40, 843, 480) },
        { "too small both ways, at the right edge", QRect(1400, 40, 300, 100), area,
            QRect(800, 40, 640, 480) },
        { "an area smaller than usable", QRect(0, 0, 300, 200), QRect(0, 0, 600, 400),
            QRect(0, 0, 600, 400) },
        { "an area of another screen", QRect(2000, 0, 1000, 700), QRect(1440, 0, 1920, 1080),
            QRect(2000, 0, 1000, 700) },
        { "no area", QRect(5, 5, 100, 50), QRect(), QRect(5, 5, 100, 50) },
    };
    for (const Placement& c : cases)
        EXPECT_EQ(WindowPlacement::fitted(c.window, c.available), c.expected) << c.what;
}

} // namespace
