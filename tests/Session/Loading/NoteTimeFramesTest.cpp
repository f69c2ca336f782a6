/*
 * Runs a table of times and frame durations through noteTimeToFrame, covering rounding, clamping
 * to the range 0 to 2147483647 and inputs that have no frame.
 */
#include "Session/Loading/NoteTimeFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NoteTimeFrames, FiniteTimesAreRoundedAndClampedToTheFrameRange)
{
    constexpr double rate = 1.0 / 48000.0;
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double seconds;
        double secondsPerFrame;
        // Empty for a time that is NaN or infinite and for a frame duration of zero or NaN; large
        // finite times get a clamped frame instead, as 1e12 seconds gives the largest int32_t.
        std::optional<int32_t> frame;
    };
    for (const Case& c : {
             Case { 1.0, rate, 48000 },
             Case { 0.5 / 48000.0 + 1.0, rate, 48001 }, // half a frame rounds away from zero
             Case { -3.0, rate, 0 },
             Case { 1e12, rate, top },
             Case { -1e300, rate, 0 },
             Case { 1e300, 1e-300, top }, // the quotient overflows: still a finite time
             Case { nan, rate, std::nullopt },
             Case { inf, rate, std::nullopt },
             Case { -inf, rate, std::nullopt },
             Case { 1.0, 0.0, std::nullopt },
             Case { 1.0, nan, std::nullopt },
         }) {
        EXPECT_EQ(noteTimeToFrame(c.seconds, c.secondsPerFrame), c.frame)
            << c.seconds << " / " << c.secondsPerFrame;
    }
}
