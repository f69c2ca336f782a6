/*
 * Checks the texts made from times in seconds: the formatter's styles, its choice of style by
 * duration, its output into a fixed buffer, and the separate duration text. Locales are set to C
 * so that the decimal sign does not depend on the machine.
 */
#include "AudioFiles/Formats/FrameNumberFormatter.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    int type;
    bool colon;
    int decimals;
    bool unit;
    double seconds;
    const char* expected;
};

TEST(FrameNumberFormatterTest, Texts)
{
    // Types 0, 1 and 2 lead with seconds, minutes and hours. Rounding comes before the split into
    // units: 59.96 at one decimal is 60.0 and carries to "1:00.0", never "0:60.0". Plain seconds
    // are padded to two places, as in " 7.500".
    const TextCase cases[] = {
        { 1, true, 1, false, 65.27, "1:05.3" },
        { 1, true, 1, true, 65.27, "1:05.3m" },
        { 1, true, 1, false, 59.96, "1:00.0" },
        { 2, true, 2, false, 3725.5, "1:02:05.50" },
        { 2, false, 2, true, 3725.5, "1h02m05.50s" },
        { 0, true, 3, false, 7.5, " 7.500" },
        { 0, true, 3, false, 17.5, "17.500" },
        { 1, true, 0, false, 125.6, "2:06" },
        { 1, false, 1, true, 65.27, "1m05.3s" },
        { 0, true, 1, true, 3.24, " 3.2s" },
        { 2, true, 0, false, 3725.5, "1:02:06" },
    };
    for (const TextCase& c : cases) {
        FrameNumberFormatter formatter(true, c.colon, 0.0);
        formatter.setLocale(QLocale::c());
        // Replaces the style that the constructor chose from the duration of 0.
        formatter.setType(c.type);
        EXPECT_EQ(formatter.formatText(c.decimals, c.unit, c.seconds).toStdString(), c.expected) << c.seconds;
    }
}

TEST(FrameNumberFormatterTest, ChoosesStyleByDuration)
{
    struct Case {
        bool allowSeconds;
        double duration;
        int type;
    };
    // Hours begin at exactly 3600; when seconds are not allowed, short durations use minutes.
    const Case cases[] = { { true, 30, 0 }, { false, 30, 1 }, { true, 3599.9, 1 }, { true, 3600, 2 },
        { false, 0, 1 }, { true, 0, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(FrameNumberFormatter(c.allowSeconds, true, c.duration).type(), c.type) << c.duration;
}

TEST(FrameNumberFormatterTest, FormatCutsToTheBuffer)
{
    FrameNumberFormatter formatter(true, true, 0.0);
    formatter.setLocale(QLocale::c());
    formatter.setType(2);
    char buffer[5] = { 'x', 'x', 'x', 'x', 'x' };
    // The full text is "1:02:05.50"; five bytes hold four characters and the terminator.
    formatter.format(buffer, 5, 2, false, 3725.5);
    EXPECT_STREQ(buffer, "1:02");
    // A size of 0 must write nothing, not even a terminator.
    formatter.format(buffer, 0, 2, false, 1.0);
    EXPECT_STREQ(buffer, "1:02");
}

TEST(FrameNumberFormatterTest, Durations)
{
    // formatDuration takes no locale, so the default one is set.
    QLocale::setDefault(QLocale::c());
    // Below a minute the text keeps one decimal and does not carry, so 59.99 gives "60.0s"; from
    // there on seconds are whole.
    const std::pair<double, const char*> cases[] = { { 0, "" }, { -3, "" }, { 9.94, "9.9s" },
        { 59.99, "60.0s" }, { 61.4, "1m 01s" }, { 3600, "1h 00m 00s" }, { 3725.5, "1h 02m 06s" } };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(formatDuration(seconds).toStdString(), expected) << seconds;
}

} // namespace
