/*
 * Checks how many samples an analysis window gets for a sample rate and an upper limit. The length
 * follows from two fields, a type and a rate in updates per second; a duration in milliseconds is
 * stored as the matching rate, so 250 ms becomes 4. The table of cases goes through the setters,
 * while some tests write the fields directly to reach values that the setters would clamp or
 * refuse.
 */
#include "Settings/Analyzer/WindowSizeCalculator.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <gtest/gtest.h>

#include <ostream>

using Options::WindowSizeCalculator;

namespace {

struct WindowCase {
    int type;
    double value; // updates per second for type 0, milliseconds for type 1
    double sampleRate;
    int maxSize;
    int expected;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << "type" << c.type << "_" << c.value << "_at" << c.sampleRate << "_max" << c.maxSize;
}

class WindowSizeTest : public ::testing::TestWithParam<WindowCase> { };

// A rate gives 2 * round(sampleRate / rate / 2), so the length is even: 48000 / 12 / 2 = 2000
// gives 4000. Type 2 ignores the value and returns maxSize.
TEST_P(WindowSizeTest, WindowLengthFollowsTypeAndCap)
{
    const WindowCase& c = GetParam();
    WindowSizeCalculator window;
    // The type must come first, because setWindowValue reads its argument in the unit of the
    // current type.
    window.setWindowSizeType(c.type);
    window.setWindowValue(c.value);
    EXPECT_EQ(window.getWindowSize(c.sampleRate, c.maxSize), c.expected);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, WindowSizeTest,
    ::testing::Values(WindowCase { 0, 12.0, 48000, 8192, 4000 },
        WindowCase { 1, 250.0, 48000, 8192, 8192 }, // 12000 capped
        WindowCase { 1, 250.0, 48000, 16384, 12000 }, WindowCase { 2, 12.0, 48000, 8192, 8192 },
        // 44100 / 11.984 / 2 = 1839.95 rounds to 1840
        WindowCase { 0, 11.984, 44100, 8192, 3680 },
        // 1000 / 2 = 500 exactly
        WindowCase { 0, 1000.0, 1000000, 8192, 1000 },
        // 44100 / 1000 / 2 = 22.05 rounds to 22
        WindowCase { 0, 1000.0, 44100, 8192, 44 }));

TEST(WindowSizeCalculator, NonPositiveRateGivesWholeTransform)
{
    WindowSizeCalculator window;
    for (double rate : { 0.0, -3.0 }) {
        window.updatesPerSecond = rate;
        EXPECT_EQ(window.getWindowSize(48000, 8192), 8192) << rate;
    }
}

TEST(WindowSizeCalculator, SettersClampRate)
{
    WindowSizeCalculator window;
    window.setUpdatesPerSecond(5000);
    EXPECT_EQ(window.updatesPerSecond, 1000.0);
    window.setUpdatesPerSecond(0);
    EXPECT_EQ(window.updatesPerSecond, 0.01);
    window.setWindowDurationMs(0); // ignored
    EXPECT_EQ(window.updatesPerSecond, 0.01);
    // 0.5 ms would be 2000 updates per second, so the upper limit of 1000 applies.
    window.setWindowDurationMs(0.5);
    EXPECT_EQ(window.updatesPerSecond, 1000.0);
}

TEST(WindowSizeCalculator, MillisecondValueRoundTrips)
{
    WindowSizeCalculator window;
    window.setWindowSizeType(WindowSizeCalculator::Milliseconds);
    window.setWindowValue(250);
    EXPECT_DOUBLE_EQ(window.updatesPerSecond, 4.0);
    EXPECT_DOUBLE_EQ(window.getWindowValue(), 250.0);

    window.setWindowValue(-1); // ignored
    EXPECT_DOUBLE_EQ(window.updatesPerSecond, 4.0);

    window.setWindowSizeType(WindowSizeCalculator::MaximumResolution);
    window.setWindowValue(20); // no value for the maximum window
    EXPECT_DOUBLE_EQ(window.getWindowValue(), 4.0);
}

TEST(WindowSizeCalculator, TrySetTakesOnlyKnownTypes)
{
    WindowSizeCalculator window;
    // 4 is refused here although resetForAnalyzer stores that very type.
    for (int type : { 3, 4, -1 }) {
        window.trySetWindowSizeType(type);
        EXPECT_EQ(window.windowSizeType, 0) << type;
    }
    window.trySetWindowSizeType(2);
    EXPECT_EQ(window.windowSizeType, 2);
}

TEST(WindowSizeCalculator, AnalyzerResetCountsAsRateWindow)
{
    WindowSizeCalculator window;
    window.setWindowSizeType(WindowSizeCalculator::MaximumResolution);
    window.updatesPerSecond = 20;
    window.resetForAnalyzer();
    EXPECT_EQ(window.windowSizeType, 4);
    // The old rate of 20 would give about 2205 samples. 3680 is the length for 11.984, so the
    // reset replaces the rate as well as the type.
    EXPECT_EQ(window.getWindowSize(44100, 8192), 3680);
}

TEST(WindowSizeCalculator, SameWindowAndAssignFrom)
{
    Options::AnalyzerData data;
    data.windowSizeType = 1;
    data.updatesPerSecond = 7.5;
    data.fundamentalPeriodFactor = 4.0;
    // A decoy: comparing and copying must use the data's own two fields, not those of its nested
    // window.
    data.spectrumWindow.updatesPerSecond = 99.0;

    WindowSizeCalculator window;
    EXPECT_FALSE(window.sameWindow(data));
    window.assignFrom(data);
    EXPECT_TRUE(window.sameWindow(data));
    EXPECT_EQ(window.updatesPerSecond, 7.5);

    WindowSizeCalculator nearly = window;
    // Rates are compared with a tolerance: a gap of 1e-12 still counts as equal, one of about 1e-9
    // does not.
    nearly.updatesPerSecond += 1e-12;
    EXPECT_TRUE(window.sameWindow(nearly));
    nearly.updatesPerSecond += 1e-9;
    EXPECT_FALSE(window.sameWindow(nearly));
    nearly = window;
    nearly.windowSizeType = 0;
    EXPECT_FALSE(window.sameWindow(nearly));
}

} // namespace
