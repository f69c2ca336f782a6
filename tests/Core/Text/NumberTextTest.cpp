/*
 * Fixes the exact text that the number helpers give for integers, doubles, floats, hex values,
 * byte sizes and booleans. The expectations are literal strings, so a change in rounding, padding
 * or trimming shows up as a difference in text. The inputs include the limits of the integer types
 * and values on both sides of a switch of unit.
 */
#include "Core/Text/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(NumberText, Integers)
{
    EXPECT_EQ(intToStdString(INT32_MIN), "-2147483648");
    EXPECT_EQ(intToStdString(0), "0");
    EXPECT_EQ(intToStdString2(-7), "-7");
    EXPECT_EQ(intToStdString3(INT32_MAX), "2147483647");
}

struct ShortCase {
    double value;
    const char* text;
};

TEST(NumberText, DoubleKeepsOneDecimalAndTheDigitsTheConversionYields)
{
    // Zeros at the end of 18 decimals are trimmed until one decimal is left. 0.1 has no exact
    // binary form, so its eighteenth decimal is a 6 and nothing can be trimmed.
    const ShortCase cases[] = {
        { 1.0, "1.0" },
        { 2.5, "2.5" },
        { 100.0, "100.0" },
        { -0.5, "-0.5" },
        { 0.0, "0.0" },
        { 0.1, "0.100000000000000006" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(doubleToShortString(c.value), c.text) << c.value;
}

TEST(NumberText, HugeDoubleIsCutAtTheBuffer)
{
    // 41 digits, the point and 7 of the 18 decimals fit into 49 characters.
    EXPECT_EQ(doubleToShortString(1e40), "10000000000000000303786028427003666890752.0");
}

TEST(NumberText, FloatTrimsSixDecimals)
{
    // Six decimals hide the binary error of 0.1f: 0.100000 is trimmed to 0.1.
    EXPECT_EQ(floatToShortString(0.25f), "0.25");
    EXPECT_EQ(floatToShortString(1.5f), "1.5");
    EXPECT_EQ(floatToShortString(3.0f), "3.0");
    EXPECT_EQ(floatToShortString(0.1f), "0.1");
}

TEST(NumberText, FixedDecimalsAndWidth)
{
    EXPECT_EQ(formatFixed(0, 2.4), "2");
    EXPECT_EQ(formatFixed(3, 1.0), "1.000");
    EXPECT_EQ(formatFixedWidth(3, 8, 1.5), "   1.500");
    // The width is a minimum: 123.250 needs seven characters and is not cut to two, while 1.500
    // above gets three blanks to fill eight.
    EXPECT_EQ(formatFixedWidth(3, 2, 123.25), "123.250");
}

TEST(NumberText, HexPadsToEightDigits)
{
    EXPECT_EQ(hexString8(6699), "00001a2b");
    EXPECT_EQ(hexString8(0), "00000000");
    EXPECT_EQ(hexString8(0xFFFFFFFFu), "ffffffff");
}

TEST(NumberText, DecimalLength)
{
    EXPECT_EQ(decimalLength(-100), 4);
    EXPECT_EQ(decimalLength(0), 1);
    // The sign counts as a character: 19 digits and the minus make 20. The positive counterpart of
    // this value does not fit into int64_t, so it cannot simply be negated first.
    EXPECT_EQ(decimalLength(INT64_MIN), 20);
}

TEST(NumberText, MegaGiga)
{
    // Exactly 1073741824 bytes still count as 1024.0 MB; the unit changes one byte later.
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        { 0, "0.0 MB" },
        { 1048576, "1.0 MB" },
        { 1073741824, "1024.0 MB" },
        { 1073741825, "1.0 GB" },
        { 1610612736, "1.5 GB" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMegaGiga(c.bytes), c.text) << c.bytes;
}

TEST(NumberText, BoolAndDegreeSign)
{
    EXPECT_EQ(boolToString(true), "true");
    EXPECT_EQ(boolToString(false), "false");
    EXPECT_EQ(degreeSign(), QString(QChar(0x00B0)));
    // Equal addresses show that the calls return a reference to one lasting object.
    EXPECT_EQ(&degreeSign(), &degreeSign());
}

} // namespace
